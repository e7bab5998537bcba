#pragma once

#include "AppHarness.h"
#include "LoadGate.h"

#include "app/frmMain.h"
#include "engine/records/RecordSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace orlenta::testing {

// Makes a copy of the running program's book the one its window opens next, with the rest
// of the book waiting at the gate after its first rows; `change` may alter the copy first.
// Returns the copy's path, or nothing when it could not be made.
inline QString copyToOpenBehindGate(AppHarness& app, LoadGate& gate, int firstRows = 10,
                                    const std::function<bool(const QString&)>& change = {}) {
    const QString copy = app.dir.filePath(QStringLiteral("loading/tavi.mdb"));
    QDir().mkpath(QFileInfo(copy).path());
    if (!QFile::copy(app.bookPath, copy) || (change && !change(copy))) {
        return QString();
    }
    engine::DataControl& data = app.window().data();
    engine::BookOpening opening = data.opening();
    opening.load.firstRows = firstRows;
    opening.load.afterFirstRows = [&gate] { gate.waitAtMost(); };
    data.setOpening(opening);
    data.setDatabaseName(copy);
    return copy;
}

// Opens the running program's book again from a copy whose rest waits at the gate after
// its first rows; returns the copy's path, or nothing when it could not be opened so.
inline QString reopenBehindGate(AppHarness& app, LoadGate& gate, int firstRows = 10) {
    const QString copy = copyToOpenBehindGate(app, gate, firstRows);
    return !copy.isEmpty() && app.window().data().refresh().ok() ? copy : QString();
}

}  // namespace orlenta::testing
