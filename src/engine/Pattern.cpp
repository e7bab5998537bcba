/*
 * Compiles LIKE patterns into tokens and matches them against case-folded text. compile cuts the
 * pattern at each `*` into segments of fixed length, picks a search method for each segment and
 * classifies the whole pattern by shape. Matching answers the two simple shapes directly;
 * otherwise it pins the first and last segments to the ends of the text and searches for the rest
 * from left to right. The matching code is templated on the unit type, so narrow and 16-bit text
 * share it. Once compiled, a pattern is only read, and scratch state lives in the call.
 */
#include "engine/Pattern.h"

#include "engine/CaseFold.h"
#include "engine/SubstringSearch.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace orlenta::engine {

namespace {

// Each token consumes exactly one unit of text, so a character stored as a surrogate pair needs
// two `?`.
enum class Op : std::uint8_t { Unit, AnyUnit, Digit, Set };

struct Token {
    Op op;
    char16_t unit;      // Op::Unit: the folded character
    std::uint16_t set;  // Op::Set: index into the pattern's sets
};

struct CharSet {
    bool negated = false;
    std::u16string units;  // folded
    std::vector<std::pair<char16_t, char16_t>> ranges;

    // Both ends belong to the range.
    bool inRange(char16_t c) const {
        for (const auto& [low, high] : ranges) {
            if (c >= low && c <= high) {
                return true;
            }
        }
        return false;
    }

    // The text is folded, the ranges are as written: a letter is in a range when any
    // of its cases is, so [A-Z] takes "b" as [a-z] takes "B".
    bool matches(char16_t folded) const {
        // Single characters were folded when the pattern was compiled, so one lookup is enough for
        // them; only ranges need the other cases tried.
        bool found = units.find(folded) != std::u16string::npos;
        if (!found && !ranges.empty()) {
            found = inRange(folded) || inRange(static_cast<char16_t>(QChar::toUpper(folded))) ||
                    inRange(static_cast<char16_t>(QChar::toLower(folded)));
        }
        // Flips the result for a negated set: "b" is found in `[!a-c]`, so it does not match.
        return found != negated;
    }
};

// A run of pattern between two `*`: each token takes exactly one unit of text.
struct Segment {
    size_t begin = 0;
    size_t end = 0;
    bool literalOnly = true;
    // Stays -1 when the segment holds wildcards only, and then there is nothing to skip to.
    qsizetype firstUnit = -1;  // offset of the first literal token, to skip ahead by
    SubstringSearcher searcher;
    // A long segment with wildcards is found bit-parallel (one bit per token, `words` 64-bit
    // words per mask), so the time grows with text x length / 64 instead of text x length.
    // masks holds the mask of every unit below 256; others are worked out as they come.
    size_t words = 0;
    std::vector<std::uint64_t> masks;

    qsizetype length() const { return static_cast<qsizetype>(end - begin); }
};

// Segments up to this long are checked token by token at each start; the check rarely gets
// past the first few tokens, and skipping to the first literal is quicker still.
constexpr qsizetype kBitParallelFrom = 24;

Error patternError(const QString& what) {
    return Error{QStringLiteral("Invalid pattern string: %1").arg(what)};
}

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

struct LikePattern::Compiled {
    enum class Shape { Everything, Contains, General };
    Shape shape = Shape::General;
    // Without a star the single segment must cover the whole text, and the two anchor flags are
    // not consulted.
    bool hasStar = false;
    bool anchoredStart = true;  // the first segment must sit at the start of the text
    bool anchoredEnd = true;    // the last segment must sit at the end
    std::vector<Token> tokens;
    std::vector<CharSet> sets;
    std::vector<Segment> segments;

    // The caller must make sure that segment.length() units are readable at `text`; no bound is
    // checked here.
    template <typename Unit>
    bool matchesAt(const Segment& segment, const Unit* text) const {
        for (size_t k = segment.begin; k < segment.end; ++k) {
            const Token& token = tokens[k];
            const char16_t c = text[k - segment.begin];
            switch (token.op) {
                case Op::Unit:
                    if (c != token.unit) {
                        return false;
                    }
                    break;
                case Op::AnyUnit:
                    break;
                case Op::Digit:
                    if (!isDigit(c)) {
                        return false;
                    }
                    break;
                case Op::Set:
                    if (!sets[token.set].matches(c)) {
                        return false;
                    }
                    break;
            }
        }
        return true;
    }

    // Must agree with matchesAt for each kind of token, since the masks built from it replace that
    // check in long segments.
    bool accepts(const Token& token, char16_t c) const {
        switch (token.op) {
            case Op::Unit:
                return c == token.unit;
            case Op::AnyUnit:
                return true;
            case Op::Digit:
                return isDigit(c);
            case Op::Set:
                return sets[token.set].matches(c);
        }
        return false;
    }

    void buildMask(const Segment& segment, char16_t c, std::uint64_t* mask) const {
        // Needs segment.words to be set already, and room for that many words at `mask`.
        std::fill(mask, mask + segment.words, 0);
        for (size_t k = segment.begin; k < segment.end; ++k) {
            if (accepts(tokens[k], c)) {
                const size_t bit = k - segment.begin;
                // Token 70 of a segment, for example, is bit 6 of word 1.
                mask[bit / 64] |= std::uint64_t(1) << (bit % 64);
            }
        }
    }

    void prepareBitParallel(Segment& segment) const {
        // Rounds up to whole words: 24 tokens take one word and 65 take two. The table then has
        // 256 or 512 entries, with the words of one unit side by side.
        segment.words = (static_cast<size_t>(segment.length()) + 63) / 64;
        segment.masks.assign(256 * segment.words, 0);
        for (char16_t c = 0; c < 256; ++c) {
            buildMask(segment, c, segment.masks.data() + c * segment.words);
        }
    }

    // Shift-And: bit k of the state is set when the last k + 1 units matched the segment's
    // first k + 1 tokens.
    template <typename Unit>
    qsizetype findBitParallel(const Segment& segment, const Unit* data, qsizetype from,
                              qsizetype end) const {
        const size_t words = segment.words;
        const size_t lastBit = static_cast<size_t>(segment.length()) - 1;
        // The state starts empty, so no match can begin before `from`.
        std::vector<std::uint64_t> state(words, 0);
        // Masks for units from 256 up are kept for this call only, which leaves the shared pattern
        // unchanged. Narrow text never adds to it.
        std::vector<std::pair<char16_t, std::vector<std::uint64_t>>> others;
        size_t live = 0;  // words above this are all zero
        for (qsizetype i = from; i < end; ++i) {
            const char16_t c = data[i];
            const std::uint64_t* mask = nullptr;
            if (c < 256) {
                mask = segment.masks.data() + c * words;
            } else {
                auto known = std::find_if(others.begin(), others.end(),
                                          [c](const auto& entry) { return entry.first == c; });
                if (known == others.end()) {
                    others.emplace_back(c, std::vector<std::uint64_t>(words));
                    buildMask(segment, c, others.back().second.data());
                    // Adding an entry can move the vector's storage, so the iterator is taken
                    // anew.
                    known = others.end() - 1;
                }
                mask = known->second.data();
            }
            // A shift can carry into at most one word above the live ones, so the words beyond
            // that need no work.
            const size_t top = std::min(words, live + 1);
            // The carry into the lowest word starts a new attempt at each unit of text.
            std::uint64_t carry = 1;
            live = 0;
            for (size_t w = 0; w < top; ++w) {
                // The top bit must be saved before the shift drops it; it becomes bit 0 of the
                // next word, so a match in progress passes from token 63 to token 64.
                const std::uint64_t next = state[w] >> 63;
                state[w] = ((state[w] << 1) | carry) & mask[w];
                carry = next;
                if (state[w] != 0) {
                    live = w + 1;
                }
            }
            // The last token's bit means a full match ending at `i`. With 24 tokens and i = 30 the
            // start is 7. As the length is fixed, the first match to end is also the leftmost.
            if ((state[lastBit / 64] >> (lastBit % 64)) & 1) {
                return i - static_cast<qsizetype>(lastBit);
            }
        }
        return -1;
    }

    static qsizetype findLiteral(const Segment& segment, const char16_t* text, qsizetype end,
                                 qsizetype from) {
        // The view stops at `end`, so a hit cannot run into text already taken by the last
        // segment.
        return segment.searcher.find(QStringView(text, end), from);
    }
    static qsizetype findLiteral(const Segment& segment, const unsigned char* text, qsizetype end,
                                 qsizetype from) {
        return segment.searcher.findNarrow(text, end, from);
    }

    // Leftmost start in [from, end - length] at which the segment matches, or -1.
    template <typename Unit>
    qsizetype findSegment(const Segment& segment, const Unit* data, qsizetype from,
                          qsizetype end) const {
        const qsizetype length = segment.length();
        if (segment.literalOnly) {
            return findLiteral(segment, data, end, from);
        }
        if (segment.words > 0) {
            return findBitParallel(segment, data, from, end);
        }
        // Does not run at all when fewer than `length` units are left, so the pointers below stay
        // within the text.
        for (qsizetype pos = from; pos + length <= end; ++pos) {
            if (segment.firstUnit >= 0) {
                const char16_t unit = tokens[segment.begin + size_t(segment.firstUnit)].unit;
                const Unit* first = data + pos + segment.firstUnit;
                // One past the place of the first literal when the segment sits at its last
                // possible start.
                const Unit* last = data + (end - length + segment.firstUnit + 1);
                const Unit* hit = std::find_if(first, last, [unit](Unit c) { return c == unit; });
                if (hit == last) {
                    return -1;
                }
                // Jumps to the start that puts the literal on the hit. For `*?b*` in "aab",
                // firstUnit is 1, the hit is at 2 and the segment is tried at 1, where it matches.
                // If the check fails, the loop goes on one unit later.
                pos = (hit - data) - segment.firstUnit;
            }
            if (matchesAt(segment, data + pos)) {
                return pos;
            }
        }
        return -1;
    }

    template <typename Unit>
    bool matchesGeneral(const Unit* data, qsizetype n) const {
        if (!hasStar) {
            // compile keeps a segment even for an empty pattern without a star, so front() is
            // valid and such a pattern matches empty text only.
            const Segment& only = segments.front();
            return only.length() == n && matchesAt(only, data);
        }
        size_t first = 0;
        size_t last = segments.size();
        qsizetype pos = 0;
        qsizetype end = n;
        if (anchoredStart) {
            const Segment& head = segments.front();
            if (head.length() > n || !matchesAt(head, data)) {
                return false;
            }
            pos = head.length();
            ++first;
        }
        if (anchoredEnd) {
            const Segment& tail = segments.back();
            // The tail may not overlap the head: `ab*b` fails on "ab", because the head leaves pos
            // at 2 while the tail would start at 1.
            if (n - tail.length() < pos || !matchesAt(tail, data + n - tail.length())) {
                return false;
            }
            // The middle segments must fit before the tail. For `*ab*b` on "xab" the tail takes
            // the last "b", only "xa" is left to search, and the match fails.
            end = n - tail.length();
            --last;
        }
        // Segments have fixed lengths, so taking each at its leftmost place never loses
        // a match: this keeps `*a*a*a*b` linear instead of backtracking.
        for (size_t k = first; k < last; ++k) {
            const qsizetype at = findSegment(segments[k], data, pos, end);
            if (at < 0) {
                return false;
            }
            // Continues behind the segment just placed, so segments keep their order and never
            // share a unit.
            pos = at + segments[k].length();
        }
        return true;
    }
};

Result<LikePattern> LikePattern::compile(QStringView pattern) {
    auto compiled = std::make_unique<Compiled>();
    // The end of a range is filled in when the next star or the end of the pattern is reached:
    // `a*b` gives 0-1 and 1-2, `*a` gives 0-0 and 0-1.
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
            // Only a `!` directly after the bracket negates; further on it is an ordinary member
            // of the set.
            if (j < n && pattern[j] == u'!') {
                set.negated = true;
                ++j;
            }
            while (j < n && pattern[j] != u']') {
                const char16_t low = pattern[j].unicode();
                // A hyphen makes a range only with a character on both sides, so `[a-]` holds "a"
                // and "-" as two single characters.
                if (j + 2 < n && pattern[j + 1] == u'-' && pattern[j + 2] != u']') {
                    const char16_t high = pattern[j + 2].unicode();
                    // The ends are compared as written, before any folding. The position in the
                    // message counts from 1: in `x[z-a]` the range is at character 3.
                    if (high < low) {
                        return patternError(
                            QStringLiteral("the range %1-%2 at character %3 runs backwards.")
                                .arg(QChar(low))
                                .arg(QChar(high))
                                .arg(j + 1));
                    }
                    // Kept unfolded, because CharSet::matches tries the cases of the text against
                    // it.
                    set.ranges.emplace_back(low, high);
                    j += 3;
                } else {
                    set.units.push_back(foldUnit(low));
                    ++j;
                }
            }
            // Reaching the end without a `]` rejects the whole pattern; the bracket is not read as
            // a literal.
            if (j >= n) {
                return patternError(
                    QStringLiteral("the bracket opened at character %1 is never closed.")
                        .arg(i + 1));
            }
            // Turning such a set into a plain unit also lets the segment remain literal, and so be
            // found by the substring searcher.
            if (!set.negated && set.ranges.empty() && set.units.size() == 1) {
                // [*], [?], [#], [[] and the like: one literal character.
                compiled->tokens.push_back({Op::Unit, set.units.front(), 0});
            } else if (set.negated && set.ranges.empty() && set.units.empty()) {
                // `[!]` excludes nothing, so it takes any one unit.
                compiled->tokens.push_back({Op::AnyUnit, 0, 0});
            } else if (!set.units.empty() || !set.ranges.empty()) {
                // Tokens hold the set's index in 16 bits, so the number of sets is capped before
                // an index could wrap round.
                if (compiled->sets.size() == 0xFFFF) {
                    return patternError(QStringLiteral("it has too many bracket groups."));
                }
                // The index is the size before the set is added, so the token has to be made
                // first.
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
            // The low half is already consumed and must not be folded again on its own.
            ++i;
        } else {
            compiled->tokens.push_back({Op::Unit, foldUnit(c), 0});
        }
    }
    pieces.back().second = compiled->tokens.size();

    // Judged by tokens, not by characters: `[]*a` is not anchored at the start, since `[]` adds no
    // token.
    compiled->anchoredStart = pieces.front().second > pieces.front().first;
    compiled->anchoredEnd = pieces.back().second > pieces.back().first;
    for (const auto& [begin, end] : pieces) {
        if (begin == end && compiled->hasStar) {
            continue;  // nothing between two stars, or before the first, after the last
        }
        Segment segment;
        segment.begin = begin;
        segment.end = end;
        // Gathers the units of mixed segments too, but is handed on only when the segment turns
        // out to be all literal.
        std::u16string literal;
        for (size_t k = begin; k < end; ++k) {
            const Token& token = compiled->tokens[k];
            if (token.op == Op::Unit) {
                literal.push_back(token.unit);
                if (segment.firstUnit < 0) {
                    segment.firstUnit = static_cast<qsizetype>(k - begin);
                }
            } else {
                segment.literalOnly = false;
            }
        }
        if (segment.literalOnly) {
            segment.searcher = SubstringSearcher(std::move(literal));
        } else if (segment.length() >= kBitParallelFrom) {
            // Segments of 24 tokens or more get masks. This can only happen now, when all tokens
            // and sets are in place, because the masks are worked out from them.
            compiled->prepareBitParallel(segment);
        }
        compiled->segments.push_back(std::move(segment));
    }

    using Shape = Compiled::Shape;
    // Patterns such as `*` or `**` leave no segment and match any text, even an empty one.
    if (compiled->hasStar && compiled->segments.empty()) {
        compiled->shape = Shape::Everything;
    } else if (compiled->hasStar && !compiled->anchoredStart && !compiled->anchoredEnd &&
               compiled->segments.size() == 1 && compiled->segments.front().literalOnly) {
        // The shape of `*word*`: one search of the text answers it, with no anchors to check.
        compiled->shape = Shape::Contains;
    }
    return LikePattern(std::move(compiled));
}

bool LikePattern::matchesFolded(QStringView foldedText) const {
    return matchesFolded(FoldedText(foldedText));
}

bool LikePattern::matchesFolded(const FoldedText& foldedText) const {
    if (!compiled_) {
        return false;  // moved from
    }
    switch (compiled_->shape) {
        case Compiled::Shape::Everything:
            return true;
        case Compiled::Shape::Contains:
            // Zero is a hit at the very start, so only a negative result means absent.
            return compiled_->segments.front().searcher.find(foldedText) >= 0;
        case Compiled::Shape::General:
            break;
    }
    // Picks the matcher for the width in which the text is stored, so narrow text needs no
    // widening first.
    return foldedText.isNarrow() ? compiled_->matchesGeneral(foldedText.narrow(), foldedText.size())
                                 : compiled_->matchesGeneral(foldedText.wide(), foldedText.size());
}

// Gives the longest segment free of wildcards, the earlier one on a tie, or an empty view.
// `ab?c*def*g` gives "def"; the literals inside `ab?c` are passed over. A matching text must
// contain the result, which makes it usable for ruling texts out. The view refers to the pattern's
// own data and must not outlive it.
QStringView LikePattern::requiredText() const {
    QStringView longest;
    if (compiled_) {
        for (const Segment& segment : compiled_->segments) {
            if (segment.literalOnly && segment.searcher.size() > longest.size()) {
                longest = segment.searcher.needle();
            }
        }
    }
    return longest;
}

// Non-null only when finding this text is the same as matching the pattern. The pointer stays
// owned by the pattern.
const SubstringSearcher* LikePattern::containedText() const {
    if (!compiled_ || compiled_->shape != Compiled::Shape::Contains) {
        return nullptr;
    }
    return &compiled_->segments.front().searcher;
}

bool LikePattern::matches(QStringView text) const {
    // Folds the text on each call; callers that already hold folded text save this by using
    // matchesFolded.
    return matchesFolded(foldCase(text));
}

LikePattern::LikePattern(std::unique_ptr<Compiled> compiled) : compiled_(std::move(compiled)) {}

// Copies the compiled form in full, so the two patterns share nothing. A copy of a moved-from
// pattern is empty as well.
LikePattern::LikePattern(const LikePattern& other)
    : compiled_(other.compiled_ ? std::make_unique<Compiled>(*other.compiled_) : nullptr) {}

LikePattern& LikePattern::operator=(const LikePattern& other) {
    if (this != &other) {
        compiled_ = other.compiled_ ? std::make_unique<Compiled>(*other.compiled_) : nullptr;
    }
    return *this;
}

// A move leaves the source without a compiled form; it then matches nothing and reports no
// required text.
LikePattern::LikePattern(LikePattern&&) noexcept = default;
LikePattern& LikePattern::operator=(LikePattern&&) noexcept = default;
LikePattern::~LikePattern() = default;

}  // namespace orlenta::engine
