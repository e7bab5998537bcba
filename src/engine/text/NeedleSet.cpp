#include "engine/text/NeedleSet.h"

#include "engine/text/VectorScan.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ORLENTA_X86_SIMD 1
#endif

namespace orlenta::engine {

NeedleSet::NeedleSet(const std::vector<const SubstringSearcher*>& needles) {
    qsizetype shortest = 0;
    for (size_t k = 0; k < needles.size() && k < static_cast<size_t>(kMostNeedles); ++k) {
        Bucket bucket;
        const SubstringSearcher& needle = *needles[k];
        if (needle.fitsNarrow() && needle.size() > 0 && !needle.hasGaps()) {
            for (const char16_t unit : needle.needle()) {
                bucket.bytes.push_back(static_cast<char>(unit));
            }
            all_ |= 1u << k;
            const size_t headBytes = std::min<size_t>(8, bucket.bytes.size());
            std::memcpy(&bucket.head, bucket.bytes.data(), headBytes);
            bucket.headMask =
                headBytes == 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * headBytes)) - 1;
            shortest = shortest == 0 ? needle.size() : std::min(shortest, needle.size());
        }
        buckets_.push_back(std::move(bucket));
    }
    // Three places as far apart as the shortest needle allows: neighbours come in common
    // pairs ("th"), while bytes apart are close to independent.
    const qsizetype spread = std::min<qsizetype>(shortest - 1, kWidestSpread);
    probes_ = static_cast<int>(std::min<qsizetype>(shortest, kProbes));
    offsets_ = {0, spread >= 2 ? spread / 2 : spread, spread};
    for (size_t k = 0; k < buckets_.size(); ++k) {
        Bucket& bucket = buckets_[k];
        if (bucket.bytes.empty()) {
            continue;
        }
        // Where in the needle the probes begin: where its probed bytes are rarest.
        int bestCost = 1 << 30;
        for (qsizetype at = 0; at + spread < static_cast<qsizetype>(bucket.bytes.size()); ++at) {
            int cost = 0;
            for (int j = 0; j < probes_; ++j) {
                cost += commonness(byteAt(bucket, at + offsets_[static_cast<size_t>(j)]));
            }
            if (cost < bestCost) {
                bestCost = cost;
                bucket.anchor = at;
            }
        }
        const auto bit = static_cast<std::uint8_t>(1u << k);
        for (int j = 0; j < kProbes; ++j) {
            const auto probe = static_cast<size_t>(j);
            if (j >= probes_) {
                for (auto& entry : low_[probe]) {
                    entry |= bit;
                }
                for (auto& entry : high_[probe]) {
                    entry |= bit;
                }
                continue;
            }
            const unsigned char byte = byteAt(bucket, bucket.anchor + offsets_[probe]);
            low_[probe][byte & 0x0F] |= bit;
            high_[probe][byte >> 4] |= bit;
        }
    }
}

unsigned char NeedleSet::byteAt(const Bucket& bucket, qsizetype at) {
    return static_cast<unsigned char>(bucket.bytes[static_cast<size_t>(at)]);
}

bool NeedleSet::verify(int bucket, const unsigned char* text, qsizetype size,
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

// The places from `from` on, one at a time, as far as the last probe stays in the text.
NeedleSet::Found NeedleSet::foundInTail(const unsigned char* text, qsizetype size, qsizetype from,
                                        Found found, const Settled& settled) const {
    for (qsizetype at = from; at + offsets_[kProbes - 1] < size && (found & all_) != all_; ++at) {
        unsigned candidates = all_ & ~found;
        for (size_t j = 0; j < static_cast<size_t>(kProbes) && candidates != 0; ++j) {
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
__attribute__((target("avx2"))) NeedleSet::Found NeedleSet::foundAvx2(
    const unsigned char* text, qsizetype size, const Settled& settled) const {
    constexpr qsizetype kBlock = 32;
    __m256i low[kProbes], high[kProbes];
    for (int j = 0; j < kProbes; ++j) {
        const __m128i lowTable =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(low_[static_cast<size_t>(j)].data()));
        const __m128i highTable =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(high_[static_cast<size_t>(j)].data()));
        low[j] = _mm256_broadcastsi128_si256(lowTable);
        high[j] = _mm256_broadcastsi128_si256(highTable);
    }
    const __m256i halves = _mm256_set1_epi8(0x0F);
    Found found = 0;
    __m256i wanted = _mm256_set1_epi8(static_cast<char>(all_));
    // Each block reads as far past its last place as the last probe lies. The last block
    // ends at the end of the text, overlapping the one before; its places already looked at
    // are left out.
    const qsizetype lastBlock = size - kBlock - offsets_[kProbes - 1];
    if (lastBlock < 0) {
        return foundInTail(text, size, 0, 0, settled);
    }
    qsizetype done = 0;  // every place before this has been looked at
    for (qsizetype at = 0;; at = std::min(at + kBlock, lastBlock)) {
        __m256i agree = wanted;
        for (int j = 0; j < kProbes; ++j) {
            const __m256i bytes = _mm256_loadu_si256(
                reinterpret_cast<const __m256i*>(text + at + offsets_[static_cast<size_t>(j)]));
            const __m256i lows = _mm256_and_si256(bytes, halves);
            const __m256i highs = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), halves);
            agree = _mm256_and_si256(agree, _mm256_and_si256(_mm256_shuffle_epi8(low[j], lows),
                                                             _mm256_shuffle_epi8(high[j], highs)));
        }
        const qsizetype overlap = done - at;
        done = at + kBlock;
        if (_mm256_testz_si256(agree, agree)) {
            if (at == lastBlock) {
                break;
            }
            continue;
        }
        alignas(32) std::uint8_t lanes[kBlock];
        _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), agree);
        auto places = ~static_cast<unsigned>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(agree, _mm256_setzero_si256())));
        if (overlap > 0) {
            places &= ~0u << overlap;
        }
        for (; places != 0; places &= places - 1) {
            const int i = __builtin_ctz(places);
            for (unsigned candidates = lanes[i] & ~found; candidates != 0;
                 candidates &= candidates - 1) {
                const int bucket = __builtin_ctz(candidates);
                if (verify(bucket, text, size, at + i)) {
                    found |= 1u << bucket;
                    if (settled[found] || found == all_) {
                        return found;
                    }
                }
            }
        }
        wanted = _mm256_set1_epi8(static_cast<char>(all_ & ~found));
        if (at == lastBlock) {
            break;
        }
    }
    return found;
}
#endif

NeedleSet::Found NeedleSet::foundIn(const unsigned char* text, qsizetype size,
                                    const Settled& settled) const {
    if (all_ == 0 || settled[0]) {
        return 0;
    }
#ifdef ORLENTA_X86_SIMD
    if (avx2Allowed()) {
        return foundAvx2(text, size, settled);
    }
#endif
    return foundInTail(text, size, 0, 0, settled);
}

}  // namespace orlenta::engine
