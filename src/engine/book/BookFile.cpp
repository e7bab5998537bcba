/*
 * Opens a book file, decides whether it may be written, and saves notes into it. Opening runs from
 * a look at the raw bytes through the SQLite connection and a check of the main table to a loader
 * that supplies the first rows and then belongs to the table. The row key found by the table check
 * is shared by the loader and by note updates, so a row id held in memory names the same row in
 * the file. Writing a note waits for loading to finish, and memory changes only after the file
 * has.
 */
#include "engine/book/BookFile.h"

#include "engine/book/BookLoader.h"
#include "engine/book/BookSchema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orlenta::engine {

using schema::checkMainTable;
using schema::failure;
using schema::MainTableShape;
using schema::readFailure;
using schema::Statement;
using schema::unsafeToWrite;

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Takes the errno value as an argument, so the caller must hand it over before another system call
// replaces it.
OpenError unreadable(const QString& path, int error) {
    if (error == EACCES || error == EPERM) {
        return failure(OpenFailure::Unreadable,
                       QCoreApplication::translate(
                           "BookFile", "The book file %1 cannot be read: permission was denied."),
                       path);
    }
    return OpenError{OpenFailure::Unreadable,
                     QCoreApplication::translate("BookFile", "The book file %1 cannot be read: %2.")
                         .arg(path, systemReason(error))};
}

// Looks at the file before SQLite does: SQLite would take an empty file for a new database
// and would report an old-format book only as "not a database".
std::optional<OpenError> checkBookFile(const QString& path, bool* writeAheadLog) {
    // The C calls below stop at a NUL, so a path holding one would name a different, shorter file.
    if (path.isEmpty() || path.contains(QChar(u'\0'))) {
        return failure(
            OpenFailure::Missing,
            QCoreApplication::translate("BookFile", "The book file %1 could not be found."), path);
    }
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        // Only these two mean that nothing is there; other errors, such as a folder that may not
        // be searched, are reported as unreadable.
        if (errno == ENOENT || errno == ENOTDIR) {
            return failure(
                OpenFailure::Missing,
                QCoreApplication::translate("BookFile", "The book file %1 could not be found."),
                path);
        }
        return unreadable(path, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return failure(OpenFailure::Missing,
                       QCoreApplication::translate("BookFile", "%1 is a folder, not a book file."),
                       path);
    }
    // Refused before open(), which would block on a named pipe that has no writer.
    if (!S_ISREG(info.st_mode)) {
        return failure(OpenFailure::NotADatabase,
                       QCoreApplication::translate("BookFile", "%1 is not a book file."), path);
    }

    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return unreadable(path, errno);
    }
    // Twenty bytes cover all the checks below: the Access marks fill bytes 4 to 18, the SQLite
    // mark bytes 0 to 15, and the two version bytes are 18 and 19.
    char head[20] = {};
    ssize_t got = 0;
    // read() may return less than asked or be interrupted by a signal, so it is repeated until the
    // buffer is full or the file ends; a short file leaves got below 20.
    while (got < static_cast<ssize_t>(sizeof head)) {
        const ssize_t n = ::read(fd, head + got, sizeof head - static_cast<size_t>(got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Saved first because close() may change errno.
            const int error = errno;
            ::close(fd);
            return unreadable(path, error);
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    ::close(fd);

    if (got == 0) {
        return failure(
            OpenFailure::NotADatabase,
            QCoreApplication::translate("BookFile", "%1 is empty, so it is not a book file."),
            path);
    }
    static constexpr char jetMark[] = "Standard Jet DB";
    static constexpr char aceMark[] = "Standard ACE DB";
    if (got >= 4 + 15 &&
        (std::memcmp(head + 4, jetMark, 15) == 0 || std::memcmp(head + 4, aceMark, 15) == 0)) {
        return failure(
            OpenFailure::AccessFormat,
            QCoreApplication::translate("BookFile", "%1 is a book in the old Access format."),
            path);
    }
    static constexpr char sqliteMark[] = "SQLite format 3";  // 16 bytes with its NUL
    if (got < 16 || std::memcmp(head, sqliteMark, 16) != 0) {
        return failure(
            OpenFailure::NotADatabase,
            QCoreApplication::translate("BookFile",
                                        "%1 is not a book file: it is no database that Orlenta "
                                        "can read."),
            path);
    }
    // The file format's read and write versions are 2 in write-ahead-log mode.
    *writeAheadLog = got >= 20 && head[18] == 2 && head[19] == 2;
    return std::nullopt;
}

// A book that could be read only in part: the reader keeps what was read and is told.
QString partlyRead(const QString& path, const ReadFailure& failure, int rowsRead) {
    return readFailure(path, failure.code, failure.message).message +
           QCoreApplication::translate("BookFile", " Only its first %1 sections could be read.")
               .arg(rowsRead);
}

// Serves for the file and for its folder alike; in a folder, write permission is what allows files
// to be created.
bool isWritable(const QByteArray& nativePath) {
    return ::access(nativePath.constData(), W_OK) == 0;
}

QString noteWriteFailure(int code, sqlite3* db) {
    // The low byte is the primary code: SQLITE_READONLY_DBMOVED, 1032, becomes 8, SQLITE_READONLY.
    // In the default case the text comes from the connection's latest error, so callers build the
    // message before they roll back.
    switch (code & 0xff) {
        case SQLITE_READONLY:
            return QCoreApplication::translate(
                "BookFile", "The book file is read-only, so the note could not be saved.");
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return QCoreApplication::translate(
                "BookFile",
                "The book file is in use by another program, so the note "
                "could not be saved. Try again in a moment.");
        case SQLITE_FULL:
            return QCoreApplication::translate("BookFile",
                                               "The disk is full, so the note could not be saved.");
        default:
            return QCoreApplication::translate("BookFile", "The note could not be saved: %1.")
                .arg(QString::fromUtf8(sqlite3_errmsg(db)));
    }
}

// Used by open() and reopenIfWritable() alike, so a connection swapped in later has the same
// settings as the first.
void configureConnection(sqlite3* db, int busyTimeoutMs) {
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // The file comes from outside: let nothing in its schema run with more trust than it needs.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

QString onlyReadable(const QString& path) {
    return QCoreApplication::translate(
               "BookFile", "The book file %1 can only be read: your notes cannot be saved.")
        .arg(path);
}

OpenError writeAheadLogInReadOnlyFolder(const QString& path) {
    return failure(
        OpenFailure::Unreadable,
        QCoreApplication::translate("BookFile",
                                    "The book file %1 keeps a write-ahead log, which must be "
                                    "written beside the file even to read it, and its folder "
                                    "cannot be written to. Allow writing into that folder, or "
                                    "move the book to one you can write to."),
        path);
}

}  // namespace

std::variant<std::unique_ptr<BookFile>, OpenError> BookFile::open(const QString& path,
                                                                  int busyTimeoutMs,
                                                                  const BookOpening& opening) {
    bool writeAheadLog = false;
    if (auto problem = checkBookFile(path, &writeAheadLog)) {
        return *problem;
    }

    const QFileInfo info(path);
    // An absolute name never starts with "file:", so SQLite cannot take it for a URI.
    const QByteArray nativePath = QFile::encodeName(info.absoluteFilePath());
    std::unique_ptr<BookFile> book(new BookFile());
    book->path_ = path;
    const bool folderWritable = isWritable(QFile::encodeName(info.absolutePath()));
    // SQLite keeps its journal beside the file, so the folder must be writable as well.
    if (!isWritable(nativePath)) {
        book->readOnly_ = true;
        book->readOnlyReason_ = onlyReadable(path);
    } else if (!folderWritable) {
        book->readOnly_ = true;
        book->readOnlyReason_ =
            QCoreApplication::translate("BookFile",
                                        "The folder of the book file %1 cannot be written to, so "
                                        "the book can only be read: your notes cannot be saved.")
                .arg(path);
    }

    // SQLITE_OPEN_CREATE is left out of both, so a file that vanished since the check gives an
    // error, not a new empty database.
    const int flags = book->readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int opened = sqlite3_open_v2(nativePath.constData(), &book->db_, flags, nullptr);
    // The message is built while db_ is still open; the unique_ptr then destroys the book, whose
    // destructor closes the handle.
    if (opened != SQLITE_OK) {
        return readFailure(path, opened, book->db_);
    }
    book->busyTimeoutMs_ = busyTimeoutMs;
    configureConnection(book->db_, busyTimeoutMs);

    MainTableShape shape;
    if (auto problem = checkMainTable(book->db_, path, &shape)) {
        // Reading in this mode needs a shared-memory file beside the book, and SQLite's own error
        // would not tell the reader that the folder is the obstacle. A locked book keeps its own
        // message, since waiting may help there.
        if (writeAheadLog && !folderWritable && problem->kind != OpenFailure::Locked) {
            return writeAheadLogInReadOnlyFolder(path);
        }
        return *problem;
    }
    book->rowKey_ = shape.rowKey;
    LoadOptions load = opening.load;
    // Overrides whatever key the caller's options held, so that the loader uses the same key as
    // writeNote().
    load.rowKey = shape.rowKey;
    // The callback captures path by value, so it does not depend on the caller's string if it runs
    // after open() has returned.
    auto loader = std::make_unique<BookLoader>(nativePath, busyTimeoutMs, std::move(load),
                                               [path](const ReadFailure& failure, int rowsRead) {
                                                   return partlyRead(path, failure, rowsRead);
                                               });
    BookLoader::FirstRows first = loader->waitForFirstRows();
    if (first.failure) {
        if (writeAheadLog && !folderWritable) {
            return writeAheadLogInReadOnlyFolder(path);
        }
        return readFailure(path, first.failure->code, first.failure->message);
    }
    // Fewer rows than asked for, counted from row 0, means the book ended there: 37 rows with
    // firstRows at 200 is a whole book, while exactly 200 leaves it open whether more follow. The
    // limit is read from opening.load because load has been moved from.
    const bool whole = first.place.firstRow == 0 &&
                       first.rows.size() < static_cast<size_t>(opening.load.firstRows);
    book->table_ = BookTable(std::move(first.rows), std::move(loader), LoadWatch{}, first.place);
    if (whole) {
        book->table_.complete();  // a short book is all in already: nothing need wait later
    }
    // Set last, so the table has its rows, and a short book is complete, before the caller's watch
    // is attached.
    book->table_.setLoadWatch(opening.watch);

    // SQLite may open a file read-only although read-write was asked for, so its own answer is
    // checked besides the permissions.
    if (!book->readOnly_ && sqlite3_db_readonly(book->db_, "main") == 1) {
        book->readOnly_ = true;
        book->readOnlyReason_ = onlyReadable(path);
    }
    // Comes last so that its reason replaces one about permissions: changing those would not make
    // such a book writable.
    if (const QString unsafe = unsafeToWrite(shape, path); !unsafe.isEmpty()) {
        book->readOnly_ = true;
        book->readOnlyReason_ = unsafe;
    }
    return book;
}

int BookFile::rowOfRowId(qint64 rowId) const {
    // All rows must be in before the search, or a row not yet loaded would be reported as -1. If
    // an id occurred twice, the first row would be returned.
    table_.complete();
    for (int row = 0; row < table_.size(); ++row) {
        if (table_.at(row).rowId == rowId) {
            return row;
        }
    }
    return -1;
}

// Also releases the handle that a failed open may leave behind.
BookFile::~BookFile() {
    sqlite3_close_v2(db_);
}

// Returns true if the book can be written, whether already or from now on. The new connection must
// pass every check before it replaces db_; on each false return the old one stays in use and the
// book remains read-only.
bool BookFile::reopenIfWritable() {
    if (!readOnly_) {
        return true;
    }
    if (oldFormat_) {
        return false;  // never written
    }
    const QFileInfo info(path_);
    const QByteArray nativePath = QFile::encodeName(info.absoluteFilePath());
    if (!isWritable(nativePath) || !isWritable(QFile::encodeName(info.absolutePath()))) {
        return false;
    }
    sqlite3* writable = nullptr;
    if (sqlite3_open_v2(nativePath.constData(), &writable, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK ||
        sqlite3_db_readonly(writable, "main") != 0) {
        // The handle may be set even when opening failed; if it is null, closing does nothing.
        sqlite3_close_v2(writable);
        return false;
    }
    configureConnection(writable, busyTimeoutMs_);
    // A book kept read-only for what it holds (triggers, a view, rows that cannot be told
    // apart) stays so, whatever its permissions now; the schema is read again in case it
    // changed since the book was opened.
    MainTableShape shape;
    // The order matters: unsafeToWrite() looks at the shape that checkMainTable() has just filled.
    // A changed row key also refuses the swap, because the ids in the table were read under the
    // old key and could name other rows under the new one.
    if (checkMainTable(writable, path_, &shape) || !unsafeToWrite(shape, path_).isEmpty() ||
        shape.rowKey != rowKey_) {
        sqlite3_close_v2(writable);
        return false;
    }
    sqlite3_close_v2(db_);
    db_ = writable;
    readOnly_ = false;
    readOnlyReason_.clear();
    return true;
}

// Saves one note in a transaction of its own; nullopt clears it. Each failure after BEGIN rolls
// back and returns a message, leaving the table in memory as it was.
Result<void> BookFile::writeNote(int row, const std::optional<QString>& note, LockWait wait) {
    table_.complete();  // no note is written while the worker still reads the book
    if (row < 0 || row >= table_.size()) {
        return Error{QCoreApplication::translate(
            "BookFile", "There is no such section, so the note could not be saved.")};
    }
    if (readOnly_) {
        return Error{QCoreApplication::translate(
            "BookFile", "The book file is read-only, so the note could not be saved.")};
    }
    if (wait == LockWait::DontWait) {
        // With a timeout of 0 a locked book gives SQLITE_BUSY at once.
        sqlite3_busy_timeout(db_, 0);
    }
    // Restores the usual timeout on every return below, so one call with DontWait does not make
    // later ones impatient.
    const auto waitAgain = qScopeGuard([this] { sqlite3_busy_timeout(db_, busyTimeoutMs_); });

    // SQLite ends the transaction by itself after some errors, and a failed BEGIN never starts
    // one. Autocommit is 0 only while a transaction is open, so ROLLBACK is sent only then.
    const auto rollBack = [this] {
        if (sqlite3_get_autocommit(db_) == 0) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    };

    // IMMEDIATE takes the write lock now, so another writer is noticed here and not halfway
    // through at the UPDATE.
    if (const int begun = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        begun != SQLITE_OK) {
        const QString message = noteWriteFailure(begun, db_);
        rollBack();
        return Error{message};
    }

    int changed = 0;
    {
        // A column name cannot be bound as a parameter, so the key goes into the SQL text, while
        // note and id are bound.
        const QByteArray sql = "UPDATE tblMain SET note = ?1 WHERE " + rowKey_ + " = ?2";
        Statement update(db_, sql.constData());
        int code = update.prepared();
        if (code == SQLITE_OK) {
            if (note) {
                const QByteArray text = note->toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes; text is destroyed at the end of
                // this branch, before the statement runs.
                code = sqlite3_bind_text(update.get(), 1, text.constData(),
                                         static_cast<int>(text.size()), SQLITE_TRANSIENT);
            } else {
                code = sqlite3_bind_null(update.get(), 1);
            }
        }
        if (code == SQLITE_OK) {
            code = sqlite3_bind_int64(update.get(), 2, table_.at(row).rowId);
        }
        if (code == SQLITE_OK) {
            code = sqlite3_step(update.get());
            // An UPDATE that succeeds ends with SQLITE_DONE, mapped to SQLITE_OK here so that the
            // one check below covers preparing, binding and stepping.
            code = code == SQLITE_DONE ? SQLITE_OK : code;
        }
        if (code != SQLITE_OK) {
            const QString message = noteWriteFailure(code, db_);
            rollBack();
            return Error{message};
        }
        changed = sqlite3_changes(db_);
    }
    // Only a change of exactly one row may be committed: 0 means the id is gone from the file, 2
    // or more that several rows share it. The rollback takes back whatever the UPDATE did.
    if (changed != 1) {
        rollBack();
        return Error{
            changed == 0
                ? QCoreApplication::translate("BookFile",
                                              "This section is no longer in the book file (another "
                                              "program may have removed it), so the note could not "
                                              "be saved.")
                : QCoreApplication::translate("BookFile",
                                              "The book file holds more than one section of this "
                                              "kind, so the note was not saved, lest it land on "
                                              "another section too.")};
    }

    // COMMIT can fail as well, for instance while another program is still reading, and may leave
    // the transaction open, hence the rollback.
    if (const int committed = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        committed != SQLITE_OK) {
        const QString message = noteWriteFailure(committed, db_);
        rollBack();
        return Error{message};
    }
    // Done only after the commit, so the table does not show a note that the file lacks.
    table_.setNote(row, note);
    return {};
}

}  // namespace orlenta::engine
