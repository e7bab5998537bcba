#include "engine/text/TextArena.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace orlenta::engine {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;
// Small books fit in one modest block; large ones grow by huge-page-sized blocks.
constexpr size_t kFirstBlock = size_t(64) << 10;
constexpr size_t kLargeBlock = 4 * kHugePage;

void* takeBlock(size_t bytes) {
    void* block = nullptr;
    if (bytes >= kHugePage) {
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
    return block;
}

}  // namespace

void* TextArena::allocate(size_t bytes) {
    const bool padded = (bytes & 1) != 0;
    bytes = (bytes + 1) & ~size_t(1);  // keeps every text aligned for 16-bit units
    if (bytes > left_) {
        size_t size = blocks_.empty() ? kFirstBlock : kLargeBlock;
        if (reserved_ >= kLargeBlock && size < kLargeBlock) {
            size = kLargeBlock;
        }
        if (size < bytes) {
            size = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        }
        if (size >= kHugePage) {
            size = (size + kHugePage - 1) / kHugePage * kHugePage;
        }
        next_ = static_cast<char*>(takeBlock(size));
        blocks_.push_back(next_);
        left_ = size;
        reserved_ += size;
    }
    void* taken = next_;
    if (padded) {
        next_[bytes - 1] = 0;  // scans read across it from one text to the next
    }
    next_ += bytes;
    left_ -= bytes;
    return taken;
}

void TextArena::giveBack(void* taken, size_t bytes) {
    bytes = (bytes + 1) & ~size_t(1);
    if (static_cast<char*>(taken) + bytes == next_) {
        next_ = static_cast<char*>(taken);
        left_ += bytes;
    }
}

void TextArena::shrink(void* taken, size_t bytes, size_t kept) {
    giveBack(taken, bytes);
    if (next_ == taken) {
        allocate(kept);  // the same place: it was free a moment ago
    }
}

void TextArena::adopt(TextArena& other) {
    blocks_.insert(blocks_.end(), other.blocks_.begin(), other.blocks_.end());
    reserved_ += other.reserved_;
    other.blocks_.clear();
    other.next_ = nullptr;
    other.left_ = 0;
    other.reserved_ = 0;
}

TextArena::~TextArena() {
    for (void* block : blocks_) {
        std::free(block);
    }
}

}  // namespace orlenta::engine
