/*
 * Finds a fixed needle by testing a few of its units at many starts at once and running memcmp
 * only where they agree. The constructor picks the probe offsets and, when it can, makes a byte
 * copy of the needle; the two searches pack these with the text into a probe for UTF-16 units or
 * for single bytes. On x86 a search goes from the AVX2 scan, if the processor has it, to the SSE2
 * scan and then a plain loop, each taking over at the offset the one before left. Starts are tried
 * in rising order, so the first match is returned.
 */
#include "engine/SubstringSearch.h"

#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ORLENTA_X86_SIMD 1
#endif

namespace orlenta::engine {

namespace {

// Lower is more common in prose; anything not listed (capitals are folded away,
// digits, punctuation, accented letters) counts as rare.
int commonness(char16_t unit) {
    static constexpr char16_t kByFrequency[] = u" etaoinshrdlcumwfgypbvkjxqz";
    for (int rank = 0; kByFrequency[rank] != 0; ++rank) {
        if (kByFrequency[rank] == unit) {
            // A space scores 100, 'e' 99 and 'z' 74, so any listed unit scores above an unlisted
            // one at 0; the constructor looks for the smallest score.
            return 100 - rank;
        }
    }
    return 0;
}

// Holds bare pointers, so text and needle must outlive it. lastStart is text length minus needle
// length: 40 units and a needle of 5 give 35. Since both offsets lie inside the needle, any start
// up to lastStart keeps the probe reads and the memcmp within the text.
struct Probe {
    const char16_t* text;
    qsizetype lastStart;  // last offset at which the needle still fits
    const char16_t* needle;
    qsizetype needleBytes;
    qsizetype offA, offB;
    char16_t unitA, unitB;

    bool fullMatchAt(qsizetype pos) const {
        return std::memcmp(text + pos, needle, static_cast<size_t>(needleBytes)) == 0;
    }
};

// Each block sets two mask bits per 16-bit lane; the low bit of each pair marks a start.
qsizetype firstCandidateInMask(unsigned mask, qsizetype base, const Probe& probe) {
    while (mask != 0) {
        // The bits come in equal pairs, so bit is even and half of it is the lane: mask 0x0C00
        // gives bit 10 and start base + 5. If the full compare fails there, both bits are cleared
        // and the next higher start is tried.
        const int bit = __builtin_ctz(mask);
        const qsizetype pos = base + bit / 2;
        if (probe.fullMatchAt(pos)) {
            return pos;
        }
        mask &= ~(3u << bit);
    }
    return -1;
}

// Bytes are scanned with a third probe: a byte block holds twice the starts of a 16-bit
// one, so common pairs would otherwise stop it twice as often.
struct NarrowProbe {
    const unsigned char* text;
    qsizetype lastStart;
    const char* needle;
    qsizetype needleBytes;
    qsizetype offA, offB, offC;
    unsigned char unitA, unitB, unitC;

    bool fullMatchAt(qsizetype pos) const {
        return std::memcmp(text + pos, needle, static_cast<size_t>(needleBytes)) == 0;
    }
};

// One mask bit per byte lane.
qsizetype firstNarrowCandidate(unsigned mask, qsizetype base, const NarrowProbe& probe) {
    while (mask != 0) {
        const int bit = __builtin_ctz(mask);
        if (probe.fullMatchAt(base + bit)) {
            return base + bit;
        }
        // Clears the lowest set bit: 0b10100 becomes 0b10000, so base + 2 is tried, then base + 4.
        mask &= mask - 1;
    }
    return -1;
}

#ifdef ORLENTA_X86_SIMD
// Returns the first full match, or -1 with next set to the first start left untested; next is
// written only when nothing was found.
qsizetype scanNarrowSse2(const NarrowProbe& probe, qsizetype from, qsizetype* next) {
    const __m128i a = _mm_set1_epi8(static_cast<char>(probe.unitA));
    const __m128i b = _mm_set1_epi8(static_cast<char>(probe.unitB));
    const __m128i c = _mm_set1_epi8(static_cast<char>(probe.unitC));
    qsizetype i = from;
    // A block tests starts i to i + 15, so the last may not pass lastStart. That also bounds the
    // loads: the highest byte read is i + 15 plus an offset smaller than the needle.
    for (; i + 15 <= probe.lastStart; i += 16) {
        const __m128i ha =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(probe.text + i + probe.offA));
        const __m128i hb =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(probe.text + i + probe.offB));
        const __m128i hc =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(probe.text + i + probe.offC));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(
            _mm_and_si128(_mm_cmpeq_epi8(ha, a), _mm_cmpeq_epi8(hb, b)), _mm_cmpeq_epi8(hc, c))));
        if (mask != 0) {
            const qsizetype found = firstNarrowCandidate(mask, i, probe);
            if (found >= 0) {
                return found;
            }
        }
    }
    *next = i;
    return -1;
}

// May be called only after hasAvx2() returned true, since the attribute lets this function use
// instructions that other processors do not have.
__attribute__((target("avx2"))) qsizetype scanNarrowAvx2(const NarrowProbe& probe, qsizetype from,
                                                         qsizetype* next) {
    const __m256i a = _mm256_set1_epi8(static_cast<char>(probe.unitA));
    const __m256i b = _mm256_set1_epi8(static_cast<char>(probe.unitB));
    const __m256i c = _mm256_set1_epi8(static_cast<char>(probe.unitC));
    const unsigned char* const atA = probe.text + probe.offA;
    const unsigned char* const atB = probe.text + probe.offB;
    const unsigned char* const atC = probe.text + probe.offC;
    const qsizetype last = probe.lastStart;
    qsizetype i = from;
    while (i + 63 <= last) {
        __m256i hit0, hit1;
        for (;;) {
            const auto* pa = reinterpret_cast<const __m256i*>(atA + i);
            const auto* pb = reinterpret_cast<const __m256i*>(atB + i);
            const auto* pc = reinterpret_cast<const __m256i*>(atC + i);
            // Far enough ahead to hide a miss to memory; a hint only, never a fault.
            _mm_prefetch(reinterpret_cast<const char*>(atA + i) + 2048, _MM_HINT_T0);
            hit0 = _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(pa), a),
                                                     _mm256_cmpeq_epi8(_mm256_loadu_si256(pb), b)),
                                    _mm256_cmpeq_epi8(_mm256_loadu_si256(pc), c));
            hit1 =
                _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(pa + 1), a),
                                                  _mm256_cmpeq_epi8(_mm256_loadu_si256(pb + 1), b)),
                                 _mm256_cmpeq_epi8(_mm256_loadu_si256(pc + 1), c));
            const __m256i any = _mm256_or_si256(hit0, hit1);
            // testz gives 1 when no lane matched, so the loop runs on through empty rounds while
            // another 64 starts fit. With last at 200 it goes from 0 to 64 to 128 and leaves
            // there, as 128 + 127 is past 200; that round is tested, but i still points at its
            // beginning.
            if (!_mm256_testz_si256(any, any) || i + 127 > last) {
                break;
            }
            i += 64;
        }
        const auto mask0 = static_cast<unsigned>(_mm256_movemask_epi8(hit0));
        const auto mask1 = static_cast<unsigned>(_mm256_movemask_epi8(hit1));
        // The lower block goes first and the upper one counts only if the lower held no full
        // match; otherwise a later occurrence could be returned ahead of an earlier one.
        qsizetype found = mask0 != 0 ? firstNarrowCandidate(mask0, i, probe) : -1;
        if (found < 0 && mask1 != 0) {
            found = firstNarrowCandidate(mask1, i + 32, probe);
        }
        if (found >= 0) {
            return found;
        }
        // Steps past the round just examined: with last at 200, i ends at 192 and starts 192 to
        // 200 are left to the caller.
        i += 64;
    }
    *next = i;
    return -1;
}
#endif

#ifdef ORLENTA_X86_SIMD
// Scans starts [from, ...] in blocks of 8; returns a match, or -1 with *next set to the
// first start it did not look at.
qsizetype scanSse2(const Probe& probe, qsizetype from, qsizetype* next) {
    const __m128i a = _mm_set1_epi16(static_cast<short>(probe.unitA));
    const __m128i b = _mm_set1_epi16(static_cast<short>(probe.unitB));
    qsizetype i = from;
    for (; i + 7 <= probe.lastStart; i += 8) {
        const __m128i ha =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(probe.text + i + probe.offA));
        const __m128i hb =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(probe.text + i + probe.offB));
        const unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(ha, a), _mm_cmpeq_epi16(hb, b))));
        if (mask != 0) {
            const qsizetype found = firstCandidateInMask(mask, i, probe);
            if (found >= 0) {
                return found;
            }
        }
    }
    *next = i;
    return -1;
}

// Works as scanNarrowAvx2() does, under the same condition, but with two probes and 32 starts a
// round, since a block holds only 16 units.
__attribute__((target("avx2"))) qsizetype scanAvx2(const Probe& probe, qsizetype from,
                                                   qsizetype* next) {
    const __m256i a = _mm256_set1_epi16(static_cast<short>(probe.unitA));
    const __m256i b = _mm256_set1_epi16(static_cast<short>(probe.unitB));
    const char16_t* const atA = probe.text + probe.offA;
    const char16_t* const atB = probe.text + probe.offB;
    const qsizetype last = probe.lastStart;
    qsizetype i = from;
    while (i + 31 <= last) {
        // Two blocks a round and no call inside, so the loop stays in registers; the
        // rare candidates are checked outside it.
        __m256i hit0, hit1;
        for (;;) {
            const auto* pa = reinterpret_cast<const __m256i*>(atA + i);
            const auto* pb = reinterpret_cast<const __m256i*>(atB + i);
            _mm_prefetch(reinterpret_cast<const char*>(atA + i) + 2048, _MM_HINT_T0);
            hit0 = _mm256_and_si256(_mm256_cmpeq_epi16(_mm256_loadu_si256(pa), a),
                                    _mm256_cmpeq_epi16(_mm256_loadu_si256(pb), b));
            hit1 = _mm256_and_si256(_mm256_cmpeq_epi16(_mm256_loadu_si256(pa + 1), a),
                                    _mm256_cmpeq_epi16(_mm256_loadu_si256(pb + 1), b));
            const __m256i any = _mm256_or_si256(hit0, hit1);
            if (!_mm256_testz_si256(any, any) || i + 63 > last) {
                break;
            }
            i += 32;
        }
        const auto mask0 = static_cast<unsigned>(_mm256_movemask_epi8(hit0));
        const auto mask1 = static_cast<unsigned>(_mm256_movemask_epi8(hit1));
        qsizetype found = mask0 != 0 ? firstCandidateInMask(mask0, i, probe) : -1;
        if (found < 0 && mask1 != 0) {
            found = firstCandidateInMask(mask1, i + 16, probe);
        }
        if (found >= 0) {
            return found;
        }
        i += 32;
    }
    *next = i;
    return -1;
}

bool hasAvx2() {
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
}
#endif

}  // namespace

SubstringSearcher::SubstringSearcher(std::u16string needle) : needle_(std::move(needle)) {
    for (const char16_t unit : needle_) {
        // One unit of 0x100 or above makes narrowable_ false for good, and the byte copy is
        // dropped below, because the cast loses the high byte: 0x0141 would become 0x41 and match
        // a plain 'A'.
        narrowable_ = narrowable_ && unit < 0x100;
        narrowNeedle_.push_back(static_cast<char>(unit));
    }
    if (!narrowable_) {
        narrowNeedle_.clear();
    }
    // The rarest unit, then the rarest of the others; a neighbour of the first counts as
    // commoner than it is, because neighbours come in common pairs ("th" in "the the") that
    // would make nearly every block a candidate, while units apart are close to independent.
    const qsizetype m = size();
    // The strict comparison keeps the leftmost of equally rare units. In "quiz" the scores are 75,
    // 87, 95 and 74, so probeA_ becomes 3, the 'z'.
    for (qsizetype i = 1; i < m; ++i) {
        if (commonness(needle_[static_cast<size_t>(i)]) <
            commonness(needle_[static_cast<size_t>(probeA_)])) {
            probeA_ = i;
        }
    }
    // Adding 50 puts a listed neighbour (74 to 100) behind every listed unit farther off, while an
    // unlisted neighbour at 50 still beats a distant letter. In "quiz" the 'i' costs 145, so
    // probeB_ stays at 0, the 'q'.
    const auto costAsSecond = [this](qsizetype i) {
        const qsizetype distance = i > probeA_ ? i - probeA_ : probeA_ - i;
        return commonness(needle_[static_cast<size_t>(i)]) + (distance == 1 ? 50 : 0);
    };
    // Starts at an end other than probeA_. A needle of one unit gets 0 for both; an empty one gets
    // -1, which is not used because the searches return early for size 0.
    probeB_ = probeA_ == 0 ? m - 1 : 0;
    for (qsizetype i = 0; i < m; ++i) {
        if (i != probeA_ && costAsSecond(i) < costAsSecond(probeB_)) {
            probeB_ = i;
        }
    }
    // The third: the unit farthest from both, which a common pair cannot also explain.
    const auto gap = [this](qsizetype i) {
        const qsizetype toA = i > probeA_ ? i - probeA_ : probeA_ - i;
        const qsizetype toB = i > probeB_ ? i - probeB_ : probeB_ - i;
        return toA < toB ? toA : toB;
    };
    // The gap of probeA_ is 0, so a needle of one or two units keeps it and tests that unit twice.
    // In "quiz" 'u' and 'i' both have gap 1 and the first wins.
    probeC_ = probeA_;
    for (qsizetype i = 0; i < m; ++i) {
        if (gap(i) > gap(probeC_)) {
            probeC_ = i;
        }
    }
}

qsizetype SubstringSearcher::find(QStringView text, qsizetype from) const {
    const qsizetype n = text.size();
    const qsizetype m = size();
    if (from < 0) {
        from = 0;
    }
    // Checked before the empty needle, which therefore matches at any offset up to and including
    // n, but not beyond.
    if (from + m > n) {
        return -1;
    }
    if (m == 0) {
        return from;
    }
    const Probe probe{text.utf16(),
                      n - m,
                      needle_.data(),
                      m * static_cast<qsizetype>(sizeof(char16_t)),
                      probeA_,
                      probeB_,
                      needle_[static_cast<size_t>(probeA_)],
                      needle_[static_cast<size_t>(probeB_)]};
    qsizetype i = from;
#ifdef ORLENTA_X86_SIMD
    // Each vector scan stops where a whole block no longer fits; the next, narrower scan
    // and then the plain loop take the starts that are left.
    if (hasAvx2()) {
        const qsizetype found = scanAvx2(probe, i, &i);
        if (found >= 0) {
            return found;
        }
    }
    const qsizetype found = scanSse2(probe, i, &i);
    if (found >= 0) {
        return found;
    }
#endif
    // With 40 units and a needle of 5, AVX2 covers starts 0 to 31, no SSE2 block fits, and 32 to
    // 35 are tried here. Without x86 this loop does the whole search.
    for (; i <= probe.lastStart; ++i) {
        if (probe.text[i + probe.offA] == probe.unitA &&
            probe.text[i + probe.offB] == probe.unitB && probe.fullMatchAt(i)) {
            return i;
        }
    }
    return -1;
}

qsizetype SubstringSearcher::find(const FoldedText& text, qsizetype from) const {
    return text.isNarrow() ? findNarrow(text.narrow(), text.size(), from)
                           : find(QStringView(text.wide(), text.size()), from);
}

qsizetype SubstringSearcher::findNarrow(const unsigned char* text, qsizetype n,
                                        qsizetype from) const {
    const qsizetype m = size();
    if (from < 0) {
        from = 0;
    }
    if (from + m > n) {
        return -1;
    }
    if (m == 0) {
        return from;
    }
    // narrowNeedle_ is empty in this case, so the probe units below could not be read from it.
    if (!narrowable_) {
        return -1;  // a text within Latin-1 cannot hold a character beyond it
    }
    // The text is unsigned bytes, so 0xFC must compare as 252, not as -4 where char is signed.
    const auto unitAt = [this](qsizetype at) {
        return static_cast<unsigned char>(narrowNeedle_[static_cast<size_t>(at)]);
    };
    const NarrowProbe probe{text,
                            n - m,
                            narrowNeedle_.data(),
                            m,
                            probeA_,
                            probeB_,
                            probeC_,
                            unitAt(probeA_),
                            unitAt(probeB_),
                            unitAt(probeC_)};
    qsizetype i = from;
#ifdef ORLENTA_X86_SIMD
    if (hasAvx2()) {
        const qsizetype found = scanNarrowAvx2(probe, i, &i);
        if (found >= 0) {
            return found;
        }
    }
    const qsizetype found = scanNarrowSse2(probe, i, &i);
    if (found >= 0) {
        return found;
    }
#endif
    for (; i <= probe.lastStart; ++i) {
        if (probe.text[i + probe.offA] == probe.unitA &&
            probe.text[i + probe.offB] == probe.unitB &&
            probe.text[i + probe.offC] == probe.unitC && probe.fullMatchAt(i)) {
            return i;
        }
    }
    return -1;
}

}  // namespace orlenta::engine
