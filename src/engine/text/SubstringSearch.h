#pragma once

#include "engine/text/FoldedText.h"

#include <QStringView>

#include <string>
#include <utility>
#include <vector>

namespace orlenta::engine {

// How common a folded unit is in prose, higher for commoner: what a scan probes by. Anything
// not among the plain letters and the blank (digits, punctuation, accents) counts as rare.
int commonness(char16_t unit);

// Finds one fixed run of UTF-16 units in many texts. The needle is studied once: three of
// its rarer units, far apart, are probed across a block of text positions at a time, and
// the whole needle is compared only where all agree, so a scan runs near memory speed.
class SubstringSearcher {
  public:
    SubstringSearcher() = default;
    explicit SubstringSearcher(std::u16string needle);
    // A needle with gaps: where `open` is true, any unit is taken, and the caller checks
    // what stands there (a wildcard's). At least one place must be closed.
    SubstringSearcher(std::u16string needle, const std::vector<bool>& open);

    // Offset of the first occurrence starting at or after `from`, or -1.
    qsizetype find(QStringView text, qsizetype from = 0) const;
    // The same over a folded text of either width; a narrow text is scanned as bytes.
    qsizetype find(const FoldedText& text, qsizetype from = 0) const;
    qsizetype findNarrow(const unsigned char* text, qsizetype size, qsizetype from = 0) const;
    qsizetype size() const { return static_cast<qsizetype>(needle_.size()); }
    const std::u16string& needle() const { return needle_; }
    // Whether a text within Latin-1 may hold the needle at all.
    bool fitsNarrow() const { return narrowable_; }
    bool hasGaps() const { return !runs_.empty(); }
    // Hands over the runs of units between the gaps (the whole needle when it has none): a
    // text holding the needle holds each of them.
    template <typename Take>
    void forEachClosedRun(Take take) const {
        if (runs_.empty()) {
            take(QStringView(needle_));
            return;
        }
        for (const auto& [at, length] : runs_) {
            take(QStringView(needle_).mid(at, length));
        }
    }

  private:
    template <typename Unit>
    qsizetype findUnits(const Unit* text, qsizetype size, qsizetype from) const;

    std::u16string needle_;
    std::string narrowNeedle_;  // the needle as bytes; empty when it lies beyond Latin-1
    bool narrowable_ = true;
    qsizetype probeA_ = 0;  // offsets into the needle of the two units probed first
    qsizetype probeB_ = 0;
    qsizetype probeC_ = 0;  // a third, far from both; the same as probeA_ in short needles
    // With gaps: where each closed run starts and how long it is; empty without gaps.
    std::vector<std::pair<qsizetype, qsizetype>> runs_;
};

}  // namespace orlenta::engine
