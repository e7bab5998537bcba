/*
 * Moves the direct children of a window that is too large for its screen into a contents widget
 * inside a scroll area, then shrinks the window to the room available.
 */
#include "platform/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

namespace orlenta::platform {
namespace {

// Room for the title bar and borders the window manager adds.
constexpr QSize kFrameRoom(16, 48);

}  // namespace

void ScrollWhenLargerThanScreen(QWidget& window) {
    const QScreen* screen =
        window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QSize full = window.size();
    const QSize room = screen->availableGeometry().size() - kFrameRoom;
    if (full.width() <= room.width() && full.height() <= room.height()) {
        return;
    }
    auto* contents = new QWidget;
    contents->setObjectName(window.objectName() + QStringLiteral("Contents"));
    contents->setFixedSize(full);
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            continue;
        }
        const QRect place = child->geometry();
        // Read before setParent(), which hides the child and moves it to the new parent's origin.
        // isHidden() is true only for a child hidden on purpose, even while the window is not yet
        // shown.
        const bool hidden = child->isHidden();
        child->setParent(contents);
        child->setGeometry(place);
        child->setVisible(!hidden);
    }
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(window.objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(contents);
    const QSize shown = full.boundedTo(room);
    // A fixed size has equal limits, and resize() could not go below them, so the limits
    // themselves must move.
    if (window.minimumSize() == window.maximumSize()) {
        window.setFixedSize(shown);
    } else {
        window.resize(shown);
    }
    scroll->setGeometry(QRect(QPoint(), shown));
}

}  // namespace orlenta::platform
