#pragma once

#include "engine/text/FoldedColumn.h"
#include "engine/text/SubstringSearch.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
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

// What a hit of a needle that stands for only part of what is looked for (a pattern's
// letters, say, without its wildcards) says about its row once checked: the row matches, or
// the scan goes on at the next hit, or in the next row.
enum class HitCheck : std::uint8_t { Match, NextHit, NextRow };
using CheckHit = std::function<HitCheck(const FoldedText& text, qsizetype offset)>;
// The first hit in rows [first, end) that `check` confirms, as findInColumn; the needle may
// have gaps and must not be empty.
ColumnHit findInColumn(const FoldedColumn& column, const SubstringSearcher& needle, size_t first,
                       size_t end, const CheckHit& check);
// Every row of [first, end) in which `check` confirms a hit, handed to `take` in order.
void forEachRowMatching(const FoldedColumn& column, const SubstringSearcher& needle, size_t first,
                        size_t end, const CheckHit& check,
                        const std::function<void(size_t row)>& take);

}  // namespace orlenta::engine
