#pragma once

// What the loader's reading threads share: one reading's state, and how a failure is told.
#include "engine/book/BookLoader.h"
#include "engine/book/RowFolder.h"
#include "engine/text/CompactFold.h"

#include <sqlite3.h>

namespace orlenta::engine {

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
    bool reachedPoint = false;  // readRows stopped at its `before`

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

}  // namespace orlenta::engine
