#pragma once

#include "GatedCopy.h"

#include "core/WaitNotice.h"
#include "engine/book/BookFile.h"
#include "reader/ReadingFrame.h"

#include <qpa/qwindowsysteminterface.h>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace orlenta::testing {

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

// The reader types a "k" at the end of the note pane, the key queued as the window system
// queues it, while something waits for the rest of the book: it is handled within boundMs.
// noteBefore is given the note as it was.
inline void typeIntoNoteWithin(app::frmMain& window, qint64 boundMs, QString& noteBefore) {
    QPlainTextEdit* note = window.famHidden->txtNoteEditor;
    note->setFocus();
    note->moveCursor(QTextCursor::End);
    noteBefore = note->toPlainText();
    QElapsedTimer sent;
    sent.start();
    sendKey(window.windowHandle(), Qt::Key_K, QStringLiteral("k"));
    QTRY_COMPARE(note->toPlainText(), noteBefore + QStringLiteral("k"));
    QVERIFY2(sent.elapsed() <= boundMs, qPrintable(QString::number(sent.elapsed())));
}

// Cancel pressed on the waiting notice or not, then the rest of the book let through the
// gate: once it has arrived and been handled, neither the notice nor the hourglass is left.
inline void letTheRestIn(AppHarness& app, LoadGate& gate, const QPointer<core::WaitNotice>& notice,
                         bool cancel) {
    if (cancel) {
        QTest::mouseClick(notice->cmdCancel, Qt::LeftButton);
        QCOMPARE(app.scripted.pointer.depth, 0);
        QTRY_VERIFY(!notice);
    }
    gate.open();
    QTRY_VERIFY(app.window().data().file()->table().isLoaded());
    QTRY_VERIFY(!notice);
    QTest::qWait(50);  // the rest's arrival is handled
    QCOMPARE(app.scripted.pointer.depth, 0);
}

}  // namespace orlenta::testing
