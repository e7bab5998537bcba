#pragma once

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <vector>

namespace orlenta::engine {

// A stretch of the text to be scanned, indexed by byte value: how often a few bytes at
// given distances stand together in it, asked of the places of the rarest of them only.
// Lets a scan choose what to probe by the text itself rather than by English letters alone.
class ByteSample {
  public:
    // As much as is worth studying for a scan of many rows.
    static constexpr qsizetype kFull = 8192;

    ByteSample() = default;
    ByteSample(const unsigned char* text, qsizetype size) : text_(text), size_(size) {
        for (qsizetype i = 0; i < size; ++i) {
            ++begin_[text[i] + 1u];
        }
        for (size_t value = 1; value < begin_.size(); ++value) {
            begin_[value] += begin_[value - 1];
        }
        places_.resize(static_cast<size_t>(size));
        std::array<std::uint32_t, 256> next{};
        for (size_t value = 0; value < next.size(); ++value) {
            next[value] = begin_[value];
        }
        for (qsizetype i = 0; i < size; ++i) {
            places_[next[text[i]]++] = static_cast<std::uint32_t>(i);
        }
    }

    bool isEmpty() const { return size_ == 0; }
    bool isFull() const { return size_ >= kFull; }

    // The places p of the sample where bytes[j] stands at p + offsets[j] for each j < count,
    // counted up to `enough`.
    int together(const unsigned char* bytes, const qsizetype* offsets, int count,
                 int enough = 1 << 30) const {
        int rarest = 0;
        for (int j = 1; j < count; ++j) {
            if (frequency(bytes[j]) < frequency(bytes[rarest])) {
                rarest = j;
            }
        }
        const qsizetype last = offsets[count - 1];
        int found = 0;
        for (std::uint32_t k = begin_[bytes[rarest]];
             k < begin_[bytes[rarest] + 1u] && found < enough; ++k) {
            const qsizetype p = places_[k] - offsets[rarest];
            if (p < 0 || p + last >= size_) {
                continue;
            }
            bool all = true;
            for (int j = 0; j < count && all; ++j) {
                all = text_[p + offsets[j]] == bytes[j];
            }
            found += all ? 1 : 0;
        }
        return found;
    }

  private:
    std::uint32_t frequency(unsigned char byte) const { return begin_[byte + 1u] - begin_[byte]; }

    const unsigned char* text_ = nullptr;
    qsizetype size_ = 0;
    std::array<std::uint32_t, 257> begin_{};  // where each byte value's places begin
    std::vector<std::uint32_t> places_;
};

}  // namespace orlenta::engine
