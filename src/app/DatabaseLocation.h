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

}  // namespace orlenta::app
