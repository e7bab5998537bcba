/*
 * Queues keys, clicks, activations and close requests in Qt's window system layer, so nothing
 * happens until the event loop runs. A widget is first traced to its native window, and without
 * one the call does nothing. Keys go through keyEvent and clicks through spotOf and press. Both
 * draw on one stamp counter, which keeps separate inputs apart in time.
 */
#include "walk/WalkInput.h"

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace orlenta::walk {
namespace {

using Async = QWindowSystemInterface::AsynchronousDelivery;

// The key a character is typed with; letters and Latin-1 signs have their own codes.
Qt::Key keyFor(QChar c) {
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
        return Qt::Key_Return;
    }
    // Qt's key codes for Latin-1 are those of the capital letters: 'a' (0x61) becomes 0x41, which
    // is Key_A. The capital of U+00FF is U+0178, outside the range, so it goes as Key_unknown and
    // its text alone carries the character.
    const QChar upper = c.toUpper();
    if (upper.unicode() >= 0x20 && upper.unicode() <= 0xff) {
        return static_cast<Qt::Key>(upper.unicode());
    }
    return Qt::Key_unknown;
}

// Null as long as the top-level widget has no native window, so callers test the result.
QWindow* windowOf(QWidget* widget) {
    QWidget* top = widget->window();
    return top->windowHandle();
}

}  // namespace

QWindow* keyboardWindow() {
    // An open menu has the keyboard, whichever window has the focus.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->windowHandle()) {
        return popup->windowHandle();
    }
    if (QWindow* focus = QGuiApplication::focusWindow()) {
        return focus;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active->windowHandle();
    }
    return nullptr;
}

// The first stamp is 1001000, the next 1002000. Callers add at most 280 to a stamp, so the events
// of one input end well before the next begins.
ulong WalkInput::nextStamp() {
    stamp_ += 1000;
    return stamp_;
}

void WalkInput::keyEvent(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                         const QString& text) {
    if (!window) {
        return;
    }
    const ulong stamp = nextStamp();
    QWindowSystemInterface::handleKeyEvent<Async>(window, stamp, QEvent::KeyPress, key, modifiers,
                                                  text);
    QWindowSystemInterface::handleKeyEvent<Async>(window, stamp + 50, QEvent::KeyRelease, key,
                                                  modifiers, text);
}

void WalkInput::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // A Ctrl chord types nothing; Alt and Shift chords carry their character, as X sends them.
    QString text;
    // Without Ctrl, Key_A gives "a", and with Shift "A". A digit or sign has no other case, so
    // Shift leaves its text as it is.
    if (!(modifiers & Qt::ControlModifier) && key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis) {
        const QChar c(static_cast<char16_t>(key));
        text = (modifiers & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        text = QStringLiteral("\r");
    } else if (key == Qt::Key_Tab) {
        text = QStringLiteral("\t");
    } else if (key == Qt::Key_Escape) {
        text = QStringLiteral("\x1b");
    }
    keyEvent(keyboardWindow(), key, modifiers, text);
}

void WalkInput::type(const QString& text) {
    // Looked up once for the whole text: the events are only queued here, so typing cannot move
    // the focus before the loop ends.
    QWindow* window = keyboardWindow();
    for (const QChar c : text) {
        if (c == QLatin1Char('\r')) {
            // "\r\n" therefore gives one Return, from its '\n'.
            continue;  // a line break is one Return
        }
        // Shift is set for capitals alone. A sign such as '!' goes without it, and its text still
        // says what was typed.
        const bool shifted = c.isUpper();
        keyEvent(window, keyFor(c), shifted ? Qt::ShiftModifier : Qt::NoModifier,
                 c == QLatin1Char('\n') ? QStringLiteral("\r") : QString(c));
    }
}

void WalkInput::press(QWindow* window, QPointF local, QPointF global, Qt::MouseButton button,
                      ulong stamp) {
    // The first button argument is the state after the event and the second is the button that
    // changed. So a press has the button in both, and a release has NoButton as its state.
    QWindowSystemInterface::handleMouseEvent<Async>(window, stamp, local, global, button, button,
                                                    QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Async>(window, stamp + 80, local, global, Qt::NoButton,
                                                    button, QEvent::MouseButtonRelease);
}

std::optional<WalkInput::Spot> WalkInput::spotOf(QWidget* widget, QPoint local) {
    QWindow* window = windowOf(widget);
    if (!window) {
        return std::nullopt;
    }
    // The event is addressed to the native window, so the point is mapped from the widget to its
    // top-level window as well as to the screen.
    return Spot{window, widget->mapTo(widget->window(), local), widget->mapToGlobal(local),
                nextStamp()};
}

void WalkInput::click(QWidget* widget, QPoint local, Qt::MouseButton button) {
    if (const std::optional<Spot> spot = spotOf(widget, local)) {
        // The pointer is moved to the spot first, 10 ms before the press, as a real mouse would
        // arrive there.
        QWindowSystemInterface::handleMouseEvent<Async>(spot->window, spot->stamp - 10, spot->local,
                                                        spot->global, Qt::NoButton, Qt::NoButton,
                                                        QEvent::MouseMove);
        press(spot->window, spot->local, spot->global, button, spot->stamp);
    }
}

void WalkInput::doubleClick(QWidget* widget, QPoint local) {
    if (const std::optional<Spot> spot = spotOf(widget, local)) {
        press(spot->window, spot->local, spot->global, Qt::LeftButton, spot->stamp);
        // The second press comes 200 ms after the first, within Qt's default double-click interval
        // of 400 ms.
        press(spot->window, spot->local, spot->global, Qt::LeftButton, spot->stamp + 200);
    }
}

void WalkInput::activate(QWidget* window) {
    if (QWindow* handle = windowOf(window)) {
        QWindowSystemInterface::handleWindowActivated<Async>(handle, Qt::ActiveWindowFocusReason);
    }
}

void WalkInput::closeBox(QWidget* window) {
    if (QWindow* handle = windowOf(window)) {
        // The window handles this as a close request, so its closeEvent can still refuse.
        QWindowSystemInterface::handleCloseEvent<Async>(handle);
    }
}

}  // namespace orlenta::walk
