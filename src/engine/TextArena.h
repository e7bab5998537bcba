#pragma once

#include <QtGlobal>

#include <cstddef>
#include <memory>

namespace orlenta::engine {

// One block of UTF-16 units for many texts that live and die together. Large blocks
// sit on huge pages where the system offers them: a scan over a whole column then
// streams at memory speed instead of stalling on page-table walks.
class TextArena {
  public:
    explicit TextArena(qsizetype units);
    ~TextArena();
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    char16_t* data() { return data_; }
    qsizetype size() const { return units_; }

  private:
    char16_t* data_ = nullptr;
    qsizetype units_ = 0;
};

}  // namespace orlenta::engine
