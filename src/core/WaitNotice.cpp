/*
 * Keeps a small framed notice with a Cancel button in the bottom right corner of a window while a
 * wait lasts. The constructor filters the window's events so that each resize places the notice
 * again, and finish() ends the wait, then hides the notice.
 */
#include "core/WaitNotice.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace orlenta::core {

WaitNotice::WaitNotice(QWidget* window, platform::Pointer& pointer, const QString& text)
    : QFrame(window), wait_(pointer) {
    setObjectName(QStringLiteral("WaitNotice"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    lblWaiting = new QLabel(text, this);
    lblWaiting->setObjectName(QStringLiteral("lblWaiting"));
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter and Space belong to whatever the reader is typing in, never to this button.
    cmdCancel->setFocusPolicy(Qt::NoFocus);
    // In a dialog, an auto-default button could be pressed by Enter even without the focus.
    cmdCancel->setAutoDefault(false);
    layout->addWidget(lblWaiting);
    layout->addWidget(cmdCancel);
    window->installEventFilter(this);
    placeInWindow();
    show();
    raise();
}

void WaitNotice::finish() {
    wait_.release();
    hide();
    deleteLater();
}

bool WaitNotice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        placeInWindow();
    }
    return QFrame::eventFilter(watched, event);
}

// Sized first, since the corner is worked out from the notice's own width: 200 wide in a window of
// 800 gives x = 592. A window too small for it gives 0, which keeps the top left of the notice in
// view.
void WaitNotice::placeInWindow() {
    adjustSize();
    const QWidget* window = parentWidget();
    move(std::max(0, window->width() - width() - 8), std::max(0, window->height() - height() - 8));
}

}  // namespace orlenta::core
