#pragma once

#include <optional>

namespace orlenta::core {
class AppCore;
}
namespace orlenta::engine {
class RecordSet;
}

namespace orlenta::reader {

// The printed book's pages, and how far a search goes past a page on which no section begins.
inline constexpr int kFirstBookPage = 3;
inline constexpr int kLastBookPage = 206;
inline constexpr int kFurtherPages = 10;

// Makes the first section that begins on this book page current; true when there is one.
// Meant to run while SeekingPage is set, so that a miss is silent and moves nothing.
bool FindFirstOnPage(core::AppCore& core, engine::RecordSet& records, int page);

// The same without waiting (core::FindFirstAtHand): nothing when only the rest of the book
// can tell, and then nothing has moved. A miss is told only once the whole book is in.
std::optional<bool> FindFirstOnPageAtHand(core::AppCore& core, engine::RecordSet& records,
                                          int page);

// After a miss on this page: the following pages, nearest first, until one has a section.
bool FindFirstOnFollowingPages(core::AppCore& core, engine::RecordSet& records, int page);

}  // namespace orlenta::reader
