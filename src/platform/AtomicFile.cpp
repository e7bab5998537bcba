#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace orlenta::platform {

namespace {

QString reasonFor(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("the disk is full");
        case EFBIG:
            return QStringLiteral("the file is too large for this disk");
        case EACCES:
        case EPERM:
            return QStringLiteral("you do not have permission to write there");
        case EROFS:
            return QStringLiteral("the disk can only be read");
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("the folder does not exist");
        case EISDIR:
            return QStringLiteral("a folder of that name is in the way");
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString failure(const QString& path, int error) {
    return QStringLiteral("%1 could not be written: %2.").arg(path, reasonFor(error));
}

bool writeAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

QString AtomicTemporaryPrefix(const QString& path) {
    return path + QStringLiteral(".tmp-");
}

QString WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (target.isDir()) {
        return failure(path, EISDIR);
    }
    QByteArray pattern = QFile::encodeName(AtomicTemporaryPrefix(path)) + "XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return failure(path, errno);
    }
    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    int error = 0;
    if (!writeAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(pattern.constData(), QFile::encodeName(path).constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(pattern.constData());
        return failure(path, error);
    }
    syncFolder(target.absolutePath());
    return {};
}

}  // namespace orlenta::platform
