#include "engine/text/NeedleSet.h"

#include "engine/text/VectorScan.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ORLENTA_X86_SIMD 1
#endif

namespace orlenta::engine {

// Inlined into the vector pass, so that a candidate costs no call that would have it save
// and restore its tables.
__attribute__((always_inline)) inline bool NeedleSet::verify(int bucket, const unsigned char* text,
                                                             qsizetype size,
                                                             qsizetype anchor) const {
    const Bucket& needle = buckets_[static_cast<size_t>(bucket)];
    const qsizetype start = anchor - needle.anchor;
    const auto length = static_cast<qsizetype>(needle.bytes.size());
    if (start < 0 || start + length > size) {
        return false;
    }
    // Most candidates fail within the first few bytes: compare up to eight in one word
    // before calling out for the rest.
    if (start + 8 <= size) {
        std::uint64_t head = 0;
        std::memcpy(&head, text + start, sizeof head);
        if (((head ^ needle.head) & needle.headMask) != 0) {
            return false;
        }
        return length <= 8 ||
               std::memcmp(text + start + 8, needle.bytes.data() + 8, needle.bytes.size() - 8) == 0;
    }
    return std::memcmp(text + start, needle.bytes.data(), needle.bytes.size()) == 0;
}

namespace {

// The one needle of `left`, if only one is left; -1 otherwise.
int aloneIn(NeedleSet::Found left) {
    return left != 0 && (left & (left - 1)) == 0 ? __builtin_ctz(left) : -1;
}

}  // namespace

NeedleSet::Found NeedleSet::foundAlone(int bucket, const unsigned char* text, qsizetype size,
                                       qsizetype from, Found found) const {
    const Bucket& needle = buckets_[static_cast<size_t>(bucket)];
    const qsizetype start = std::max<qsizetype>(0, from - needle.anchor);
    return needle.searcher->findNarrow(text, size, start) >= 0 ? found | (1u << bucket) : found;
}

// The places from `from` on, one at a time; a probe beyond the text's end rules out every
// needle it falls within.
NeedleSet::Found NeedleSet::foundInTail(const unsigned char* text, qsizetype size, qsizetype from,
                                        Found found, Found wanted, const Settled& settled) const {
    for (qsizetype at = from; at < size; ++at) {
        const Found left = wanted & ~found;
        if (const int alone = aloneIn(left); alone >= 0) {
            return foundAlone(alone, text, size, at, found);
        }
        if (left == 0) {
            break;
        }
        unsigned candidates = left;
        for (size_t j = 0; j < static_cast<size_t>(probes_) && candidates != 0; ++j) {
            if (at + offsets_[j] >= size) {
                candidates &= unprobed_[j];
                continue;
            }
            const unsigned char byte = text[at + offsets_[j]];
            candidates &= low_[j][byte & 0x0F] & high_[j][byte >> 4];
        }
        for (; candidates != 0; candidates &= candidates - 1) {
            const int bucket = __builtin_ctz(candidates);
            if (verify(bucket, text, size, at)) {
                found |= 1u << bucket;
                if (settled[found]) {
                    return found;
                }
            }
        }
    }
    return found;
}

#ifdef ORLENTA_X86_SIMD
namespace {

constexpr qsizetype kBlock = 32;
// One needle left is handed to its own searcher only with this much of the text ahead: its
// start costs more than the pass's few blocks over a short rest.
constexpr qsizetype kWorthScanningAlone = 16384;

// The places of a block before `count` (all of them for 32 or more, none for 0 or fewer).
__attribute__((target("avx2"))) inline __m256i placesBefore(qsizetype count) {
    alignas(32) static constexpr std::uint8_t kFirstThenNone[2 * kBlock] = {
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const qsizetype taken = std::clamp<qsizetype>(count, 0, kBlock);
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kFirstThenNone + kBlock - taken));
}

// The buckets whose probed bytes agree at each of the 32 places from `at`. With plain low
// halves, the byte itself picks its low half's entry: a byte from 0x80 up picks none, which
// is right where no bucket probes such a byte nor takes any byte.
template <int kUsed, bool kPlainLows>
__attribute__((target("avx2"), always_inline)) inline __m256i agreeAt(const unsigned char* at,
                                                                      const qsizetype* offsets,
                                                                      const __m256i* low,
                                                                      const __m256i* high) {
    const __m256i halves = _mm256_set1_epi8(0x0F);
    __m256i agree = _mm256_setzero_si256();
    for (int j = 0; j < kUsed; ++j) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + offsets[j]));
        const __m256i lows = kPlainLows ? bytes : _mm256_and_si256(bytes, halves);
        const __m256i highs = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), halves);
        const __m256i both = _mm256_and_si256(_mm256_shuffle_epi8(low[j], lows),
                                              _mm256_shuffle_epi8(high[j], highs));
        agree = j == 0 ? both : _mm256_and_si256(agree, both);
    }
    return agree;
}

// The places of a block from `from` on.
__attribute__((target("avx2"))) inline __m256i placesFrom(__m256i agree, qsizetype from) {
    return _mm256_andnot_si256(placesBefore(from), agree);
}

}  // namespace

// Inlined into the vector pass, as the comparisons are, so that a candidate costs no call
// that would have the pass save and restore its tables. Each bucket that agrees anywhere in
// the two blocks is compared at its places in turn, up to its first hit: a needle found
// costs one comparison, however often it stands in the blocks.
template <typename Vector>
__attribute__((target("avx2"), always_inline)) inline bool NeedleSet::verifyAgreeing(
    const unsigned char* text, qsizetype size, qsizetype at, Vector first, Vector second,
    Found& found, Found wanted, const Settled& settled) const {
    const __m256i either = _mm256_or_si256(first, second);
    __m128i any = _mm_or_si128(_mm256_castsi256_si128(either), _mm256_extracti128_si256(either, 1));
    any = _mm_or_si128(any, _mm_srli_si128(any, 8));
    any = _mm_or_si128(any, _mm_srli_si128(any, 4));
    any = _mm_or_si128(any, _mm_srli_si128(any, 2));
    any = _mm_or_si128(any, _mm_srli_si128(any, 1));
    for (unsigned buckets = static_cast<unsigned>(_mm_cvtsi128_si32(any)) & 0xFFu & ~found;
         buckets != 0; buckets &= buckets - 1) {
        const int bucket = __builtin_ctz(buckets);
        // The bucket's bit, moved to the top of each byte, which the mask gathers.
        const __m128i shift = _mm_cvtsi32_si128(7 - bucket);
        auto places =
            static_cast<std::uint64_t>(
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_sll_epi16(first, shift)))) |
            static_cast<std::uint64_t>(
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_sll_epi16(second, shift))))
                << 32;
        for (; places != 0; places &= places - 1) {
            if (verify(bucket, text, size, at + __builtin_ctzll(places))) {
                found |= 1u << bucket;
                if (settled[found] || found == wanted) {
                    return true;
                }
                break;
            }
        }
    }
    return false;
}

template <int kUsed, bool kPlainLows, typename Vector>
__attribute__((target("avx2"), always_inline)) inline NeedleSet::Found NeedleSet::foundAvx2(
    const unsigned char* text, qsizetype size, qsizetype readable, Found wanted,
    const Settled& settled, const Vector* tables, const qsizetype* offsets) const {
    constexpr qsizetype kPrefetchAhead = 2048;
    // Each block reads as far past its last place as the last probe lies. With the next
    // rows' bytes behind the text, the pairs of blocks run to its end and read into them,
    // their places there left out. Without, the last block ends where the text does,
    // overlapping the one before; its places already looked at are left out, and the places
    // after it are left to a padded copy.
    const qsizetype reach = offsets_[static_cast<size_t>(kUsed - 1)];
    const bool open = size - 1 + 2 * kBlock + reach <= readable;
    const qsizetype lastBlock = size - kBlock - reach;
    const qsizetype pairsEnd = open ? size : lastBlock - kBlock;
    __m256i low[kUsed];
    const __m256i* high = tables + kUsed;
    std::copy_n(tables, kUsed, low);
    // The first probe's table holds only the buckets still looked for.
    const __m256i firstLow = low[0];
    low[0] = _mm256_and_si256(firstLow, _mm256_set1_epi8(static_cast<char>(wanted)));
    Found found = 0;
    // The places left after the last whole block (all of them in a text shorter than a
    // block) are looked at in a copy padded past the text's end; a probe there reads
    // padding, and a needle lying past the end fails its comparison.
    qsizetype restFrom = 0;
    if (open || lastBlock >= 0) {
        // Two blocks at a time, asked once whether either has a candidate; then one at a time
        // up to the last block.
        qsizetype at = 0;
        for (; at < pairsEnd; at += 2 * kBlock) {
            // Rows lie side by side, and a pass often leaves one early: ask for the bytes a
            // little ahead, into the next rows, which the hardware does not guess soon enough.
            __builtin_prefetch(text + at + kPrefetchAhead);
            __builtin_prefetch(text + at + kPrefetchAhead + kBlock);
            __m256i first = agreeAt<kUsed, kPlainLows>(text + at, offsets, low, high);
            __m256i second = agreeAt<kUsed, kPlainLows>(text + at + kBlock, offsets, low, high);
            if (open && at + 2 * kBlock > size) {
                first = _mm256_and_si256(first, placesBefore(size - at));
                second = _mm256_and_si256(second, placesBefore(size - at - kBlock));
            }
            const __m256i either = _mm256_or_si256(first, second);
            if (_mm256_testz_si256(either, either)) {
                continue;
            }
            if (verifyAgreeing(text, size, at, first, second, found, wanted, settled)) {
                return found;
            }
            if (const int alone = aloneIn(wanted & ~found);
                alone >= 0 && size - at - 2 * kBlock >= kWorthScanningAlone) {
                return foundAlone(alone, text, size, at + 2 * kBlock, found);
            }
            low[0] =
                _mm256_and_si256(firstLow, _mm256_set1_epi8(static_cast<char>(wanted & ~found)));
        }
        if (open) {
            return found;
        }
        // The pairs may have passed the last block: it is read where it lies, never past
        // the text's end, with the places already looked at left out.
        qsizetype done = at;
        at = std::min(at, lastBlock);
        for (;; at = std::min(at + kBlock, lastBlock)) {
            const __m256i agree =
                placesFrom(agreeAt<kUsed, kPlainLows>(text + at, offsets, low, high), done - at);
            done = at + kBlock;
            if (!_mm256_testz_si256(agree, agree)) {
                if (verifyAgreeing(text, size, at, agree, _mm256_setzero_si256(), found, wanted,
                                   settled)) {
                    return found;
                }
                if (const int alone = aloneIn(wanted & ~found); alone >= 0) {
                    return foundAlone(alone, text, size, done, found);
                }
                low[0] = _mm256_and_si256(firstLow,
                                          _mm256_set1_epi8(static_cast<char>(wanted & ~found)));
            }
            if (at == lastBlock) {
                break;
            }
        }
        restFrom = lastBlock + kBlock;
    }
    alignas(32) unsigned char copy[3 * kBlock] = {};
    const qsizetype count = size - restFrom;
    std::memcpy(copy, text + restFrom, static_cast<size_t>(count));
    for (qsizetype at = 0; at < count; at += kBlock) {
        const __m256i agree = _mm256_and_si256(
            agreeAt<kUsed, kPlainLows>(copy + at, offsets, low, high), placesBefore(count - at));
        if (verifyAgreeing(text, size, restFrom + at, agree, _mm256_setzero_si256(), found, wanted,
                           settled)) {
            return found;
        }
        low[0] = _mm256_and_si256(firstLow, _mm256_set1_epi8(static_cast<char>(wanted & ~found)));
    }
    return found;
}

template <int kUsed, bool kPlainLows>
__attribute__((target("avx2"))) void NeedleSet::foundInRowsAvx2(const Row* rows, size_t count,
                                                                const unsigned char* end,
                                                                const Settled& settled,
                                                                Found* found) const {
    // The tables, set once for all the rows: each probe's for the low halves, then each
    // one's for the high halves.
    __m256i tables[2 * kUsed];
    for (int j = 0; j < kUsed; ++j) {
        const auto probe = static_cast<size_t>(j);
        tables[j] = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(low_[probe].data())));
        tables[kUsed + j] = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(high_[probe].data())));
    }
    qsizetype offsets[kUsed];
    std::copy_n(offsets_.begin(), kUsed, offsets);
    for (size_t i = 0; i < count; ++i) {
        // A row is mostly settled near its start, so the pass jumps from row to row: ask for
        // the start of one ahead, which the hardware cannot guess.
        constexpr size_t kRowsAhead = 2;
        constexpr int kLinesAhead = 12;
        if (const unsigned char* ahead =
                i + kRowsAhead < count ? rows[i + kRowsAhead].text : nullptr) {
            for (int line = 0; line < kLinesAhead; ++line) {
                __builtin_prefetch(ahead + 64 * line);
            }
        }
        const Row& row = rows[i];
        const Found wanted = row.wanted & all_;
        if (wanted == 0 || settled[0]) {
            found[i] = 0;
        } else if (const int alone = aloneIn(wanted); alone >= 0) {
            found[i] = foundAlone(alone, row.text, row.size, 0, 0);
        } else {
            found[i] = foundAvx2<kUsed, kPlainLows>(row.text, row.size, end - row.text, wanted,
                                                    settled, tables, offsets);
        }
    }
}
#endif

NeedleSet::Found NeedleSet::foundIn(const unsigned char* text, qsizetype size,
                                    const Settled& settled, Found wanted) const {
    const Row row{text, size, wanted};
    Found found = 0;
    foundInRows(&row, 1, text + size, settled, &found);
    return found;
}

void NeedleSet::foundInRows(const Row* rows, size_t count, const unsigned char* end,
                            const Settled& settled, Found* found) const {
#ifdef ORLENTA_X86_SIMD
    if (avx2Allowed()) {
        switch (probes_ * 2 + (plainLows_ ? 1 : 0)) {
            case 2:
                return foundInRowsAvx2<1, false>(rows, count, end, settled, found);
            case 3:
                return foundInRowsAvx2<1, true>(rows, count, end, settled, found);
            case 4:
                return foundInRowsAvx2<2, false>(rows, count, end, settled, found);
            case 5:
                return foundInRowsAvx2<2, true>(rows, count, end, settled, found);
            case 7:
                return foundInRowsAvx2<kProbes, true>(rows, count, end, settled, found);
            default:
                return foundInRowsAvx2<kProbes, false>(rows, count, end, settled, found);
        }
    }
#endif
    for (size_t i = 0; i < count; ++i) {
        const Found wanted = rows[i].wanted & all_;
        if (wanted == 0 || settled[0]) {
            found[i] = 0;
        } else if (const int alone = aloneIn(wanted); alone >= 0) {
            found[i] = foundAlone(alone, rows[i].text, rows[i].size, 0, 0);
        } else {
            found[i] = foundInTail(rows[i].text, rows[i].size, 0, 0, wanted, settled);
        }
    }
}

}  // namespace orlenta::engine
