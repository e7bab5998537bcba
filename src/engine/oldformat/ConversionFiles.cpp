/*
 * Wraps the system calls a conversion uses to work in a folder: locking and syncing it, renaming
 * onto a free name, and naming and clearing temporary copies. Failures come back as false or as an
 * errno value, which systemReason puts into words. The lock lasts as long as its FolderLock
 * object, and removeLeftovers counts on the caller holding one.
 */
#include "engine/oldformat/ConversionFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orlenta::engine {

namespace {

constexpr useconds_t kLockPollMicroseconds = 50'000;

}  // namespace

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

FolderLock::FolderLock(const QString& folder, const ProgressCallback& progress) {
    fd_ = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    // Trying without blocking lets progress be asked between tries, so a wait can be cancelled. A
    // pause of 50,000 microseconds makes that about 20 tries a second.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            error_ = errno;
            return;
        }
        if (!progress(0, 0)) {
            cancelled_ = true;
            return;
        }
        ::usleep(kLockPollMicroseconds);
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing lets the lock go
    }
}

bool FolderLock::sync() const {
    return ::fsync(fd_) == 0;
}

bool isSqliteFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

int renameIfAbsent(const QString& from, const QString& to) {
    if (::renameat2(AT_FDCWD, nativePath(from).constData(), AT_FDCWD, nativePath(to).constData(),
                    RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // EINVAL and ENOSYS mean this kind of rename is not supported; other errors, such as EEXIST
    // for a taken name, are the answer.
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without that kind of rename: a hard link fails the same way if taken.
    if (::link(nativePath(from).constData(), nativePath(to).constData()) != 0) {
        return errno;
    }
    ::unlink(nativePath(from).constData());
    return 0;
}

// Serves folders too, as a read-only open takes both; recovery passes the book's folder.
bool syncFile(const QString& path) {
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

QString temporaryCopyPrefix(const QFileInfo& target) {
    return QStringLiteral(".") + target.fileName() + QStringLiteral(".converting-");
}

bool removeLeftovers(const QFileInfo& target) {
    const QDir folder(target.absolutePath());
    // The leading dot hides these copies, hence QDir::Hidden. A ready copy, .tavi.mdb.converted,
    // does not match .tavi.mdb.converting-* and stays.
    const QStringList names = folder.entryList({temporaryCopyPrefix(target) + QLatin1Char('*')},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        ::unlink(nativePath(folder.filePath(name)).constData());
    }
    return !names.isEmpty();
}

}  // namespace orlenta::engine
