#pragma once

#include <QString>

#include <vector>

struct sqlite3_stmt;

namespace orlenta::engine {

// The sections whose page the book file holds as something other than a whole number (a
// word, a fraction): they are read as SQLite reads them, and the reader is told which.
struct PagesNotWhole {
    static constexpr int kIdsNamed = 5;
    int count = 0;
    std::vector<qint64> firstIds;  // at most kIdsNamed, in reading order

    void add(qint64 id);
};

// Whether the column of the row the statement stands on is NULL or a whole number, in
// whatever form the file keeps it: an integer, a real without a fraction, or text that
// reads as an integer.
bool isNullOrWholeNumber(sqlite3_stmt* statement, int column);

// What the reader is told at open about these sections; empty when there are none.
QString pagesNotWholeNotice(const QString& path, const PagesNotWhole& pages);

}  // namespace orlenta::engine
