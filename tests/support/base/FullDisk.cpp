/*
 * Takes the space away from one folder and gives it back. The constructor settles the method once,
 * by whether its mount succeeds, and fill(), drain() and expectedReason() follow that choice. The
 * destructor drains before it unmounts, so a test that ends early does not leave the process
 * limited.
 */
#include "FullDisk.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>

namespace orlenta::testing {

FullDisk::FullDisk(const QString& folder) : folder_(folder) {
    QDir().mkpath(folder_);
    filler_ = QDir(folder_).filePath(QStringLiteral(".filler"));
    if (::geteuid() == 0) {
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0,
                           "size=256k,mode=0755") == 0;
    }
}

FullDisk::~FullDisk() {
    drain();
    if (mounted_) {
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
}

QString FullDisk::expectedReason() const {
    return mounted_ ? QStringLiteral("the disk is full")
                    : QStringLiteral("the file is too large for this disk");
}

bool FullDisk::fill() {
    if (!mounted_) {
        if (::getrlimit(RLIMIT_FSIZE, &savedLimit_) != 0) {
            return false;
        }
        rlimit none = savedLimit_;
        // Only the soft limit drops. The hard limit stays, so drain() may raise the soft one again
        // without privileges.
        none.rlim_cur = 0;
        // With the signal ignored, a write past the limit fails with EFBIG instead of ending the
        // process.
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        limited_ = ::setrlimit(RLIMIT_FSIZE, &none) == 0;
        return limited_;
    }
    const int fd = ::open(QFile::encodeName(filler_).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    static const char block[4096] = {};
    // Big blocks first, then single bytes for the last partial page.
    for (size_t size : {sizeof block, size_t(1)}) {
        while (::write(fd, block, size) == static_cast<ssize_t>(size)) {
        }
    }
    // This is still the error of the last one-byte write, read before close() can change it.
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

void FullDisk::drain() {
    if (limited_) {
        ::setrlimit(RLIMIT_FSIZE, &savedLimit_);
        std::signal(SIGXFSZ, savedHandler_);
        limited_ = false;
    }
    if (mounted_) {
        QFile::remove(filler_);
    }
}

}  // namespace orlenta::testing
