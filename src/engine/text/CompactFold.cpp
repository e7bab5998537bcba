#include "engine/text/CompactFold.h"

#include "engine/text/CaseFold.h"
#include "engine/text/TextArena.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orlenta::engine {

namespace {

#if defined(__SSE2__)
// 0xFF in each byte that is an ASCII capital 'A'..'Z' (after the shift a signed compare
// picks exactly them); bytes beyond ASCII give no promise.
inline __m128i asciiCapitals(__m128i bytes) {
    const __m128i shift = _mm_set1_epi8(static_cast<char>(128 - 'A'));
    const __m128i letters = _mm_set1_epi8(static_cast<char>(-128 + 26));
    return _mm_cmplt_epi8(_mm_add_epi8(bytes, shift), letters);
}

// Sixteen 16-bit units packed to bytes when every one of them is ASCII.
inline bool packAscii(const char16_t* in, __m128i* bytes) {
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8));
    const __m128i over =
        _mm_and_si128(_mm_or_si128(lo, hi), _mm_set1_epi16(static_cast<short>(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(over, _mm_setzero_si128())) != 0xFFFF) {
        return false;
    }
    *bytes = _mm_packus_epi16(lo, hi);
    return true;
}

inline void addCapitals(unsigned mask, qsizetype at, CapitalGaps& capitals) {
    for (; mask != 0; mask &= mask - 1) {
        capitals.add(at + __builtin_ctz(mask));
    }
}
#endif

// The fold of each Latin-1 character when it stays within Latin-1, else 0 (only U+00B5,
// the micro sign, folds beyond it: to Greek mu).
const std::array<unsigned char, 256>& latin1NarrowFolds() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> folds{};
        for (char16_t c = 0; c < 256; ++c) {
            const char16_t folded = foldUnit(c);
            folds[c] = folded < 0x100 ? static_cast<unsigned char>(folded) : 0;
        }
        return folds;
    }();
    return table;
}

// Folds a text straight to bytes, sixteen ASCII units at a time; false, with out
// unspecified, when a unit lies beyond Latin-1 or folds beyond it.
bool foldLatin1Narrow(const char16_t* in, qsizetype n, unsigned char* out) {
    const std::array<unsigned char, 256>& folds = latin1NarrowFolds();
    const auto foldOne = [&](char16_t c, unsigned char* to) {
        if (c >= 0x100) {
            return false;
        }
        *to = folds[c];
        return *to != 0 || c == 0;
    };
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i caseBit = _mm_set1_epi8(0x20);
    for (; i + 16 <= n; i += 16) {
        __m128i bytes;
        if (!packAscii(in + i, &bytes)) {
            for (qsizetype k = i; k < i + 16; ++k) {
                if (!foldOne(in[k], out + k)) {
                    return false;
                }
            }
            continue;
        }
        const __m128i folded = _mm_or_si128(bytes, _mm_and_si128(asciiCapitals(bytes), caseBit));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), folded);
    }
#endif
    for (; i < n; ++i) {
        if (!foldOne(in[i], out + i)) {
            return false;
        }
    }
    return true;
}

enum class Latin1Fold : unsigned char { Same, Capital, Other };

// How each Latin-1 character folds: to itself, as a capital to itself plus 0x20 (A-Z,
// À-Þ), or otherwise (only the micro sign, to Greek mu).
const std::array<Latin1Fold, 256>& latin1FoldKinds() {
    static const std::array<Latin1Fold, 256> table = [] {
        std::array<Latin1Fold, 256> kinds{};
        for (char16_t c = 0; c < 256; ++c) {
            const char16_t folded = foldUnit(c);
            kinds[c] = folded == c                            ? Latin1Fold::Same
                       : folded == c + 0x20 && folded < 0x100 ? Latin1Fold::Capital
                                                              : Latin1Fold::Other;
        }
        return kinds;
    }();
    return table;
}

// Folds one Latin-1 character c to out[at]; false when the text cannot be held folded.
inline bool foldKept(unsigned c, unsigned char* out, qsizetype at, CapitalGaps& capitals) {
    switch (latin1FoldKinds()[c]) {
        case Latin1Fold::Same:
            out[at] = static_cast<unsigned char>(c);
            return true;
        case Latin1Fold::Capital:
            out[at] = static_cast<unsigned char>(c + 0x20);
            capitals.add(at);
            return true;
        case Latin1Fold::Other:
            break;
    }
    return false;
}

// Folds UTF-8 made only of ASCII and Latin-1 characters to bytes, sixteen ASCII bytes at
// a time; the number of characters, or -1 when the text needs the general way.
qsizetype foldUtf8WithCapitals(const unsigned char* in, qsizetype bytes, unsigned char* out,
                               CapitalGaps& capitals) {
    capitals.clear();
    qsizetype i = 0;
    qsizetype o = 0;
    const auto foldOne = [&] {
        unsigned c = in[i];
        if (c < 0x80) {
            ++i;
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < bytes && (in[i + 1] & 0xC0) == 0x80) {
            c = ((c & 0x1F) << 6) | (in[i + 1] & 0x3F);
            i += 2;
        } else {
            return false;
        }
        return foldKept(c, out, o++, capitals);
    };
#if defined(__SSE2__)
    const __m128i caseBit = _mm_set1_epi8(0x20);
    while (i + 16 <= bytes) {
        // Every character takes a byte or more, so out has room for the whole chunk.
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i upper = asciiCapitals(chunk);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o),
                         _mm_or_si128(chunk, _mm_and_si128(upper, caseBit)));
        const auto beyond = static_cast<unsigned>(_mm_movemask_epi8(chunk));
        const unsigned ascii = beyond == 0 ? 16 : static_cast<unsigned>(__builtin_ctz(beyond));
        const unsigned kept = ascii == 16 ? 0xFFFFu : (1u << ascii) - 1;
        addCapitals(static_cast<unsigned>(_mm_movemask_epi8(upper)) & kept, o, capitals);
        i += ascii;
        o += ascii;
        if (ascii < 16 && !foldOne()) {
            return -1;
        }
    }
#endif
    while (i < bytes) {
        if (!foldOne()) {
            return -1;
        }
    }
    return o;
}

// A body whose folded bytes are in the column's arena: held as them and its capitals, or,
// where capitals abound, as a plain copy.
FoldedBody narrowBody(unsigned char* folded, qsizetype n, const BodyArenas& arenas,
                      const CapitalGaps& capitals) {
    const FoldedText view = FoldedText::ofBytes(folded, n);
    const auto gapBytes = static_cast<size_t>(capitals.size());
    if (capitals.fewFor(n)) {
        unsigned char* gaps = nullptr;
        if (gapBytes > 0) {
            gaps = static_cast<unsigned char*>(arenas.extra->allocate(gapBytes));
            std::memcpy(gaps, capitals.data(), gapBytes);
        }
        return {CompactText::of(CompactText::Form::Folded, folded, n, gaps, capitals.size(),
                                arenas.both),
                view};
    }
    auto* plain = static_cast<unsigned char*>(arenas.extra->allocate(static_cast<size_t>(n)));
    std::memcpy(plain, folded, static_cast<size_t>(n));
    restoreCapitals(plain, capitals.data(), capitals.size());
    return {CompactText::of(CompactText::Form::Latin1, plain, n, nullptr, 0, arenas.both), view};
}

}  // namespace

namespace {

// The fold of every Latin-1 character that folds within Latin-1, kept once: a one-character
// text (a roman "I", a note "x") points here and takes nothing of the arena.
struct SingleFolds {
    std::array<unsigned char, 256> fold{};
    std::array<bool, 256> narrow{};
    SingleFolds() {
        for (char16_t c = 0; c < 256; ++c) {
            narrow[c] = foldLatin1Narrow(&c, 1, &fold[c]);
        }
    }
};

}  // namespace

FoldedText foldCompact(QStringView text, TextArena& arena, std::u16string& scratch) {
    const qsizetype n = text.size();
    if (n == 0) {
        return FoldedText();
    }
    if (static const SingleFolds single;
        n == 1 && text[0].unicode() < 0x100 && single.narrow[text[0].unicode()]) {
        return FoldedText::ofBytes(&single.fold[text[0].unicode()], 1);
    }
    auto* narrow = static_cast<unsigned char*>(arena.allocate(static_cast<size_t>(n)));
    if (foldLatin1Narrow(text.utf16(), n, narrow)) {
        return FoldedText::ofBytes(narrow, n);
    }
    // Beyond Latin-1 somewhere; its fold may still come back within it (Ÿ folds to ÿ).
    scratch.resize(static_cast<size_t>(n));
    foldCaseInto(text, scratch.data());
    const bool fitsLatin1 =
        std::all_of(scratch.begin(), scratch.end(), [](char16_t c) { return c < 0x100; });
    if (fitsLatin1) {
        std::transform(scratch.begin(), scratch.end(), narrow,
                       [](char16_t c) { return static_cast<unsigned char>(c); });
        return FoldedText::ofBytes(narrow, n);
    }
    arena.giveBack(narrow, static_cast<size_t>(n));
    auto* wide = static_cast<char16_t*>(arena.allocate(static_cast<size_t>(n) * sizeof(char16_t)));
    std::memcpy(wide, scratch.data(), static_cast<size_t>(n) * sizeof(char16_t));
    return FoldedText(QStringView(wide, n));
}

bool foldWithCapitals(QStringView text, unsigned char* out, CapitalGaps& capitals) {
    capitals.clear();
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
    const auto foldOne = [&](qsizetype k) {
        return in[k] < 0x100 && foldKept(in[k], out, k, capitals);
    };
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i caseBit = _mm_set1_epi8(0x20);
    for (; i + 16 <= n; i += 16) {
        __m128i bytes;
        if (!packAscii(in + i, &bytes)) {
            for (qsizetype k = i; k < i + 16; ++k) {
                if (!foldOne(k)) {
                    return false;
                }
            }
            continue;
        }
        const __m128i upper = asciiCapitals(bytes);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(bytes, _mm_and_si128(upper, caseBit)));
        addCapitals(static_cast<unsigned>(_mm_movemask_epi8(upper)), i, capitals);
    }
#endif
    for (; i < n; ++i) {
        if (!foldOne(i)) {
            return false;
        }
    }
    return true;
}

BodyArenas::BodyArenas()
    : folded(std::make_shared<TextArena>()), extra(std::make_shared<TextArena>()) {
    both = std::make_shared<std::array<std::shared_ptr<TextArena>, 2>>(
        std::array<std::shared_ptr<TextArena>, 2>{folded, extra});
}

FoldedBody foldBody(const char* utf8, qsizetype bytes, const BodyArenas& arenas,
                    BodyScratch& scratch) {
    if (bytes == 0) {
        return {CompactText(QStringView()), FoldedText()};
    }
    auto* out = static_cast<unsigned char*>(arenas.folded->allocate(static_cast<size_t>(bytes)));
    const qsizetype n = foldUtf8WithCapitals(reinterpret_cast<const unsigned char*>(utf8), bytes,
                                             out, scratch.capitals);
    if (n < 0) {
        arenas.folded->giveBack(out, static_cast<size_t>(bytes));
        return foldBody(QString::fromUtf8(utf8, bytes), arenas, scratch);
    }
    arenas.folded->shrink(out, static_cast<size_t>(bytes), static_cast<size_t>(n));
    return narrowBody(out, n, arenas, scratch.capitals);
}

FoldedBody foldBody(QStringView text, const BodyArenas& arenas, BodyScratch& scratch) {
    const qsizetype n = text.size();
    if (n == 0) {
        return {CompactText(QStringView()), FoldedText()};
    }
    auto* out = static_cast<unsigned char*>(arenas.folded->allocate(static_cast<size_t>(n)));
    if (foldWithCapitals(text, out, scratch.capitals)) {
        return narrowBody(out, n, arenas, scratch.capitals);
    }
    arenas.folded->giveBack(out, static_cast<size_t>(n));
    const FoldedText folded = foldCompact(text, *arenas.folded, scratch.units);
    if (fitsLatin1(text)) {
        auto* plain = static_cast<unsigned char*>(arenas.extra->allocate(static_cast<size_t>(n)));
        std::transform(text.begin(), text.end(), plain,
                       [](QChar c) { return static_cast<unsigned char>(c.unicode()); });
        return {CompactText::of(CompactText::Form::Latin1, plain, n, nullptr, 0, arenas.both),
                folded};
    }
    const size_t unitBytes = static_cast<size_t>(n) * sizeof(char16_t);
    void* units = arenas.extra->allocate(unitBytes);
    std::memcpy(units, text.utf16(), unitBytes);
    return {CompactText::of(CompactText::Form::Utf16, units, n, nullptr, 0, arenas.both), folded};
}

}  // namespace orlenta::engine
