#pragma once

// What the loader's reading threads share: one reading's state, and how a failure is told.
#include "engine/book/BookLoader.h"
#include "engine/book/RowFolder.h"
#include "engine/text/CompactFold.h"

#include <sqlite3.h>

#include <algorithm>

namespace orlenta::engine {

// A book opened at a section and read from its start: the rows before the section must be
// as many as the place its first page was handed over at, checked where the reading
// reaches the section's first row (or the stretch that begins at it).
struct BookLoader::PlaceToCheck {
    qint64 from = 0;       // the section's ID
    size_t row = 0;        // its place, as handed over
    size_t stretch = 0;    // the stretch that begins at `from`, or 1
    bool added = false;    // the cut there is one more than the readers'
    bool held = false;     // the rows before it were as many
    bool wrong = false;    // they were not: reading stopped there
    PagesNotWhole before;  // those of the rows before it, once held

    // Whether `rows` rows before the section, of whose pages `pages` are not whole, hold.
    bool holdsAt(size_t rows, const PagesNotWhole& pages) {
        held = rows == row;
        wrong = !held;
        before = pages;
        return held;
    }
    // The pages not whole as one connection reading the section's rows first tells them:
    // those of the rows handed over, then those before them, then the rest. `read` are
    // those of the book read in order, the first page's rows among them.
    PagesNotWhole inReadingOrder(const PagesNotWhole& window, const PagesNotWhole& read) const {
        PagesNotWhole pages = window;
        if (!held) {
            pages.add(read);
            return pages;
        }
        pages.add(before);
        for (auto i = static_cast<size_t>(before.count + window.count); i < read.firstIds.size();
             ++i) {
            pages.add(read.firstIds[i]);
        }
        pages.count = std::max(read.count, window.count + before.count);
        return pages;
    }
};

// What one reading of the book shares between its steps.
struct BookLoader::Reading {
    sqlite3* db = nullptr;
    QByteArray columns;  // the select list: the row's own identity, then the fields
    BodyArenas arenas;
    BodyScratch scratch;
    std::vector<Passed> batch;  // whole rows, not yet passed on to the folder
    RowFolder* folder = nullptr;
    LoadedBook* book = nullptr;               // what the rows are read into
    const std::atomic<bool>* stop = nullptr;  // besides the loader's cancel
    bool handedOver = false;
    bool reachedPoint = false;      // readRows stopped at its `before`
    PlaceToCheck* check = nullptr;  // checked as the first connection reads

    void passOn() {
        for (const Passed& row : batch) {
            folder->addFolded(row.section, row.body);
        }
        batch.clear();
    }
};

inline ReadFailure failureOf(int code, sqlite3* db) {
    return ReadFailure{code, QString::fromUtf8(sqlite3_errmsg(db))};
}

// Not the rows a section's place was told for: the places handed out would not hold.
inline ReadFailure misplacedRows() {
    return ReadFailure{SQLITE_CORRUPT, QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT))};
}

}  // namespace orlenta::engine
