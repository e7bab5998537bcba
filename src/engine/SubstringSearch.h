#pragma once

#include <QStringView>

#include <string>

namespace orlenta::engine {

// Finds one fixed run of UTF-16 units in many texts. The needle is studied once: two
// of its rarer units are probed across 8 or 16 text positions at a time, and the whole
// needle is compared only where both agree, so a scan runs near memory speed.
class SubstringSearcher {
  public:
    SubstringSearcher() = default;
    explicit SubstringSearcher(std::u16string needle);

    // Offset of the first occurrence starting at or after `from`, or -1.
    qsizetype find(QStringView text, qsizetype from = 0) const;
    qsizetype size() const { return static_cast<qsizetype>(needle_.size()); }
    const std::u16string& needle() const { return needle_; }

  private:
    std::u16string needle_;
    qsizetype probeA_ = 0;  // offsets into the needle of the two units probed first
    qsizetype probeB_ = 0;
};

}  // namespace orlenta::engine
