/*
 * Replaces a file in one step: the bytes go to a temporary file in the same folder, are forced to
 * disk, and the temporary is then renamed over the target. Until the rename succeeds the old file
 * is untouched, and a failure on the way removes the temporary and comes back as a message with
 * the path and the reason. WriteChosenFileAtomically adds a check for read-only files in front.
 * RemoveStaleTemporaries clears up temporaries left by writes that never finished, recognising
 * them by the name pattern both sides share.
 */
#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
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
            return QCoreApplication::translate("AtomicFile", "the disk is full");
        case EFBIG:
            return QCoreApplication::translate("AtomicFile", "the file is too large for this disk");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("AtomicFile",
                                               "you do not have permission to write there");
        case EROFS:
            return QCoreApplication::translate("AtomicFile", "the disk can only be read");
        case ENOENT:
        case ENOTDIR:
            return QCoreApplication::translate("AtomicFile", "the folder does not exist");
        case EISDIR:
            return QCoreApplication::translate("AtomicFile", "a folder of that name is in the way");
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

engine::Error failure(const QString& path, int error) {
    return engine::Error{QCoreApplication::translate("AtomicFile", "%1 could not be written: %2.")
                             .arg(path, reasonFor(error))};
}

// A write may take fewer bytes than offered: if 4096 of 10000 go out, the next round starts 4096
// further on with 5904 left. On false, errno still holds the reason for the caller.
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
    // Failure here is passed over, since the rename has already taken place.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A link is written through to the file it names, so the reader's link stays a link.
QString writeTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // Empty when the link leads nowhere; the path is then used as given.
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty()) {
            return target;
        }
    }
    return path;
}

constexpr int kTemporarySuffixLength = 6;  // the XXXXXX of mkstemp

bool isTemporarySuffix(QStringView suffix) {
    if (suffix.size() != kTemporarySuffixLength) {
        return false;
    }
    for (const QChar c : suffix) {
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Shared by writing and clearing up, which must agree on the name. It extends the full path, so
// the temporary lies beside its target and the rename stays within one folder.
QString AtomicTemporaryPrefix(const QString& path) {
    return path + QStringLiteral(".tmp-");
}

// Must not run during a write to the same path: that write's temporary passes these tests too and
// would be removed.
int RemoveStaleTemporaries(const QString& path) {
    const QFileInfo target(writeTarget(path));
    const QString prefix = AtomicTemporaryPrefix(target.fileName());
    const QDir folder = target.absoluteDir();
    int removed = 0;
    const QStringList names =
        folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QString candidate = folder.filePath(name);
        struct stat info {};
        // The name alone is not enough. lstat does not follow links, so a link of a matching name
        // is skipped, as are folders and files of another user.
        if (!isTemporarySuffix(QStringView(name).mid(prefix.size())) ||
            ::lstat(QFile::encodeName(candidate).constData(), &info) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            continue;
        }
        if (::unlink(QFile::encodeName(candidate).constData()) == 0) {
            ++removed;
        }
    }
    return removed;
}

engine::Result<void> WriteFileAtomically(const QString& requested, const QByteArray& bytes) {
    const QString path = writeTarget(requested);
    const QFileInfo target(path);
    if (target.isDir()) {
        return failure(requested, EISDIR);
    }
    QByteArray pattern = QFile::encodeName(AtomicTemporaryPrefix(path)) + "XXXXXX";
    // mkostemp fills in the X's in place, so from here on pattern holds the real name that rename
    // and unlink need.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return failure(requested, errno);
    }
    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        // The mask can only be read by setting it, hence the second call to put it back. With a
        // mask of 022 a new file gets 0644, where mkostemp alone would leave 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    int error = 0;
    // Synced before the rename, so that after a crash the target's name does not stand for data
    // that never reached the disk.
    if (!writeAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0) {
        error = errno;
    }
    // Closed even after a failed write, but the first error is the one kept.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(pattern.constData(), QFile::encodeName(path).constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(pattern.constData());
        // Uses the saved number, because unlink may have changed errno.
        return failure(requested, error);
    }
    syncFolder(target.absolutePath());
    return {};
}

engine::Result<void> WriteChosenFileAtomically(const QString& requested, const QByteArray& bytes) {
    const QByteArray native = QFile::encodeName(writeTarget(requested));
    // A rename needs write permission on the folder, not on the file, so without this check a
    // read-only file would be replaced. A file that does not exist yet passes.
    if (::access(native.constData(), F_OK) == 0 && ::access(native.constData(), W_OK) != 0 &&
        errno == EACCES) {
        return engine::Error{QCoreApplication::translate(
                                 "AtomicFile", "%1 could not be written: the file is read-only.")
                                 .arg(requested)};
    }
    return WriteFileAtomically(requested, bytes);
}

}  // namespace orlenta::platform
