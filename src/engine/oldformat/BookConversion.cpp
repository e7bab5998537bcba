/*
 * Converts an old Access-format book into a SQLite book, either at another path or in place of the
 * original. Under a lock on the target's folder it finishes any interrupted move, reads all rows
 * into memory, writes them to a temporary file beside the target, syncs that file and checks it,
 * and only then renames anything. Until those renames a failure or cancel costs just the temporary
 * file, which its owning object removes. Progress runs over twice the number of rows, reading
 * first and writing second.
 */
#include "engine/oldformat/BookConversion.h"

#include "engine/base/SameFile.h"
#include "engine/oldformat/ConversionFiles.h"
#include "engine/oldformat/ConversionRecovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orlenta::engine {

namespace {

// What befell the converted copy, as it follows "the converted copy NAME".
QString writeFailure(int code, sqlite3* db) {
    // Extended SQLite codes keep the primary code in their low byte: 778 (a failed write) masks to
    // 10, SQLITE_IOERR. The mask lets any extended form of SQLITE_FULL match too.
    if ((code & 0xff) == SQLITE_FULL) {
        return QCoreApplication::translate("BookConversion", "cannot be made: the disk is full");
    }
    // Without a connection to ask, the text comes from the code alone and is less specific.
    return QCoreApplication::translate("BookConversion", "could not be written (%1)")
        .arg(QString::fromUtf8(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
}

// A missing text is stored as NULL and an empty one as empty text, so the difference the reader
// found survives the conversion.
int bindText(sqlite3_stmt* statement, int index, const std::optional<QString>& text) {
    if (!text) {
        return sqlite3_bind_null(statement, index);
    }
    const QByteArray utf8 = text->toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy: utf8 is gone when this function returns,
    // before the statement is stepped.
    return sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                             SQLITE_TRANSIENT);
}

// Writes the rows into a new SQLite book at path. A failure's message is what befell the copy;
// when progress answers false the write stops with a cancelled error, nothing committed.
Result<void> writeBook(const QString& path, const std::vector<Section>& rows,
                       const ProgressCallback& progress) {
    sqlite3* db = nullptr;
    // The file already exists, empty, from mkstemp, and SQLite takes an empty file for a new
    // database. From here on code carries the first failure, and each later step runs only while
    // it is SQLITE_OK.
    int code = sqlite3_open_v2(nativePath(path).constData(), &db,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString reason;
    sqlite3_stmt* insert = nullptr;
    if (code == SQLITE_OK) {
        // The table is created inside the same transaction as the rows, so a write that stops
        // early leaves neither behind.
        code = sqlite3_exec(db,
                            "BEGIN; CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, page INTEGER, "
                            "roman TEXT, body TEXT, note TEXT);",
                            nullptr, nullptr, nullptr);
    }
    if (code == SQLITE_OK) {
        code = sqlite3_prepare_v2(
            db, "INSERT INTO tblMain (ID, page, roman, body, note) VALUES (?1, ?2, ?3, ?4, ?5)", -1,
            &insert, nullptr);
    }
    const auto total = static_cast<qint64>(rows.size());
    bool cancelled = false;
    for (qint64 done = 0; code == SQLITE_OK && !cancelled && done < total; ++done) {
        const Section& row = rows[static_cast<size_t>(done)];
        // A statement that has been stepped must be reset before it takes new values, or the binds
        // fail. On the first row this does nothing.
        sqlite3_reset(insert);
        code = sqlite3_bind_int64(insert, 1, row.id);
        if (code == SQLITE_OK) {
            code =
                row.page ? sqlite3_bind_int64(insert, 2, *row.page) : sqlite3_bind_null(insert, 2);
        }
        if (code == SQLITE_OK) {
            code = bindText(insert, 3, row.roman);
        }
        if (code == SQLITE_OK) {
            code = bindText(insert, 4, row.body);
        }
        if (code == SQLITE_OK) {
            code = bindText(insert, 5, row.note);
        }
        if (code == SQLITE_OK) {
            // An INSERT that succeeds answers SQLITE_DONE, not SQLITE_OK, so the result is mapped
            // to fit the loop's condition.
            code = sqlite3_step(insert) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
        }
        // Writing counts on from where reading ended: with 1000 rows the first call comes after
        // row 256 and reports 1256 of 2000.
        if ((done + 1) % 256 == 0) {
            cancelled = !progress(total + done + 1, 2 * total);
        }
    }
    // An unfinalized statement would make sqlite3_close fail with SQLITE_BUSY. If prepare was
    // never reached this is a null pointer, which SQLite accepts.
    sqlite3_finalize(insert);
    if (code == SQLITE_OK && !cancelled) {
        code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (code != SQLITE_OK) {
        // The message belongs to the connection, so it has to be fetched before the close below.
        reason = writeFailure(code, db);
    }
    // Closing with the transaction still open rolls it back.
    if (sqlite3_close(db) != SQLITE_OK && reason.isEmpty()) {
        reason = writeFailure(SQLITE_IOERR, nullptr);
    }
    if (!reason.isEmpty()) {
        return Error{reason};
    }
    if (cancelled) {
        // The message stays empty because convertAccessBook sees the flag and puts its own text in
        // place of this error.
        return Error{QString(), true};
    }
    return {};
}

// Owns a new, uniquely named file in the target's folder and deletes it on destruction unless
// keep() was called. Sharing the folder lets the finished copy be moved into place by a rename
// instead of being copied again.
class TemporaryBook {
  public:
    explicit TemporaryBook(const QFileInfo& target) {
        QByteArray pattern = nativePath(target.absolutePath() + QLatin1Char('/') +
                                        temporaryCopyPrefix(target) + QStringLiteral("XXXXXX"));
        // mkstemp writes the name it chose over the X's in pattern, which is why path_ is taken
        // from pattern afterwards.
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            // path_ stays empty here, which tells the destructor that there is nothing to remove.
            error_ = errno;
            return;
        }
        // mkstemp makes the file private; the book gets the mode any new file would get.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        ::close(fd);
        path_ = QFile::decodeName(pattern);
    }
    ~TemporaryBook() {
        if (!path_.isEmpty() && !kept_) {
            ::unlink(nativePath(path_).constData());
            ::unlink(nativePath(path_ + QStringLiteral("-journal")).constData());
        }
    }
    // Two objects owning one path would each delete it, the first while the other still needs the
    // file.
    TemporaryBook(const TemporaryBook&) = delete;
    TemporaryBook& operator=(const TemporaryBook&) = delete;

    QString path() const { return path_; }
    int error() const { return error_; }
    // To be called once the file has been renamed: path_ no longer names it then, and cleaning up
    // is the caller's task.
    void keep() { kept_ = true; }

  private:
    QString path_;
    int error_ = 0;
    bool kept_ = false;
};

// The reason is a clause without a final stop, since the sentence around it supplies one.
Error notConverted(const QString& source, const QString& reason) {
    return Error{QCoreApplication::translate(
                     "BookConversion",
                     "The book file %1 could not be converted: %2. The original file "
                     "is unchanged.")
                     .arg(source, reason)};
}

// Gives a clause for notConverted; error is an errno value.
QString cannotBePut(const QString& where, int error) {
    return QCoreApplication::translate("BookConversion",
                                       "the converted copy could not be put at %1 (%2)")
        .arg(where, systemReason(error));
}

Error cancelledConversion(const QString& source) {
    return Error{QCoreApplication::translate(
                     "BookConversion",
                     "The conversion of the book file %1 was cancelled: no converted "
                     "copy was made, and the original file is unchanged.")
                     .arg(source),
                 true};
}

}  // namespace

// Only the last suffix is split off: /books/a.b.mdb becomes /books/a.b.access.mdb.
QString setAsidePath(const QString& target) {
    const QFileInfo info(target);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
           QStringLiteral(".access.") + info.suffix();
}

Result<void> convertAccessBook(const QString& source, const QString& target,
                               const ConversionOptions& options) {
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    // Taken before the first look at the target and alive until the function returns, so the
    // checks and renames below all happen within its lifetime.
    const FolderLock lock(folder, options.progress);
    if (lock.cancelled()) {
        return cancelledConversion(source);
    }
    if (lock.error() != 0) {
        return notConverted(source, QCoreApplication::translate("BookConversion",
                                                                "the folder %1 cannot be used (%2)")
                                        .arg(folder, systemReason(lock.error())));
    }

    // A move cut short by an earlier conversion is finished first: it may be this very one.
    if (const auto finished = finishInterruptedConversionLocked(targetInfo); !finished) {
        return notConverted(source, finished.message());
    }
    // Compared only after the recovery above, which may have changed which files bear these names.
    const bool inPlace = isSameFile(source, target);
    if (inPlace && !isAccessFormatFile(source)) {
        // The source may already be the converted book, for instance when the recovery has just
        // finished this very move. A caller that accepts this gets success with nothing written.
        if (options.acceptConvertedTarget && isSqliteFile(target)) {
            return {};
        }
        return notConverted(source, QCoreApplication::translate(
                                        "BookConversion", "it is not in the old Access format"));
    }
    if (!inPlace && targetInfo.exists()) {
        // Asked before replaceExisting, so with both options set an existing SQLite book is left
        // as it is.
        if (options.acceptConvertedTarget && isSqliteFile(target)) {
            return {};
        }
        if (!options.replaceExisting) {
            return notConverted(
                source,
                QCoreApplication::translate("BookConversion", "%1 is already there").arg(target));
        }
    }

    // Made before the reading, so that a folder that takes no new file is reported without a long
    // wait.
    TemporaryBook copy(targetInfo);
    if (copy.error() != 0) {
        return notConverted(source,
                            QCoreApplication::translate("BookConversion",
                                                        "no new file can be made in the folder %1 "
                                                        "(%2)")
                                .arg(folder, systemReason(copy.error())));
    }

    // Reading is the first half of the work, writing the second.
    ProgressCallback reading;
    if (options.progress) {
        // Only the total is doubled: 300 of 1000 rows read is passed on as 300 of 2000.
        reading = [&](qint64 done, qint64 total) { return options.progress(done, 2 * total); };
    }
    auto rows = readAccessBook(source, reading);
    if (!rows) {
        if (rows.error().cancelled) {
            return cancelledConversion(source);
        }
        // A reading error is already a full sentence naming the file, so it is extended here
        // rather than wrapped by notConverted.
        return Error{rows.message() + QCoreApplication::translate(
                                          "BookConversion", " The original file is unchanged.")};
    }
    if (const Result<void> written = writeBook(copy.path(), rows.value(), options.progress);
        !written) {
        if (written.error().cancelled) {
            return cancelledConversion(source);
        }
        // Names the target, which the reader knows, rather than the temporary file.
        return notConverted(
            source, QCoreApplication::translate("BookConversion", "the converted copy %1 %2")
                        .arg(target, written.message()));
    }
    const auto total = static_cast<qint64>(rows.value().size());
    // The contents must reach the disk before any rename, or a power cut could leave the book's
    // name on a file with missing data.
    if (!syncFile(copy.path())) {
        return notConverted(
            source, QCoreApplication::translate(
                        "BookConversion", "the converted copy could not be saved to the disk"));
    }
    if (!isCompleteCopy(copy.path(), total)) {
        return notConverted(
            source, QCoreApplication::translate("BookConversion",
                                                "the converted copy did not read back whole"));
    }
    // The last moment a cancel can still leave everything as it was.
    if (!options.progress(2 * total, 2 * total)) {
        return cancelledConversion(source);
    }
    const auto step = [&](MoveStep next) {
        if (options.beforeMoveStep) {
            options.beforeMoveStep(next);
        }
    };
    if (!inPlace) {
        step(MoveStep::PlaceCopy);
        // A plain rename replaces an existing target in one step. Without replaceExisting, a
        // target that appeared since the check above makes the move fail instead of being
        // overwritten.
        const int placed = options.replaceExisting ? (::rename(nativePath(copy.path()).constData(),
                                                               nativePath(target).constData()) == 0
                                                          ? 0
                                                          : errno)
                                                   : renameIfAbsent(copy.path(), target);
        if (placed != 0) {
            return notConverted(source, cannotBePut(target, placed));
        }
        copy.keep();
        step(MoveStep::SyncFolder);
        lock.sync();
        return {};
    }

    // Only now, with the copy complete on disk, does the original give up its name. The copy
    // is marked ready first, and that lasts before the original is set aside: a move cut
    // short between the two renames is then finished by the next run.
    const QString ready = readyCopyPath(target);
    // For /books/old.mdb the original ends up as /books/old.access.mdb, and the new book takes
    // over the name old.mdb.
    const QString aside = setAsidePath(target);
    step(MoveStep::MarkCopyReady);
    if (const int error = renameIfAbsent(copy.path(), ready); error != 0) {
        return notConverted(source, cannotBePut(ready, error));
    }
    // From here the copy bears the ready name and its owner no longer removes it, so each failure
    // below has to unlink ready itself. A copy left there could be taken by a later run for a move
    // to finish.
    copy.keep();
    lock.sync();
    step(MoveStep::SetOriginalAside);
    if (const int error = renameIfAbsent(source, aside); error != 0) {
        ::unlink(nativePath(ready).constData());
        return notConverted(source, QCoreApplication::translate(
                                        "BookConversion", "it could not be renamed to %1 (%2)")
                                        .arg(aside, systemReason(error)));
    }
    step(MoveStep::PlaceCopy);
    if (const int error = renameIfAbsent(ready, target); error != 0) {
        // The original gets its name back before the ready copy is dropped.
        renameIfAbsent(aside, source);
        ::unlink(nativePath(ready).constData());
        return notConverted(source, cannotBePut(target, error));
    }
    step(MoveStep::SyncFolder);
    // Makes the last renames durable, as the sync above did for the ready name.
    lock.sync();
    return {};
}

}  // namespace orlenta::engine
