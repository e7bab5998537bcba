#pragma once

#include <QString>

#include <vector>

namespace orlenta::engine {

// The sections whose page the book file holds as something other than a whole number (a
// word, a fraction): they are read as SQLite reads them, and the reader is told which.
struct PagesNotWhole {
    static constexpr int kIdsNamed = 5;
    int count = 0;
    std::vector<qint64> firstIds;  // at most kIdsNamed, in reading order

    void add(qint64 id);
    // Those of the rows read apart that follow these.
    void add(const PagesNotWhole& later);
};

// What the reader is told at open about these sections; empty when there are none.
QString pagesNotWholeNotice(const QString& path, const PagesNotWhole& pages);

}  // namespace orlenta::engine
