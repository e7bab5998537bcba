#pragma once

#include <QDir>
#include <QString>

namespace orlenta::platform {

// A file under one of the desktop's base folders: the one its variable names
// ($XDG_CONFIG_HOME, $XDG_DATA_HOME, $XDG_CACHE_HOME), else the usual place under home. A
// relative value is invalid for XDG and would depend on the current folder, so it counts
// as unset.
inline QString XdgPath(const QString& configured, const QString& home, const QString& underHome,
                       const QString& relativePath) {
    const QString base =
        configured.isEmpty() || QDir::isRelativePath(configured) ? home + underHome : configured;
    return QDir::cleanPath(base + QLatin1Char('/') + relativePath);
}

}  // namespace orlenta::platform
