// How a NeedleSet chooses what it probes: the places of its probes and, in each needle,
// where they begin.
#include "engine/text/NeedleSet.h"

#include <algorithm>
#include <cstring>

namespace orlenta::engine {

namespace {

// A byte from 0x80 up is probed only where the needle leaves no other choice: with none,
// the pass looks up the low halves one step shorter.
int costOfProbing(unsigned char byte) {
    return byte < 0x80 ? commonness(byte) : 150;
}

// A place of the sample where the probes agree outweighs any choice of letters.
constexpr int kCostOfASampleHit = 1000;
constexpr int kCostOfAnyByte = 100;

}  // namespace

NeedleSet::NeedleSet(const std::vector<const SubstringSearcher*>& needles,
                     const ByteSample& sample) {
    qsizetype shortest = 0;  // of the needles of three bytes or more
    qsizetype longest = 0;
    bool pairs = false;
    for (size_t k = 0; k < needles.size() && k < static_cast<size_t>(kMostNeedles); ++k) {
        Bucket bucket;
        const SubstringSearcher& needle = *needles[k];
        if (needle.fitsNarrow() && needle.size() > 0 && !needle.hasGaps()) {
            for (const char16_t unit : needle.needle()) {
                bucket.bytes.push_back(static_cast<char>(unit));
            }
            bucket.searcher = &needle;
            all_ |= 1u << k;
            const size_t headBytes = std::min<size_t>(8, bucket.bytes.size());
            std::memcpy(&bucket.head, bucket.bytes.data(), headBytes);
            bucket.headMask =
                headBytes == 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * headBytes)) - 1;
            longest = std::max(longest, needle.size());
            pairs = pairs || needle.size() == 2;
            if (needle.size() >= kProbes) {
                shortest = shortest == 0 ? needle.size() : std::min(shortest, needle.size());
            }
        }
        buckets_.push_back(std::move(bucket));
    }
    if (shortest == 0) {
        // Needles of one or two bytes only: probed whole.
        probes_ = static_cast<int>(std::min<qsizetype>(longest, 2));
        offsets_ = {0, probes_ - 1, probes_ - 1};
    } else {
        // Three places as far apart as the shortest needle allows: neighbours come in common
        // pairs ("th"), while bytes apart are close to independent.
        const qsizetype spread = std::min<qsizetype>(shortest - 1, kWidestSpread);
        probes_ = kProbes;
        offsets_ = {0, pairs ? 1 : spread / 2, spread};
    }
    if (probes_ == kProbes && sample.isFull()) {
        // The places, as far apart as the longest needle allows, where the needles' probes,
        // each set at its best, agree least often in the sample; a needle shorter than the
        // places' spread is probed by the bytes it has. This costs some twenty times what
        // setting the anchors does, and pays only for a scan of many rows.
        // A total past the best so far need not be counted out.
        const auto totalCost = [this, &sample](int enough) {
            int total = 0;
            for (size_t k = 0; k < buckets_.size() && total < enough; ++k) {
                total += buckets_[k].bytes.empty() ? 0 : chooseAnchor(buckets_[k], sample);
            }
            return total;
        };
        int bestTotal = totalCost(1 << 30);
        std::array<qsizetype, kProbes> best = offsets_;
        for (qsizetype last = 2; last <= std::min<qsizetype>(longest - 1, kWidestSpread); ++last) {
            for (qsizetype middle = 1; middle < last; ++middle) {
                offsets_ = {0, middle, last};
                if (const int total = totalCost(bestTotal); total < bestTotal) {
                    bestTotal = total;
                    best = offsets_;
                }
            }
        }
        offsets_ = best;
    }
    for (size_t k = 0; k < buckets_.size(); ++k) {
        Bucket& bucket = buckets_[k];
        if (bucket.bytes.empty()) {
            continue;
        }
        chooseAnchor(bucket, sample);
        const int used = usedProbes(bucket);
        const auto bit = static_cast<std::uint8_t>(1u << k);
        for (int j = 0; j < kProbes; ++j) {
            const auto probe = static_cast<size_t>(j);
            if (j >= used) {
                plainLows_ = plainLows_ && j >= probes_;
                unprobed_[probe] |= bit;
                for (auto& entry : low_[probe]) {
                    entry |= bit;
                }
                for (auto& entry : high_[probe]) {
                    entry |= bit;
                }
                continue;
            }
            const unsigned char byte = byteAt(bucket, bucket.anchor + offsets_[probe]);
            plainLows_ = plainLows_ && byte < 0x80;
            low_[probe][byte & 0x0F] |= bit;
            high_[probe][byte >> 4] |= bit;
        }
    }
}

int NeedleSet::usedProbes(const Bucket& bucket) const {
    int used = 0;
    while (used < probes_ &&
           offsets_[static_cast<size_t>(used)] < static_cast<qsizetype>(bucket.bytes.size())) {
        ++used;
    }
    return used;
}

int NeedleSet::chooseAnchor(Bucket& bucket, const ByteSample& sample) const {
    const auto length = static_cast<qsizetype>(bucket.bytes.size());
    const int used = usedProbes(bucket);
    const qsizetype reach = offsets_[static_cast<size_t>(used - 1)];
    // Where in the needle the probes begin: where its probed bytes stand together least often
    // in the sample of the text, and are rarest as letters go; a probe it leaves out counts
    // as the commonest letter.
    int bestCost = 1 << 30;
    for (qsizetype at = 0; at + reach < length; ++at) {
        int cost = (probes_ - used) * kCostOfAnyByte;
        unsigned char probed[kProbes] = {};
        for (int j = 0; j < used; ++j) {
            probed[j] = byteAt(bucket, at + offsets_[static_cast<size_t>(j)]);
            cost += costOfProbing(probed[j]);
        }
        if (!sample.isEmpty() && cost < bestCost) {
            // Only as many hits as could still leave the cost below the best are counted.
            const int enough = (bestCost - cost + kCostOfASampleHit - 1) / kCostOfASampleHit;
            cost += kCostOfASampleHit * sample.together(probed, offsets_.data(), used, enough);
        }
        if (cost < bestCost) {
            bestCost = cost;
            bucket.anchor = at;
        }
    }
    return bestCost;
}

unsigned char NeedleSet::byteAt(const Bucket& bucket, qsizetype at) {
    return static_cast<unsigned char>(bucket.bytes[static_cast<size_t>(at)]);
}

}  // namespace orlenta::engine
