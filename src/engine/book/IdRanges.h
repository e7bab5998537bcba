#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace orlenta::engine {

// How the book's ID order is cut into stretches that connections of their own may read at
// once: at whole numbers, so that rows of one ID never fall on both sides of a cut, and
// only where one index (or the table's own order) serves the whole order and every stretch
// alike, so that the rows of one ID come in the same order either way.
struct IdRanges {
    // Where each stretch after the first begins: it holds the IDs from its point up to the
    // next one's (the last, everything from its point on, words and bytes included). The
    // first stretch is the whole order read until an ID reaches the first point: NULL
    // first, then the lower IDs. Empty when the book is not to be cut.
    std::vector<qint64> points;

    // The cuts for `stretches` readers of tblMain on this connection, inside its read
    // transaction; `columns` is the select list.
    static IdRanges of(sqlite3* db, const QByteArray& columns, int stretches);

    // The statement for the whole ID order, which the first stretch reads.
    static QByteArray selectAll(const QByteArray& columns);
    // The statement for stretch `k` (1 or more): its bounds are bound by bind().
    QByteArray select(const QByteArray& columns, size_t k) const;
    bool bind(sqlite3_stmt* statement, size_t k) const;
    // Cuts at `point` too where a later stretch would hold both sides of it; the stretch
    // that then begins at `point`, or 1 when it comes no later than the first cut (the
    // first stretch must then be told apart where it reaches the point). Nothing when the
    // book is not cut, or the point lies beyond the whole numbers a double holds.
    std::optional<size_t> cutAt(qint64 point);
    // Whether the row's ID (its `column`) sorts before `point`, as ORDER BY ID puts it.
    static bool isBefore(sqlite3_stmt* statement, int column, qint64 point);
};

}  // namespace orlenta::engine
