#include "engine/TextArena.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace orlenta::engine {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;
// Below this a block gains little from huge pages and would waste most of one.
constexpr size_t kHugeThreshold = 2 * kHugePage;

}  // namespace

TextArena::TextArena(qsizetype units) : units_(units) {
    size_t bytes = static_cast<size_t>(units) * sizeof(char16_t);
    if (bytes == 0) {
        bytes = sizeof(char16_t);
    }
    void* block = nullptr;
    if (bytes >= kHugeThreshold) {
        bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        block = std::aligned_alloc(kHugePage, bytes);
#ifdef MADV_HUGEPAGE
        if (block) {
            madvise(block, bytes, MADV_HUGEPAGE);  // only advice: failure changes nothing
        }
#endif
    } else {
        block = std::malloc(bytes);
    }
    if (!block) {
        throw std::bad_alloc();
    }
    data_ = static_cast<char16_t*>(block);
}

TextArena::~TextArena() {
    std::free(data_);
}

}  // namespace orlenta::engine
