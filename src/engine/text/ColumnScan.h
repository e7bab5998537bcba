#pragma once

#include "engine/text/FoldedColumn.h"
#include "engine/text/SubstringSearch.h"

#include <QtGlobal>

#include <cstddef>
#include <functional>

namespace orlenta::engine {

// Where a scan over a column found the needle: the row and the offset in its text.
struct ColumnHit {
    qsizetype row = -1;
    qsizetype offset = -1;
    bool found() const { return row >= 0; }
};

// The first occurrence of the needle lying wholly within the text of one of the rows
// [first, end), at or after `from` in the first of them. Rows stored side by side in the
// arena are scanned as one stretch, so that a book of short sections scans as fast as one
// long text; rows whose pair signature lacks the needle's pairs are passed over unread.
// The needle must not be empty.
ColumnHit findInColumn(const FoldedColumn& column, const SubstringSearcher& needle, size_t first,
                       size_t end, qsizetype from = 0);
// Every row of [first, end) whose text holds the needle wholly, handed to `take` in order:
// one scan down the column, going on after a hit from the end of its row, rather than a
// scan set up afresh for each hit. The needle must not be empty.
void forEachRowContaining(const FoldedColumn& column, const SubstringSearcher& needle, size_t first,
                          size_t end, const std::function<void(size_t row)>& take);

}  // namespace orlenta::engine
