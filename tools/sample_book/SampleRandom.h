#pragma once

#include <cstdint>
#include <span>

namespace orlenta::tools {

// splitmix64: tiny, fast and fully determined by its seed, so the same book comes out
// on every machine and every run.
class SampleRandom {
  public:
    explicit SampleRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound); bound must be positive. The modulo bias is far below
    // anything a sample book could show.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

    // Uniform in [low, high].
    int between(int low, int high) { return low + below(high - low + 1); }

    bool percent(int chance) { return below(100) < chance; }

    template <typename T>
    const T& pick(std::span<const T> items) {
        return items[static_cast<size_t>(below(static_cast<int>(items.size())))];
    }

  private:
    std::uint64_t state_;
};

}  // namespace orlenta::tools
