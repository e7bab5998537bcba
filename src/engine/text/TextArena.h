#pragma once

#include <cstddef>
#include <vector>

namespace orlenta::engine {

// Storage for many texts that live and die together, handed out in large blocks that
// never move. Large blocks sit on huge pages where the system offers them: a scan over
// a whole column then streams at memory speed instead of stalling on page-table walks.
class TextArena {
  public:
    TextArena() = default;
    ~TextArena();
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    // Room for `bytes` bytes, aligned for 16-bit units, valid as long as the arena. Texts
    // taken one after another lie side by side, an odd one followed by one zero byte.
    void* allocate(size_t bytes);
    // Undoes the latest allocate, which returned `taken` for `bytes`.
    void giveBack(void* taken, size_t bytes);
    // Keeps only the first `kept` bytes of the latest allocate.
    void shrink(void* taken, size_t bytes, size_t kept);
    // Takes over every block of `other`, which is left empty: texts stored apart, on
    // another thread say, then live as long as this arena.
    void adopt(TextArena& other);
    // Bytes taken from the system so far.
    size_t reserved() const { return reserved_; }

  private:
    std::vector<void*> blocks_;
    char* next_ = nullptr;
    size_t left_ = 0;
    size_t reserved_ = 0;
};

}  // namespace orlenta::engine
