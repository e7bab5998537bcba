/*
 * Prints UTF-8 lines with the prefix "walk: ", which sets them apart from other output, and keeps
 * a copy of the latest under a mutex for another thread.
 */
#include "walk/WalkLog.h"

#include <cstdio>

namespace orlenta::walk {

void WalkLog::line(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fprintf(stdout, "walk: %s\n", bytes.constData());
    std::fflush(stdout);
    const std::lock_guard lock(lastLock_);
    last_ = bytes.toStdString();
}

void WalkLog::fail(const QString& problem) {
    failures_ << problem;
    line(QStringLiteral("PROBLEM: ") + problem);
}

std::string WalkLog::lastLine() const {
    const std::lock_guard lock(lastLock_);
    return last_;
}

}  // namespace orlenta::walk
