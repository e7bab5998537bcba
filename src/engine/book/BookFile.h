#pragma once

#include "engine/base/Result.h"
#include "engine/book/BookLoader.h"
#include "engine/oldformat/AccessBook.h"
#include "engine/table/BookTable.h"

#include <QString>

#include <memory>
#include <optional>
#include <variant>

struct sqlite3;

namespace orlenta::engine {

enum class OpenFailure {
    Missing,       // no such file
    Unreadable,    // the file is there but cannot be read
    AccessFormat,  // an old-format (Jet) book, recognised by its first bytes
    NotADatabase,  // neither an SQLite database nor an old-format book
    Locked,        // another program holds the file and would not let go in time
    Corrupt,       // an SQLite file that cannot be read through, or without tblMain
    Cancelled,     // the reader stopped reading an old-format book
};

struct OpenError {
    OpenFailure kind;
    QString message;  // says what is wrong with the file, for the reader
};

// How a book is opened: how it is read, and whom to tell while the rest is arriving.
struct BookOpening {
    LoadOptions load;
    LoadWatch watch;
};

// The book file: an SQLite tavi.mdb opened shared, read-write when the file and its
// folder allow it. tblMain is read once into memory (the first rows at once, the rest behind them);
// only a note is ever written.
class BookFile {
  public:
    // How long to wait for another program that holds the file locked before giving up.
    static constexpr int defaultBusyTimeoutMs = 2000;

    static std::variant<std::unique_ptr<BookFile>, OpenError> open(
        const QString& path, int busyTimeoutMs = defaultBusyTimeoutMs,
        const BookOpening& opening = {});
    // An old-format book, read whole and opened read-only: nothing is ever written to it.
    // A progress that answers false stops the read (OpenFailure::Cancelled).
    static std::variant<std::unique_ptr<BookFile>, OpenError> openOldFormat(
        const QString& path, const ProgressCallback& progress = {});
    ~BookFile();

    QString path() const { return path_; }
    bool isReadOnly() const { return readOnly_; }
    // Why the file was opened read-only, in words for the reader; empty when writable.
    QString readOnlyReason() const { return readOnlyReason_; }
    // Read from an old-format file kept as it is: no note can ever be written to it.
    bool isOldFormat() const { return oldFormat_; }

    const BookTable& table() const { return table_; }
    // Whom to tell while the rest of the book is arriving, for a file opened before its
    // owner was there to be told.
    void setLoadWatch(LoadWatch watch) { table_.setLoadWatch(std::move(watch)); }

    // Writes one section's note in its own committed transaction, through a bound
    // parameter, addressed by the row's own identity. On success the in-memory table
    // follows; on failure nothing changes. Without waiting, a book another program holds
    // locked refuses the note at once.
    enum class LockWait { Wait, DontWait };
    Result<void> writeNote(int row, const std::optional<QString>& note,
                           LockWait wait = LockWait::Wait);
    // The row of the section with this row identity, or -1.
    int rowOfRowId(qint64 rowId) const;
    // The file's state now, after every note written to it: what a place found in it is
    // known by in the next run. Nothing for a book read from the old format.
    std::optional<BookFileState> currentState() const {
        return oldFormat_ ? std::nullopt : currentStateOf(db_);
    }

    // A book opened read-only whose file and folder can now be written is opened again for
    // writing; the rows read at open stay. True when the book is writable afterwards. A book
    // read from the old format stays read-only.
    bool reopenIfWritable();

  private:
    BookFile() = default;
    BookFile(const BookFile&) = delete;
    BookFile& operator=(const BookFile&) = delete;
    QString path_;
    bool readOnly_ = false;
    bool oldFormat_ = false;
    QString readOnlyReason_;
    int busyTimeoutMs_ = defaultBusyTimeoutMs;
    sqlite3* db_ = nullptr;
    BookTable table_;
    // How a row is addressed in an UPDATE: SQLite's row identity, or ID where the table
    // has none but ID is its primary key.
    QByteArray rowKey_;
};

}  // namespace orlenta::engine
