/*
 * Copies a book through SQLite's online backup into a temporary file, syncs it and renames it over
 * the target. The failure string steers the course: backup, sync and rename run only while it is
 * empty, whereas both connections are closed either way and the temporary file is removed after a
 * failure.
 */
#include "engine/book/BookBackup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace orlenta::engine {

namespace {

QString sqliteReason(int code, sqlite3* db) {
    // The low byte is the primary result code; SQLITE_BUSY_RECOVERY, 261, becomes 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return QCoreApplication::translate("BookBackup",
                                               "the book file is in use by another program");
        case SQLITE_FULL:
            return QCoreApplication::translate("BookBackup", "the disk is full");
        default:
            return db ? QString::fromUtf8(sqlite3_errmsg(db))
                      : QString::fromUtf8(sqlite3_errstr(code));
    }
}

bool syncPath(const QByteArray& path, int flags) {
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

Result<void> BackupBook(const QString& bookPath, const QString& target, int busyTimeoutMs,
                        bool* busy) {
    bool wasBusy = false;
    // Placed beside the target so that rename() stays within one file system; mkostemp()
    // overwrites the X's in this buffer, which then holds the real name.
    QByteArray temporary = QFile::encodeName(target) + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return Error{QString::fromLocal8Bit(std::strerror(errno))};
    }
    ::close(fd);

    sqlite3* source = nullptr;
    sqlite3* copy = nullptr;
    QString failure;
    const QByteArray sourcePath = QFile::encodeName(QFileInfo(bookPath).absoluteFilePath());
    int code = sqlite3_open_v2(sourcePath.constData(), &source, SQLITE_OPEN_READONLY, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(source, busyTimeoutMs);
        code = sqlite3_open_v2(temporary.constData(), &copy, SQLITE_OPEN_READWRITE, nullptr);
        if (code != SQLITE_OK) {
            failure = sqliteReason(code, copy);
        } else {
            // The copy only counts once renamed, so a journal beside it would guard nothing.
            sqlite3_exec(copy, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr);
        }
    } else {
        failure = sqliteReason(code, source);
    }
    if (failure.isEmpty()) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        if (!backup) {
            failure = sqliteReason(sqlite3_errcode(copy), copy);
        } else {
            // One step copies every page; a busy book is retried within the timeout.
            int step = SQLITE_OK;
            // A timeout of 250 allows at most 11 steps with 10 sleeps of 25 ms between them.
            for (int waited = 0;; waited += 25) {
                step = sqlite3_backup_step(backup, -1);
                if ((step != SQLITE_BUSY && step != SQLITE_LOCKED) || waited >= busyTimeoutMs) {
                    break;
                }
                sqlite3_sleep(25);
            }
            // Needed after a failed step too: sqlite3_close() refuses a connection whose backup is
            // unfinished.
            const int finished = sqlite3_backup_finish(backup);
            wasBusy = (step & 0xff) == SQLITE_BUSY || (step & 0xff) == SQLITE_LOCKED;
            if (step != SQLITE_DONE) {
                failure = sqliteReason(step, copy);
            } else if (finished != SQLITE_OK) {
                failure = sqliteReason(finished, copy);
            }
        }
    }
    if (copy && sqlite3_close(copy) != SQLITE_OK && failure.isEmpty()) {
        failure = QCoreApplication::translate("BookBackup", "the copy could not be closed");
    }
    // A failed open can still leave a handle to release, and closing a null one does nothing.
    sqlite3_close(source);

    // Must come before the rename, or a power cut could leave the target's name on a file whose
    // pages never reached the disk.
    if (failure.isEmpty() && !syncPath(temporary, O_RDONLY)) {
        failure = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (failure.isEmpty() &&
        ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        failure = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (busy) {
        *busy = wasBusy && !failure.isEmpty();
    }
    if (!failure.isEmpty()) {
        ::unlink(temporary.constData());
        return Error{failure};
    }
    // Syncing the folder makes the rename itself last. The result is ignored because the full copy
    // already stands under its name.
    syncPath(QFile::encodeName(QFileInfo(target).absolutePath()), O_RDONLY | O_DIRECTORY);
    return {};
}

}  // namespace orlenta::engine
