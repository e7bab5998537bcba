/*
 * Asks stat() about each path and compares device and inode, falling back to comparing absolute
 * paths.
 */
#include "engine/base/SameFile.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace orlenta::engine {

bool isSameFile(const QString& one, const QString& other) {
    if (one.isEmpty() || other.isEmpty()) {
        return false;
    }
    struct stat first {};
    struct stat second {};
    if (::stat(QFile::encodeName(one).constData(), &first) != 0 ||
        ::stat(QFile::encodeName(other).constData(), &second) != 0) {
        return QFileInfo(one).absoluteFilePath() == QFileInfo(other).absoluteFilePath();
    }
    // Inode numbers repeat across devices, so a match needs both fields equal.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace orlenta::engine
