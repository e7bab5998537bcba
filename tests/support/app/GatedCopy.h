#pragma once

#include "AppHarness.h"
#include "LoadGate.h"

#include "app/frmMain.h"
#include "engine/records/RecordSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>
#include <vector>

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

// The start the load-wait tests share: the program on these rows with its window active,
// then the book opened again from a copy whose rest waits at the gate, still on the first
// section. Returns the copy's path, or nothing when any of it did not come about.
inline QString startHeldBehindGate(AppHarness& app, const std::vector<FixtureRow>& rows,
                                   LoadGate& gate, int firstRows = 10) {
    if (!app.startWith(rows) || !activate(&app.window())) {
        return QString();
    }
    const QString copy = reopenBehindGate(app, gate, firstRows);
    const bool held =
        !copy.isEmpty() && !app.window().data().file()->table().isLoaded() && app.currentId() == 1;
    return held ? copy : QString();
}

// Lets a held load go before the program closes, so that a test that failed never leaves
// the worker waiting at the gate.
inline void endHeldLoad(std::unique_ptr<AppHarness>& app, std::unique_ptr<LoadGate>& gate) {
    if (gate) {
        gate->open();
    }
    app.reset();
    gate.reset();
}

}  // namespace orlenta::testing
