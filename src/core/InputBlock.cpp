#include "core/InputBlock.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace orlenta::core {
namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        // Text dragged in from another program would change the note or the find box.
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace

InputBlock::InputBlock(QWidget* openWindow, QWidget* blocked)
    : QObject(openWindow), openWindow_(openWindow), blocked_(blocked) {
    qApp->installEventFilter(this);
}

bool InputBlock::belongsToBlocked(const QWidget* widget) const {
    const QWidget* window = widget->window();
    // A menu or a list popped up by the blocked window is part of it.
    while (window->windowType() == Qt::Popup && window->parentWidget()) {
        window = window->parentWidget()->window();
    }
    return window == blocked_;
}

bool InputBlock::eventFilter(QObject* watched, QEvent* event) {
    if (!blocked_ || !isInput(event->type()) || !openWindow_->isVisible() ||
        !watched->isWidgetType()) {
        return false;
    }
    if (!belongsToBlocked(static_cast<const QWidget*>(watched))) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // taken here, so that no shortcut of the blocked window fires
    }
    return true;
}

}  // namespace orlenta::core
