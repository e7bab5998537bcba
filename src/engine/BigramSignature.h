#pragma once

#include "engine/FoldedText.h"

#include <QStringView>

#include <array>
#include <cstdint>

namespace orlenta::engine {

// A 1024-bit summary of the pairs of neighbouring units in a text. A text whose summary
// lacks any bit of a needle's summary cannot contain the needle, so a scan for a rare
// word passes over most sections without reading their text at all.
class BigramSignature {
  public:
    void add(QStringView text) { addUnits(text.utf16(), text.size()); }
    // A narrow text sets the bits its 16-bit form would, so needles match either form.
    void add(const FoldedText& text) {
        if (text.isNarrow()) {
            addUnits(text.narrow(), text.size());
        } else {
            addUnits(text.wide(), text.size());
        }
    }

    bool isEmpty() const {
        for (std::uint64_t word : bits_) {
            if (word != 0) {
                return false;
            }
        }
        return true;
    }

    // Without an early way out, so that it compiles to a few vector steps: most texts a
    // scan asks about are covered, and all their words are read anyway.
    bool covers(const BigramSignature& needle) const {
        std::uint64_t missing = 0;
        for (size_t i = 0; i < bits_.size(); ++i) {
            missing |= needle.bits_[i] & ~bits_[i];
        }
        return missing == 0;
    }

  private:
    template <typename Unit>
    void addUnits(const Unit* data, qsizetype size) {
        for (qsizetype i = 1; i < size; ++i) {
            const unsigned bit = slot(data[i - 1], data[i]);
            bits_[bit / 64] |= std::uint64_t(1) << (bit % 64);
        }
    }

    static unsigned slot(char16_t first, char16_t second) {
        const std::uint32_t pair = (std::uint32_t(first) << 16) | second;
        return (pair * 0x9E3779B1u) >> 22;  // Fibonacci hashing: the top 10 bits
    }

    std::array<std::uint64_t, 16> bits_{};
};

}  // namespace orlenta::engine
