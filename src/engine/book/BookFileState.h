#pragma once

#include <QtGlobal>

#include <cstddef>
#include <optional>

struct sqlite3;

namespace orlenta::engine {

// What tells one state of a book file from every other without reading its rows: its size,
// when it was last written, and the change counter SQLite raises on every write. A place
// worked out in one state holds in the next run as long as the state is the same.
struct BookFileState {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint32 changeCounter = 0;

    friend bool operator==(const BookFileState&, const BookFileState&) = default;
};

// The state of the file behind the connection, read through SQLite's own handle so that no
// other descriptor of the file is opened and closed (which would drop the locks SQLite
// holds). Call it inside a transaction (after BEGIN): it takes the shared lock, so the state
// read is the state of every row the transaction reads. Nothing for a book in write-ahead-log mode,
// whose counter is not kept, or when the file cannot tell.
std::optional<BookFileState> stateInReadTransaction(sqlite3* db);

// The same for a connection outside any transaction: a read transaction of its own is begun
// and ended around the reading.
std::optional<BookFileState> currentStateOf(sqlite3* db);

// Where a section was found the last time the book was read: its row in the book as read in
// that state. Trusted only while the file is in that state still.
struct KnownPlace {
    qint64 section = 0;
    size_t row = 0;
    BookFileState state;
};

}  // namespace orlenta::engine
