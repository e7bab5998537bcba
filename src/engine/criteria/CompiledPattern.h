#pragma once

// The inside of a compiled LIKE pattern, shared by the code that compiles it and the code
// that matches with it.
#include "engine/criteria/Pattern.h"
#include "engine/text/ColumnScan.h"
#include "engine/text/SubstringSearch.h"

#include <QChar>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orlenta::engine::pattern {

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
        bool found = units.find(folded) != std::u16string::npos;
        if (!found && !ranges.empty()) {
            found = inRange(folded) || inRange(static_cast<char16_t>(QChar::toUpper(folded))) ||
                    inRange(static_cast<char16_t>(QChar::toLower(folded)));
        }
        return found != negated;
    }
};

// A run of pattern between two `*`: each token takes exactly one unit of text.
struct Segment {
    size_t begin = 0;
    size_t end = 0;
    bool literalOnly = true;
    qsizetype literalUnits = 0;  // tokens that are one plain character
    // The segment's text, with gaps for its wildcards; empty when it has no plain character.
    SubstringSearcher searcher;
    // A long segment with wildcards is found bit-parallel (one bit per token, `words` 64-bit
    // words per mask), so the time grows with text x length / 64 instead of text x length.
    // masks holds the mask of every unit below 256; others are worked out as they come.
    size_t words = 0;
    std::vector<std::uint64_t> masks;

    qsizetype length() const { return static_cast<qsizetype>(end - begin); }
};

inline bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Segments up to this long are checked token by token where their letters agree; the
// check rarely gets past the first few tokens.
constexpr qsizetype kBitParallelFrom = 24;

}  // namespace orlenta::engine::pattern

namespace orlenta::engine {

struct LikePattern::Compiled {
    using Op = pattern::Op;
    using Token = pattern::Token;
    using CharSet = pattern::CharSet;
    using Segment = pattern::Segment;

    enum class Shape { Everything, Contains, General };
    Shape shape = Shape::General;
    AccentRule rule = AccentRule::Kept;
    bool hasStar = false;
    bool anchoredStart = true;  // the first segment must sit at the start of the text
    bool anchoredEnd = true;    // the last segment must sit at the end
    std::vector<Token> tokens;
    std::vector<CharSet> sets;
    std::vector<Segment> segments;
    int keySegment = -1;  // the segment a scan looks for; -1 when none has a plain character

    // What a hit of the key segment's searcher at `offset` says about the text.
    HitCheck checkHit(const FoldedText& text, qsizetype offset) const;

    // Readies a long segment with wildcards to be found bit-parallel.
    void prepareBitParallel(Segment& segment) const;
    // The whole folded text against a pattern of the General shape.
    template <typename Unit>
    bool matchesGeneral(const Unit* data, qsizetype n) const;

  private:
    template <typename Unit>
    bool matchesAt(const Segment& segment, const Unit* text) const;
    bool accepts(const Token& token, char16_t c) const;
    void buildMask(const Segment& segment, char16_t c, std::uint64_t* mask) const;
    template <typename Unit>
    qsizetype findBitParallel(const Segment& segment, const Unit* data, qsizetype from,
                              qsizetype end) const;
    static qsizetype findLiteral(const Segment& segment, const char16_t* text, qsizetype end,
                                 qsizetype from);
    static qsizetype findLiteral(const Segment& segment, const unsigned char* text, qsizetype end,
                                 qsizetype from);
    template <typename Unit>
    qsizetype findSegment(const Segment& segment, const Unit* data, qsizetype from,
                          qsizetype end) const;
};

}  // namespace orlenta::engine
