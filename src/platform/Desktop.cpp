/*
 * Passes pointer, beep and clipboard requests to Qt's application-wide state. Override cursors
 * form a stack there, so two setWait calls need two restore calls.
 */
#include "platform/Desktop.h"

#include <QApplication>
#include <QClipboard>

namespace orlenta::platform {

void QtPointer::setWait() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtPointer::restore() {
    QApplication::restoreOverrideCursor();
}

void QtBeeper::beep() {
    QApplication::beep();
}

void QtClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString QtClipboard::text() const {
    return QGuiApplication::clipboard()->text();
}

}  // namespace orlenta::platform
