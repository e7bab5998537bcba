// Matching a folded text against a compiled LIKE pattern.
#include "engine/criteria/CompiledPattern.h"

#include <algorithm>

namespace orlenta::engine {

using pattern::isDigit;

// Stops at the first token that refuses its unit. The text's length is not looked at here, so the
// caller must make sure that end - begin units can be read from `text`.
template <typename Unit>
bool LikePattern::Compiled::matchesAt(const Segment& segment, const Unit* text) const {
    for (size_t k = segment.begin; k < segment.end; ++k) {
        const Token& token = tokens[k];
        // `k` counts through the whole pattern's tokens while `text` begins at the segment's first
        // unit: with begin 5, token 7 is held against text[2].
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

// The same test as in matchesAt, for one token and one unit. The two must agree, or a segment
// would match differently once it is searched by masks.
bool LikePattern::Compiled::accepts(const Token& token, char16_t c) const {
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

// Bit k ends up set when the segment's token k takes `c`. For the tokens `a`, any unit, digit, the
// unit 'a' gives binary 011 and '5' gives 110.
void LikePattern::Compiled::buildMask(const Segment& segment, char16_t c,
                                      std::uint64_t* mask) const {
    std::fill(mask, mask + segment.words, 0);
    for (size_t k = segment.begin; k < segment.end; ++k) {
        if (accepts(tokens[k], c)) {
            const size_t bit = k - segment.begin;
            // Token 70 of a segment lands in word 1, bit 6.
            mask[bit / 64] |= std::uint64_t(1) << (bit % 64);
        }
    }
}

// Must run before findBitParallel: it builds the table read there, and the nonzero `words` it
// leaves is what makes findSegment choose that search.
void LikePattern::Compiled::prepareBitParallel(Segment& segment) const {
    // Rounded up, so 64 tokens take one word and 65 take two.
    segment.words = (static_cast<size_t>(segment.length()) + 63) / 64;
    segment.masks.assign(256 * segment.words, 0);
    // The masks lie in one flat table, those for unit c starting at c * words. The counter has to
    // be wider than a byte to reach 256 and end the loop.
    for (char16_t c = 0; c < 256; ++c) {
        buildMask(segment, c, segment.masks.data() + c * segment.words);
    }
}

// Shift-And: bit k of the state is set when the last k + 1 units matched the segment's
// first k + 1 tokens.
template <typename Unit>
qsizetype LikePattern::Compiled::findBitParallel(const Segment& segment, const Unit* data,
                                                 qsizetype from, qsizetype end) const {
    const size_t words = segment.words;
    // Needs a segment of at least one token, since zero would wrap around. findSegment sees to it
    // by asking for words > 0.
    const size_t lastBit = static_cast<size_t>(segment.length()) - 1;
    std::vector<std::uint64_t> state(words, 0);
    // Masks of units from 256 up, built when first met and kept for this call only, so the shared
    // segment stays unchanged.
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
                // Growing the vector may move its entries, so the iterator is taken anew.
                known = others.end() - 1;
            }
            mask = known->second.data();
        }
        // One shift can carry into just one word above the live ones; the words beyond stay zero
        // and are skipped.
        const size_t top = std::min(words, live + 1);
        // The 1 shifted into the lowest bit begins a new attempt at every unit. For `a` then a
        // digit, the text "aa5" gives the states 01, 01, 10, and the hit starts at 2 - 1 = 1.
        std::uint64_t carry = 1;
        live = 0;
        for (size_t w = 0; w < top; ++w) {
            // The top bit is saved before the shift drops it, for it belongs in the next word.
            const std::uint64_t next = state[w] >> 63;
            state[w] = ((state[w] << 1) | carry) & mask[w];
            carry = next;
            if (state[w] != 0) {
                live = w + 1;
            }
        }
        // With a fixed length, the first attempt to finish is also the leftmost.
        if ((state[lastBit / 64] >> (lastBit % 64)) & 1) {
            return i - static_cast<qsizetype>(lastBit);
        }
    }
    return -1;
}

// Two overloads, by unit width, let findSegment make the same call for either text. `end` goes in
// as the text's length, so nothing beyond it is searched.
qsizetype LikePattern::Compiled::findLiteral(const Segment& segment, const char16_t* text,
                                             qsizetype end, qsizetype from) {
    return segment.searcher.find(QStringView(text, end), from);
}
qsizetype LikePattern::Compiled::findLiteral(const Segment& segment, const unsigned char* text,
                                             qsizetype end, qsizetype from) {
    return segment.searcher.findNarrow(text, end, from);
}

// Leftmost start in [from, end - length] at which the segment matches, or -1.
template <typename Unit>
qsizetype LikePattern::Compiled::findSegment(const Segment& segment, const Unit* data,
                                             qsizetype from, qsizetype end) const {
    const qsizetype length = segment.length();
    if (segment.literalOnly) {
        return findLiteral(segment, data, end, from);
    }
    if (segment.words > 0) {
        return findBitParallel(segment, data, from, end);
    }
    // The bound keeps matchesAt inside the text. After a failed candidate, ++pos resumes one unit
    // further on.
    for (qsizetype pos = from; pos + length <= end; ++pos) {
        if (segment.literalUnits > 0) {
            pos = findLiteral(segment, data, end, pos);  // where the letters agree
            if (pos < 0) {
                return -1;
            }
        }
        if (matchesAt(segment, data + pos)) {
            return pos;
        }
    }
    return -1;
}

// Pins the anchored head and tail first, then places the remaining segments in order in what is
// left between them.
template <typename Unit>
bool LikePattern::Compiled::matchesGeneral(const Unit* data, qsizetype n) const {
    if (!hasStar) {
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
        // The tail may not share units with the head: `ab*ba` refuses "aba", as 3 - 2 = 1 lies
        // before pos 2.
        if (n - tail.length() < pos || !matchesAt(tail, data + n - tail.length())) {
            return false;
        }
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
        // The next segment starts after this one's units: in "abb", `*ab*b*` finds "ab" at 0 and
        // then "b" at 2.
        pos = at + segments[k].length();
    }
    return true;
}

HitCheck LikePattern::Compiled::checkHit(const FoldedText& text, qsizetype offset) const {
    if (shape == Shape::Contains) {
        return HitCheck::Match;
    }
    // Relies on keySegment not being negative, the case in which scanKey gives no searcher and so
    // no hits.
    const Segment& key = segments[static_cast<size_t>(keySegment)];
    // `*segment*` of a short segment: the hit itself decides. Otherwise the whole text, once
    // per row, which bounds the work a row full of near misses can make.
    if (segments.size() == 1 && !anchoredStart && !anchoredEnd && key.words == 0) {
        const bool matched = text.isNarrow() ? matchesAt(key, text.narrow() + offset)
                                             : matchesAt(key, text.wide() + offset);
        // A later hit in the same row may still match, so only this one is given up.
        return matched ? HitCheck::Match : HitCheck::NextHit;
    }
    const bool matched = text.isNarrow() ? matchesGeneral(text.narrow(), text.size())
                                         : matchesGeneral(text.wide(), text.size());
    // The whole text has been judged, so further hits in this row could not change the answer.
    return matched ? HitCheck::Match : HitCheck::NextRow;
}

// The searcher belongs to the compiled pattern, so the pointer must not outlive it. Null means
// there is no key to scan for.
const SubstringSearcher* LikePattern::scanKey() const {
    if (!compiled_ || compiled_->keySegment < 0) {
        return nullptr;
    }
    return &compiled_->segments[static_cast<size_t>(compiled_->keySegment)].searcher;
}

HitCheck LikePattern::checkHit(const FoldedText& foldedText, qsizetype offset) const {
    return compiled_->checkHit(foldedText, offset);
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
            return compiled_->segments.front().searcher.find(foldedText) >= 0;
        case Compiled::Shape::General:
            break;
    }
    return foldedText.isNarrow() ? compiled_->matchesGeneral(foldedText.narrow(), foldedText.size())
                                 : compiled_->matchesGeneral(foldedText.wide(), foldedText.size());
}

}  // namespace orlenta::engine
