#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace orlenta::testing {

// The whole file as it is on disk; "<missing>" when it cannot be read, so that a file that
// is gone never passes for an empty one.
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace orlenta::testing
