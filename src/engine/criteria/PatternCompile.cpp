// Compiling the text of a LIKE pattern: tokens, bracket sets, and the segments between stars.
#include "engine/criteria/CompiledPattern.h"
#include "engine/text/CaseFold.h"

#include <QCoreApplication>

namespace orlenta::engine {

namespace {

using pattern::CharSet;
using pattern::Op;
using pattern::Segment;
using pattern::Token;

Error patternError(const QString& what) {
    return Error{
        QCoreApplication::translate("PatternCompile", "Invalid pattern string: %1").arg(what)};
}

}  // namespace

Result<LikePattern> LikePattern::compile(QStringView pattern, AccentRule rule) {
    auto compiled = std::make_unique<Compiled>();
    compiled->rule = rule;
    // Each character as the texts it is matched against are folded.
    const auto fold = [rule](char16_t c) {
        return rule == AccentRule::Ignored ? foldAccent(foldUnit(c)) : foldUnit(c);
    };
    // Range ends are compared as written, so an accented one keeps its case.
    const auto rangeEnd = [rule](char16_t c) {
        if (rule == AccentRule::Kept || foldAccent(c) == foldUnit(c)) {
            return c;
        }
        const char16_t base = foldAccent(c);
        return QChar::isUpper(c) ? static_cast<char16_t>(QChar::toUpper(base)) : base;
    };
    std::vector<std::pair<size_t, size_t>> pieces{{0, 0}};  // token ranges between stars
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = pattern[i].unicode();
        if (c == u'*') {
            compiled->hasStar = true;
            pieces.back().second = compiled->tokens.size();
            pieces.push_back({compiled->tokens.size(), 0});
        } else if (c == u'?') {
            compiled->tokens.push_back({Op::AnyUnit, 0, 0});
        } else if (c == u'#') {
            compiled->tokens.push_back({Op::Digit, 0, 0});
        } else if (c == u'[') {
            CharSet set;
            qsizetype j = i + 1;
            if (j < n && pattern[j] == u'!') {
                set.negated = true;
                ++j;
            }
            while (j < n && pattern[j] != u']') {
                const char16_t low = pattern[j].unicode();
                if (j + 2 < n && pattern[j + 1] == u'-' && pattern[j + 2] != u']') {
                    const char16_t high = pattern[j + 2].unicode();
                    if (high < low) {
                        return patternError(
                            QCoreApplication::translate(
                                "PatternCompile", "the range %1-%2 at character %3 runs backwards.")
                                .arg(QChar(low))
                                .arg(QChar(high))
                                .arg(j + 1));
                    }
                    // Without accents a range spans the base letters (à-Ä is a-A); one that
                    // would then run backwards keeps its own ends.
                    const char16_t plainLow = rangeEnd(low);
                    const char16_t plainHigh = rangeEnd(high);
                    if (plainLow <= plainHigh) {
                        set.ranges.emplace_back(plainLow, plainHigh);
                    } else {
                        set.ranges.emplace_back(low, high);
                    }
                    j += 3;
                } else {
                    set.units.push_back(fold(low));
                    ++j;
                }
            }
            if (j >= n) {
                return patternError(
                    QCoreApplication::translate(
                        "PatternCompile", "the bracket opened at character %1 is never closed.")
                        .arg(i + 1));
            }
            if (!set.negated && set.ranges.empty() && set.units.size() == 1) {
                // [*], [?], [#], [[] and the like: one literal character.
                compiled->tokens.push_back({Op::Unit, set.units.front(), 0});
            } else if (set.negated && set.ranges.empty() && set.units.empty()) {
                compiled->tokens.push_back({Op::AnyUnit, 0, 0});
            } else if (!set.units.empty() || !set.ranges.empty()) {
                if (compiled->sets.size() == 0xFFFF) {
                    return patternError(QCoreApplication::translate(
                        "PatternCompile", "it has too many bracket groups."));
                }
                compiled->tokens.push_back(
                    {Op::Set, 0, static_cast<std::uint16_t>(compiled->sets.size())});
                compiled->sets.push_back(std::move(set));
            }
            // `[]` stands for no text at all and adds no token.
            i = j;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && pattern[i + 1].isLowSurrogate()) {
            // A pair folds as one code point, as the text does, or "𐐀" would miss "𐐨".
            const char16_t folded[2] = {c, pattern[i + 1].unicode()};
            const QString pair = foldCase(QStringView(folded, 2));
            compiled->tokens.push_back({Op::Unit, pair[0].unicode(), 0});
            compiled->tokens.push_back({Op::Unit, pair[1].unicode(), 0});
            ++i;
        } else {
            compiled->tokens.push_back({Op::Unit, fold(c), 0});
        }
    }
    pieces.back().second = compiled->tokens.size();

    compiled->anchoredStart = pieces.front().second > pieces.front().first;
    compiled->anchoredEnd = pieces.back().second > pieces.back().first;
    for (const auto& [begin, end] : pieces) {
        if (begin == end && compiled->hasStar) {
            continue;  // nothing between two stars, or before the first, after the last
        }
        Segment segment;
        segment.begin = begin;
        segment.end = end;
        // The segment's letters with a gap for each wildcard: found by the same probes as
        // plain text, then the wildcards checked where the letters agree.
        std::u16string units;
        std::vector<bool> open;
        for (size_t k = begin; k < end; ++k) {
            const Token& token = compiled->tokens[k];
            const bool literal = token.op == Op::Unit;
            units.push_back(literal ? token.unit : u'\0');
            open.push_back(!literal);
            segment.literalOnly = segment.literalOnly && literal;
            segment.literalUnits += literal ? 1 : 0;
        }
        if (segment.literalUnits > 0) {
            segment.searcher = segment.literalOnly ? SubstringSearcher(std::move(units))
                                                   : SubstringSearcher(std::move(units), open);
        }
        if (!segment.literalOnly && segment.length() >= pattern::kBitParallelFrom) {
            compiled->prepareBitParallel(segment);
        }
        compiled->segments.push_back(std::move(segment));
    }
    // Scans look for the segment with the most letters.
    for (size_t k = 0; k < compiled->segments.size(); ++k) {
        const Segment& segment = compiled->segments[k];
        if (segment.literalUnits > 0 &&
            (compiled->keySegment < 0 ||
             segment.literalUnits >
                 compiled->segments[static_cast<size_t>(compiled->keySegment)].literalUnits)) {
            compiled->keySegment = static_cast<int>(k);
        }
    }

    using Shape = Compiled::Shape;
    if (compiled->hasStar && compiled->segments.empty()) {
        compiled->shape = Shape::Everything;
    } else if (compiled->hasStar && !compiled->anchoredStart && !compiled->anchoredEnd &&
               compiled->segments.size() == 1 && compiled->segments.front().literalOnly) {
        compiled->shape = Shape::Contains;
    }
    return LikePattern(std::move(compiled));
}

}  // namespace orlenta::engine
