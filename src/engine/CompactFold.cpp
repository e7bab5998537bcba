#include "engine/CompactFold.h"

#include "engine/CaseFold.h"
#include "engine/TextArena.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orlenta::engine {

namespace {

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
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i shift = _mm_set1_epi8(static_cast<char>(128 - 'A'));
    const __m128i letters = _mm_set1_epi8(static_cast<char>(-128 + 26));
    const __m128i caseBit = _mm_set1_epi8(0x20);
    for (; i + 16 <= n; i += 16) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 8));
        const __m128i over = _mm_and_si128(_mm_or_si128(lo, hi), high);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(over, _mm_setzero_si128())) != 0xFFFF) {
            for (qsizetype k = i; k < i + 16; ++k) {
                if (!foldOne(in[k], out + k)) {
                    return false;
                }
            }
            continue;
        }
        const __m128i bytes = _mm_packus_epi16(lo, hi);
        // Signed compare after the shift picks exactly 'A'..'Z'.
        const __m128i upper = _mm_cmplt_epi8(_mm_add_epi8(bytes, shift), letters);
        const __m128i folded = _mm_or_si128(bytes, _mm_and_si128(upper, caseBit));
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

}  // namespace

FoldedText foldCompact(QStringView text, TextArena& arena, std::u16string& scratch) {
    const qsizetype n = text.size();
    if (n == 0) {
        return FoldedText();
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

}  // namespace orlenta::engine
