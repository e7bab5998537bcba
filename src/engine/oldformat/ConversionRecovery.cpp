/*
 * Works out from the names present in a folder how far a conversion in place had got, then
 * completes it or undoes it. Three names decide: the book's own, the ready copy's and the
 * set-aside original's. The public entry tries once for the folder lock and hands over to the
 * locked variant, which clears temporary copies before it looks at the ready one.
 */
#include "engine/oldformat/ConversionRecovery.h"

#include "engine/oldformat/BookConversion.h"
#include "engine/oldformat/ConversionFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <unistd.h>

namespace orlenta::engine {

namespace {

// QFileInfo::exists follows links and answers false for a dangling one, yet such a link still
// occupies the name.
bool exists(const QString& path) {
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

Error notMovedBack(const QString& target, const QString& from, int error) {
    return Error{
        QCoreApplication::translate("ConversionRecovery",
                                    "The conversion of the book file %1 was stopped before it was "
                                    "finished, and %2 could not be renamed to %1 (%3).")
            .arg(target, from, systemReason(error))};
}

}  // namespace

QString readyCopyPath(const QString& target) {
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() +
           QStringLiteral(".converted");
}

// Each step runs only while the earlier ones succeeded, so a file that does not open or has no
// tblMain gives false. A sound database answers quick_check with the single row "ok", hence the
// check that no second row follows. Finalizing a null statement does nothing, and the handle is
// closed even when opening failed, as SQLite requires.
bool isCompleteCopy(const QString& path, qint64 expectedRows) {
    sqlite3* db = nullptr;
    bool complete = false;
    if (sqlite3_open_v2(nativePath(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        complete =
            sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW &&
            QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok" &&
            sqlite3_step(check) == SQLITE_DONE;
        sqlite3_finalize(check);
        sqlite3_stmt* count = nullptr;
        complete = complete &&
                   sqlite3_prepare_v2(db, "SELECT count(*) FROM tblMain", -1, &count, nullptr) ==
                       SQLITE_OK &&
                   sqlite3_step(count) == SQLITE_ROW &&
                   (expectedRows < 0 || sqlite3_column_int64(count, 0) == expectedRows);
        sqlite3_finalize(count);
    }
    sqlite3_close(db);
    return complete;
}

Result<InterruptedConversion> finishInterruptedConversionLocked(const QFileInfo& target) {
    const QString book = target.absoluteFilePath();
    const QString ready = readyCopyPath(book);
    const QString aside = setAsidePath(book);
    removeLeftovers(target);
    // A set-aside original alone is no sign of an unfinished move: a conversion that placed its
    // copy leaves one too.
    if (!exists(ready)) {
        return InterruptedConversion::None;
    }
    // No row count is passed, so a copy with any number of rows will do.
    if (!exists(book) && isSqliteFile(ready) && isCompleteCopy(ready)) {
        if (const int error = renameIfAbsent(ready, book); error != 0) {
            return notMovedBack(book, ready, error);
        }
        syncFile(target.absolutePath());
        return InterruptedConversion::CopyPlaced;
    }
    // Either the original still has its name, so the move never began, or the copy is not
    // whole and cannot stand in for it.
    ::unlink(nativePath(ready).constData());
    // With tavi.mdb gone, a broken ready copy and tavi.access.mdb present, control passes here and
    // the original becomes tavi.mdb again.
    if (exists(book) || !exists(aside)) {
        return InterruptedConversion::None;
    }
    if (const int error = renameIfAbsent(aside, book); error != 0) {
        return notMovedBack(book, aside, error);
    }
    syncFile(target.absolutePath());
    return InterruptedConversion::OriginalPutBack;
}

Result<InterruptedConversion> finishInterruptedConversion(const QString& target) {
    const QFileInfo info(target);
    // A missing folder is answered before the lock is tried, since there is nothing in it to
    // finish.
    if (!info.absoluteDir().exists()) {
        return InterruptedConversion::None;
    }
    // A conversion running now finishes its own move: only a single try for the lock.
    const FolderLock lock(info.absolutePath(), [](qint64, qint64) { return false; });
    if (lock.error() != 0 || lock.cancelled()) {
        return InterruptedConversion::None;
    }
    return finishInterruptedConversionLocked(info);
}

}  // namespace orlenta::engine
