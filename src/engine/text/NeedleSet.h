#pragma once

#include "engine/text/ByteSample.h"
#include "engine/text/SubstringSearch.h"

#include <QtGlobal>

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace orlenta::engine {

// Up to eight needles looked for in one pass over a byte text, for queries of many terms:
// each needle has a bucket, and three of its bytes, at places the same for all needles, are
// looked up for 32 places at a time by their halves in small tables, so the pass costs
// about what one needle's scan costs, however many needles there are. Only where a bucket's
// three bytes agree is its whole needle compared. A needle shorter than the probes' spread
// is probed by the bytes it has. Which bytes are probed is chosen by how seldom they stand
// together in a sample of the text. A needle found is compared once, however often its
// bytes agree in the blocks, and is no longer probed in that text. Once one needle alone is
// left to look for in a long rest of the text, that rest is scanned for it by its own
// searcher, which runs near memory speed. Rows lying side by side are scanned in one call,
// the pass reading on into the next rows at each row's end instead of stopping there.
class NeedleSet {
  public:
    static constexpr int kMostNeedles = 8;
    using Found = unsigned;  // bit k: needle k is in the text
    // For each set of needles found, whether that settles the text (no need to look on).
    using Settled = std::bitset<1u << kMostNeedles>;

    // At most kMostNeedles needles, none empty. A needle beyond Latin-1 is never in a
    // byte text and takes no bucket. Without a sample, the probes are chosen by how common
    // their letters are in prose.
    explicit NeedleSet(const std::vector<const SubstringSearcher*>& needles,
                       const ByteSample& sample = {});

    // Which of the `wanted` needles the text holds (the others count as absent); stops once
    // what is found settles the text.
    Found foundIn(const unsigned char* text, qsizetype size, const Settled& settled,
                  Found wanted) const;
    Found foundIn(const unsigned char* text, qsizetype size, const Settled& settled) const {
        return foundIn(text, size, settled, all_);
    }
    Found all() const { return all_; }

    // One of many rows lying side by side in memory, and the needles wanted in it.
    struct Row {
        const unsigned char* text = nullptr;
        qsizetype size = 0;
        Found wanted = 0;  // none: the row is not read
    };
    // foundIn for each of `count` rows, in order, into `found`. The rows' bytes lie in one
    // piece of memory, each row's after the last one's, up to `end`: the pass reads on past
    // a row's end into the next ones' bytes rather than stop at it, but finds nothing there.
    void foundInRows(const Row* rows, size_t count, const unsigned char* end,
                     const Settled& settled, Found* found) const;

  private:
    bool verify(int bucket, const unsigned char* text, qsizetype size, qsizetype anchor) const;
    // Compares the needles of the buckets agreeing in the two blocks of places from `at` (a
    // bucket's bit in a place's byte); true once the text is settled or every wanted needle
    // found. The vectors are passed as the pass holds them, where no other code sees them.
    template <typename Vector>
    bool verifyAgreeing(const unsigned char* text, qsizetype size, qsizetype at, Vector first,
                        Vector second, Found& found, Found wanted, const Settled& settled) const;
    Found foundInTail(const unsigned char* text, qsizetype size, qsizetype from, Found found,
                      Found wanted, const Settled& settled) const;
    template <int kUsed, bool kPlainLows>
    void foundInRowsAvx2(const Row* rows, size_t count, const unsigned char* end,
                         const Settled& settled, Found* found) const;
    // One text, with `readable` bytes from it on (at least `size`), by the probes' tables
    // (each probe's for the low halves, then for the high ones).
    template <int kUsed, bool kPlainLows, typename Vector>
    Found foundAvx2(const unsigned char* text, qsizetype size, qsizetype readable, Found wanted,
                    const Settled& settled, const Vector* tables, const qsizetype* offsets) const;
    // With only `bucket` left to look for, from the probes' place `from` on.
    Found foundAlone(int bucket, const unsigned char* text, qsizetype size, qsizetype from,
                     Found found) const;

    static constexpr int kProbes = 3;
    static constexpr qsizetype kWidestSpread = 7;

    struct Bucket {
        std::string bytes;  // empty: the needle lies beyond Latin-1
        const SubstringSearcher* searcher = nullptr;
        qsizetype anchor = 0;    // where in the needle the first probe lies
        std::uint64_t head = 0;  // its first eight bytes (fewer: the mask says), as one word
        std::uint64_t headMask = 0;
    };
    static unsigned char byteAt(const Bucket& bucket, qsizetype at);
    // The probes that fall within the bucket's needle (the others take any byte).
    int usedProbes(const Bucket& bucket) const;
    // Sets the bucket's anchor where its probes cost least; returns that cost.
    int chooseAnchor(Bucket& bucket, const ByteSample& sample) const;

    std::vector<Bucket> buckets_;
    Found all_ = 0;
    // The probes' places from the first, the same for every needle; a needle shorter than
    // them leaves the probes beyond it taking any byte. Without a sample, a two-byte needle
    // makes the second probe the first one's neighbour, so that it is probed whole.
    std::array<qsizetype, kProbes> offsets_{};
    int probes_ = 0;
    // For each probe: the buckets taking each low and each high half of a byte.
    std::array<std::array<std::uint8_t, 16>, kProbes> low_{}, high_{};
    // For each probe: the buckets whose needles it falls beyond, which a text's end does not
    // rule out there.
    std::array<std::uint8_t, kProbes> unprobed_{};
    // Whether no bucket probes a byte from 0x80 up nor takes any byte at a probe the pass
    // makes, so that the low halves need no masking.
    bool plainLows_ = true;
};

}  // namespace orlenta::engine
