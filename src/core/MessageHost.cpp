#include "core/MessageHost.h"

#include <QWidget>

namespace orlenta::core {

void ScreenMessages::showOver(QWidget* window) {
    window_ = window;
}

QWidget* ScreenMessages::parentWindow() const {
    return window_;
}

void ScreenMessages::forget(const QWidget* window) {
    if (window_ == window) {
        window_ = nullptr;
    }
}

platform::MessageAnswer ScreenMessages::message(const QString& text, platform::MessageIcon icon,
                                                QWidget* parent) {
    if (screenGone_) {
        return platform::MessageAnswer::Ok;
    }
    if (!parent) {
        parent = window_;
    }
    // A box is centred over its parent; one not on the screen yet would put it in a corner.
    if (parent && !parent->isVisible()) {
        parent = nullptr;
    }
    return boxes_.inform(parent, text, icon);
}

}  // namespace orlenta::core
