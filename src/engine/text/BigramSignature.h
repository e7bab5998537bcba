#pragma once

#include "engine/text/FoldedText.h"

#include <QStringView>

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

    bool covers(const BigramSignature& needle) const {
        for (size_t i = 0; i < bits_.size(); ++i) {
            if ((bits_[i] & needle.bits_[i]) != needle.bits_[i]) {
                return false;
            }
        }
        return true;
    }

    // A needle's words that have bits set, gathered once: a scan that tests many texts
    // against one needle then reads only those few words of each.
    struct Words {
        std::array<std::uint8_t, 16> index{};
        std::array<std::uint64_t, 16> bits{};
        int count = 0;
    };
    Words words() const {
        Words words;
        for (size_t i = 0; i < bits_.size(); ++i) {
            if (bits_[i] != 0) {
                words.index[static_cast<size_t>(words.count)] = static_cast<std::uint8_t>(i);
                words.bits[static_cast<size_t>(words.count)] = bits_[i];
                ++words.count;
            }
        }
        return words;
    }
    bool covers(const Words& needle) const {
        for (int k = 0; k < needle.count; ++k) {
            const auto at = static_cast<size_t>(k);
            if ((bits_[needle.index[at]] & needle.bits[at]) != needle.bits[at]) {
                return false;
            }
        }
        return true;
    }

  private:
    template <typename Unit>
    void addUnits(const Unit* data, qsizetype size) {
        if (size < kMarkedFrom) {
            for (qsizetype i = 1; i < size; ++i) {
                const unsigned bit = slot(data[i - 1], data[i]);
                bits_[bit / 64] |= std::uint64_t(1) << (bit % 64);
            }
            return;
        }
        // A long text marks a byte a slot, then packs them: plain stores instead of a chain
        // of read-modify-writes on the same few words.
        alignas(16) std::array<unsigned char, 1024> marks{};
        for (qsizetype i = 1; i < size; ++i) {
            marks[slot(data[i - 1], data[i])] = 0x80;
        }
        for (size_t word = 0; word < bits_.size(); ++word) {
            std::uint64_t packed = 0;
            for (size_t part = 0; part < 4; ++part) {
                packed |= std::uint64_t(lanesOf(&marks[word * 64 + part * 16])) << (part * 16);
            }
            bits_[word] |= packed;
        }
    }

    // The top bit of each of sixteen bytes, as one bit each.
    static unsigned lanesOf(const unsigned char* bytes) {
#if defined(__SSE2__)
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(bytes))));
#else
        unsigned lanes = 0;
        for (unsigned i = 0; i < 16; ++i) {
            lanes |= unsigned(bytes[i] >> 7) << i;
        }
        return lanes;
#endif
    }
    static constexpr qsizetype kMarkedFrom = 256;

    static unsigned slot(char16_t first, char16_t second) {
        const std::uint32_t pair = (std::uint32_t(first) << 16) | second;
        return (pair * 0x9E3779B1u) >> 22;  // Fibonacci hashing: the top 10 bits
    }

    std::array<std::uint64_t, 16> bits_{};
};

}  // namespace orlenta::engine
