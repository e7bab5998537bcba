#include "engine/text/SubstringSearch.h"

#include "engine/text/VectorScan.h"

#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ORLENTA_X86_SIMD 1
#endif

namespace orlenta::engine {

int commonness(char16_t unit) {
    static constexpr char16_t kByFrequency[] = u" etaoinshrdlcumwfgypbvkjxqz";
    for (int rank = 0; kByFrequency[rank] != 0; ++rank) {
        if (kByFrequency[rank] == unit) {
            return 100 - rank;
        }
    }
    return 0;
}

namespace {

// The needle's probed units and where they sit, over a text of 8- or 16-bit units. Three
// probes, not two: with two, a needle of common pairs ("the the") stops the scan in one
// block of seven, and each stop costs more than a third load in every block.
template <typename Unit>
struct Probe {
    static constexpr int kProbes = 3;
    static constexpr qsizetype kPerVector = 32 / static_cast<qsizetype>(sizeof(Unit));

    const Unit* text;
    qsizetype lastStart;  // last offset at which the needle still fits
    const Unit* needle;
    qsizetype needleBytes;
    qsizetype offset[3];
    Unit unit[3];
    const std::vector<std::pair<qsizetype, qsizetype>>* runs;  // null: no gaps

    bool fullMatchAt(qsizetype pos) const {
        if (!runs) {
            return std::memcmp(text + pos, needle, static_cast<size_t>(needleBytes)) == 0;
        }
        for (const auto& [at, length] : *runs) {
            if (std::memcmp(text + pos + at, needle + at,
                            static_cast<size_t>(length) * sizeof(Unit)) != 0) {
                return false;
            }
        }
        return true;
    }
    bool probesAgreeAt(qsizetype pos) const {
        for (int k = 0; k < kProbes; ++k) {
            if (text[pos + offset[k]] != unit[k]) {
                return false;
            }
        }
        return true;
    }

    // A block's compare mask holds sizeof(Unit) bits per unit; the lowest marks its start.
    qsizetype firstMatchInMask(unsigned mask, qsizetype base) const {
        constexpr unsigned kUnitBits = (1u << sizeof(Unit)) - 1;
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            const qsizetype pos = base + bit / static_cast<int>(sizeof(Unit));
            if (fullMatchAt(pos)) {
                return pos;
            }
            mask &= ~(kUnitBits << bit);
        }
        return -1;
    }
};

#ifdef ORLENTA_X86_SIMD
template <typename Unit>
__m128i equalUnits128(__m128i a, __m128i b) {
    return sizeof(Unit) == 1 ? _mm_cmpeq_epi8(a, b) : _mm_cmpeq_epi16(a, b);
}
template <typename Unit>
__m128i broadcast128(Unit unit) {
    return sizeof(Unit) == 1 ? _mm_set1_epi8(static_cast<char>(unit))
                             : _mm_set1_epi16(static_cast<short>(unit));
}
template <typename Unit>
__attribute__((target("avx2"))) __m256i equalUnits256(__m256i a, __m256i b) {
    return sizeof(Unit) == 1 ? _mm256_cmpeq_epi8(a, b) : _mm256_cmpeq_epi16(a, b);
}
template <typename Unit>
__attribute__((target("avx2"))) __m256i broadcast256(Unit unit) {
    return sizeof(Unit) == 1 ? _mm256_set1_epi8(static_cast<char>(unit))
                             : _mm256_set1_epi16(static_cast<short>(unit));
}

// Scans starts [from, ...] sixteen bytes at a time; returns a match, or -1 with *next set
// to the first start it did not look at.
template <typename Unit>
qsizetype scanSse2(const Probe<Unit>& probe, qsizetype from, qsizetype* next) {
    constexpr int kProbes = Probe<Unit>::kProbes;
    constexpr qsizetype kStep = 16 / static_cast<qsizetype>(sizeof(Unit));
    __m128i want[kProbes];
    for (int k = 0; k < kProbes; ++k) {
        want[k] = broadcast128(probe.unit[k]);
    }
    qsizetype i = from;
    for (; i + kStep - 1 <= probe.lastStart; i += kStep) {
        __m128i hit = _mm_set1_epi8(-1);
        for (int k = 0; k < kProbes; ++k) {
            const auto* at = reinterpret_cast<const __m128i*>(probe.text + i + probe.offset[k]);
            hit = _mm_and_si128(hit, equalUnits128<Unit>(_mm_loadu_si128(at), want[k]));
        }
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (mask != 0) {
            const qsizetype found = probe.firstMatchInMask(mask, i);
            if (found >= 0) {
                return found;
            }
        }
    }
    *next = i;
    return -1;
}

// The probes' agreement over the block of starts from i; only the first probe's load may
// be aligned.
template <typename Unit, bool kFirstAligned>
__attribute__((target("avx2"), always_inline)) inline __m256i agreementAt(const Unit* const* at,
                                                                          const __m256i* want,
                                                                          qsizetype i) {
    const auto* first = reinterpret_cast<const __m256i*>(at[0] + i);
    __m256i hit = equalUnits256<Unit>(
        kFirstAligned ? _mm256_load_si256(first) : _mm256_loadu_si256(first), want[0]);
    for (int k = 1; k < Probe<Unit>::kProbes; ++k) {
        const auto* p = reinterpret_cast<const __m256i*>(at[k] + i);
        hit = _mm256_and_si256(hit, equalUnits256<Unit>(_mm256_loadu_si256(p), want[k]));
    }
    return hit;
}

// The same, 32 bytes a block and four blocks a round with no call inside, so the loop
// stays in registers; the rare candidates are checked outside it.
template <typename Unit>
__attribute__((target("avx2"))) qsizetype scanAvx2(const Probe<Unit>& probe, qsizetype from,
                                                   qsizetype* next) {
    constexpr int kProbes = Probe<Unit>::kProbes;
    constexpr qsizetype kBlock = Probe<Unit>::kPerVector;
    constexpr int kRound = 4;
    __m256i want[kProbes];
    const Unit* at[kProbes];
    for (int k = 0; k < kProbes; ++k) {
        want[k] = broadcast256(probe.unit[k]);
        at[k] = probe.text + probe.offset[k];
    }
    const qsizetype last = probe.lastStart;
    qsizetype i = from;
    if (i + 2 * kRound * kBlock - 1 > last) {
        *next = i;
        return -1;  // too short to pay for the set-up: the narrower scans take it
    }
    // One block where it falls, then on from where the first probe's loads are aligned, so
    // that they never straddle two cache lines.
    if (const auto mask =
            static_cast<unsigned>(_mm256_movemask_epi8(agreementAt<Unit, false>(at, want, i)))) {
        const qsizetype found = probe.firstMatchInMask(mask, i);
        if (found >= 0) {
            return found;
        }
    }
    i += (32 - reinterpret_cast<std::uintptr_t>(at[0] + i) % 32) / sizeof(Unit);
    while (i + kRound * kBlock - 1 <= last) {
        __m256i hits[kRound];
        for (;;) {
            __m256i any = _mm256_setzero_si256();
            for (int r = 0; r < kRound; ++r) {
                hits[r] = agreementAt<Unit, true>(at, want, i + r * kBlock);
                any = _mm256_or_si256(any, hits[r]);
            }
            if (!_mm256_testz_si256(any, any) || i + 2 * kRound * kBlock - 1 > last) {
                break;
            }
            i += kRound * kBlock;
        }
        for (int r = 0; r < kRound; ++r) {
            if (const auto mask = static_cast<unsigned>(_mm256_movemask_epi8(hits[r]))) {
                const qsizetype found = probe.firstMatchInMask(mask, i + r * kBlock);
                if (found >= 0) {
                    return found;
                }
            }
        }
        i += kRound * kBlock;
    }
    *next = i;
    return -1;
}
#endif

// Each vector scan stops where a whole block no longer fits; the next, narrower scan and
// then the plain loop take the starts that are left.
template <typename Unit>
qsizetype scan(const Probe<Unit>& probe, qsizetype from) {
    qsizetype i = from;
#ifdef ORLENTA_X86_SIMD
    if (vectorScansAllowed()) {
        if (avx2Allowed()) {
            const qsizetype found = scanAvx2(probe, i, &i);
            if (found >= 0) {
                return found;
            }
        }
        const qsizetype found = scanSse2(probe, i, &i);
        if (found >= 0) {
            return found;
        }
    }
#endif
    for (; i <= probe.lastStart; ++i) {
        if (probe.probesAgreeAt(i) && probe.fullMatchAt(i)) {
            return i;
        }
    }
    return -1;
}

}  // namespace

SubstringSearcher::SubstringSearcher(std::u16string needle)
    : SubstringSearcher(std::move(needle), {}) {}

SubstringSearcher::SubstringSearcher(std::u16string needle, const std::vector<bool>& open)
    : needle_(std::move(needle)) {
    const qsizetype m = size();
    const auto closed = [&open](qsizetype i) {
        return static_cast<size_t>(i) >= open.size() || !open[static_cast<size_t>(i)];
    };
    for (qsizetype i = 0; i < m; ++i) {
        const char16_t unit = needle_[static_cast<size_t>(i)];
        if (!closed(i)) {
            narrowNeedle_.push_back('\0');
            continue;
        }
        narrowable_ = narrowable_ && unit < 0x100;
        narrowNeedle_.push_back(static_cast<char>(unit));
        if (!runs_.empty() && runs_.back().first + runs_.back().second == i) {
            ++runs_.back().second;
        } else {
            runs_.emplace_back(i, 1);
        }
    }
    if (runs_.size() == 1 && runs_.front().second == m) {
        runs_.clear();  // no gaps after all
    }
    if (!narrowable_) {
        narrowNeedle_.clear();
    }
    // The rarest unit, then the rarest of the others; a neighbour of the first counts as
    // commoner than it is, because neighbours come in common pairs ("th" in "the the") that
    // would make nearly every block a candidate, while units apart are close to independent.
    // Only closed places are probed.
    const auto commonnessAt = [this, &closed](qsizetype i) {
        return closed(i) ? commonness(needle_[static_cast<size_t>(i)]) : 1000;
    };
    probeA_ = 0;
    for (qsizetype i = 1; i < m; ++i) {
        if (commonnessAt(i) < commonnessAt(probeA_)) {
            probeA_ = i;
        }
    }
    const auto costAsSecond = [this, &commonnessAt](qsizetype i) {
        const qsizetype distance = i > probeA_ ? i - probeA_ : probeA_ - i;
        return commonnessAt(i) + (distance == 1 ? 50 : 0);
    };
    const qsizetype firstClosed = runs_.empty() ? 0 : runs_.front().first;
    const qsizetype lastClosed =
        runs_.empty() ? m - 1 : runs_.back().first + runs_.back().second - 1;
    probeB_ = probeA_ == firstClosed ? lastClosed : firstClosed;
    for (qsizetype i = 0; i < m; ++i) {
        if (i != probeA_ && closed(i) && costAsSecond(i) < costAsSecond(probeB_)) {
            probeB_ = i;
        }
    }
    // The third: the unit farthest from both, which a common pair cannot also explain.
    const auto gap = [this](qsizetype i) {
        const qsizetype toA = i > probeA_ ? i - probeA_ : probeA_ - i;
        const qsizetype toB = i > probeB_ ? i - probeB_ : probeB_ - i;
        return toA < toB ? toA : toB;
    };
    probeC_ = probeA_;
    for (qsizetype i = 0; i < m; ++i) {
        if (closed(i) && gap(i) > gap(probeC_)) {
            probeC_ = i;
        }
    }
}

template <typename Unit>
qsizetype SubstringSearcher::findUnits(const Unit* text, qsizetype n, qsizetype from) const {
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
    const Unit* needle = nullptr;
    if constexpr (sizeof(Unit) == 1) {
        if (!narrowable_) {
            return -1;  // a text within Latin-1 cannot hold a character beyond it
        }
        needle = reinterpret_cast<const Unit*>(narrowNeedle_.data());
    } else {
        needle = needle_.data();
    }
    const qsizetype offsets[3] = {probeA_, probeB_, probeC_};
    Probe<Unit> probe{text,
                      n - m,
                      needle,
                      m * static_cast<qsizetype>(sizeof(Unit)),
                      {},
                      {},
                      runs_.empty() ? nullptr : &runs_};
    for (int k = 0; k < 3; ++k) {
        probe.offset[k] = offsets[k];
        probe.unit[k] = needle[offsets[k]];
    }
    return scan(probe, from);
}

qsizetype SubstringSearcher::find(QStringView text, qsizetype from) const {
    return findUnits(text.utf16(), text.size(), from);
}

qsizetype SubstringSearcher::find(const FoldedText& text, qsizetype from) const {
    return text.isNarrow() ? findUnits(text.narrow(), text.size(), from)
                           : findUnits(text.wide(), text.size(), from);
}

qsizetype SubstringSearcher::findNarrow(const unsigned char* text, qsizetype n,
                                        qsizetype from) const {
    return findUnits(text, n, from);
}

}  // namespace orlenta::engine
