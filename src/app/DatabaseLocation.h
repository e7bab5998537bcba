#pragma once

#include "core/AppCore.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orlenta::app {

inline const QString kDatabaseFileName = QStringLiteral("tavi.mdb");

// The ten places the book is looked for, in order, as the names handed to the data control.
QStringList DatabaseCandidates(const core::LocationRoots& roots);

// The first candidate that exists (and still exists when tested again), or nothing.
std::optional<QString> LocateDatabase(const core::LocationRoots& roots);

QString DatabaseNotFoundMessage();

// Where the program is installed: its bin and data folders under the install prefix, and the
// data folder the build was configured with.
struct InstallLayout {
    QString binDir;
    QString dataDir;
    QString configuredDataDir;
};
InstallLayout ConfiguredInstallLayout();

// An installed program (<prefix>/bin/orlenta) looks in <prefix>/share, wherever the prefix
// ended up (a package, a `cmake --install --prefix`); one run from elsewhere, such as its
// build folder, looks in the data folder the build was configured with.
QString InstalledDataDir(const QString& programDir, const InstallLayout& layout);

}  // namespace orlenta::app
