#pragma once

#include "AppHarness.h"
#include "LoadGate.h"

#include "app/frmMain.h"
#include "engine/records/RecordSet.h"

#include <qpa/qwindowsysteminterface.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <QWindow>

namespace orlenta::testing {

// Opens the running program's book again from a copy whose rest waits at the gate after
// its first rows; returns the copy's path, or nothing when it could not be opened so.
inline QString reopenBehindGate(AppHarness& app, LoadGate& gate, int firstRows = 10) {
    const QString copy = app.dir.filePath(QStringLiteral("loading/tavi.mdb"));
    QDir().mkpath(QFileInfo(copy).path());
    if (!QFile::copy(app.bookPath, copy)) {
        return QString();
    }
    engine::DataControl& data = app.window().data();
    engine::BookOpening opening = data.opening();
    opening.load.firstRows = firstRows;
    opening.load.afterFirstRows = [&gate] { gate.waitAtMost(); };
    data.setOpening(opening);
    data.setDatabaseName(copy);
    return data.refresh().ok() ? copy : QString();
}

// As the window system delivers input: queued, handled when the event loop takes input.
inline void sendKey(QWindow* window, Qt::Key key, const QString& text) {
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, QEvent::KeyPress, key, Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, QEvent::KeyRelease, key, Qt::NoModifier, text);
}

inline void sendClick(QWidget* widget) {
    QWindow* window = widget->window()->windowHandle();
    const QPointF local = widget->mapTo(widget->window(), widget->rect().center());
    const QPointF global = widget->mapToGlobal(widget->rect().center());
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

}  // namespace orlenta::testing
