/*
 * Filters the events of one window and, when it is deactivated in favour of another window of the
 * program, calls onLost_ from the event queue. countsAsProgramWindow decides which windows matter,
 * and the queued call looks again whether the watched window is still showing. The watcher is a
 * child of its window, so it is destroyed with it, and a call still queued is then dropped.
 */
#include "core/ProgramWindowWatcher.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QWidget>

namespace orlenta::core {

ProgramWindowWatcher::ProgramWindowWatcher(QWidget* window,
                                           std::function<void(QWidget* nowActive)> onLost)
    : QObject(window), window_(window), onLost_(std::move(onLost)) {
    window_->installEventFilter(this);
}

bool ProgramWindowWatcher::countsAsProgramWindow(const QWidget* candidate, const QWidget* watched) {
    // activeWindow() is null when another program has come to the front, so that case ends here.
    if (!candidate || candidate == watched || !candidate->isWindow()) {
        return false;
    }
    if (qobject_cast<const QMessageBox*>(candidate) ||
        qobject_cast<const QFileDialog*>(candidate) ||
        qobject_cast<const QFontDialog*>(candidate) ||
        qobject_cast<const QColorDialog*>(candidate) ||
        qobject_cast<const QPrintDialog*>(candidate)) {
        return false;
    }
    // Another window that keeps itself in front gets its way: two such windows taking the
    // front back from each other would never stop.
    if (candidate->findChild<ProgramWindowWatcher*>(QString(), Qt::FindDirectChildrenOnly)) {
        return false;
    }
    // A window opened by the watched one (its own dialogs) is part of it.
    for (const QWidget* w = candidate->parentWidget(); w; w = w->parentWidget()) {
        if (w == watched) {
            return false;
        }
    }
    return true;
}

bool ProgramWindowWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowDeactivate) {
        QWidget* now = QApplication::activeWindow();
        if (countsAsProgramWindow(now, window_)) {
            // Either window may be destroyed before the queued call runs. The callback is skipped
            // when the watched one is gone, and gets null when the other one is.
            QPointer<QWidget> alive(window_);
            QPointer<QWidget> active(now);
            QMetaObject::invokeMethod(
                this,
                [this, alive, active] {
                    if (alive && alive->isVisible()) {
                        onLost_(active.data());
                    }
                },
                Qt::QueuedConnection);
        }
    }
    // The event is only observed, so the window still handles its own deactivation.
    return QObject::eventFilter(watched, event);
}

}  // namespace orlenta::core
