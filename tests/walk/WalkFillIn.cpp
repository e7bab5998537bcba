// A reader who means to get on: fills the empty box of a wizard step or dialog and goes on.
#include "walk/WalkActions.h"
#include "walk/WalkBook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <memory>

namespace orlenta::walk {

// The action is three steps, done in order. A step returns a description of what it did, or an
// empty string when it found nothing to do. The word is picked while the action is built, so that
// draw does not depend on what the window holds later. The first two steps share box, a QPointer
// that turns null by itself if the widget is destroyed between them.
Action WalkActions::fillAndGoOn() {
    const QString word = walkWords().at(pick(static_cast<int>(walkWords().size())));
    auto box = std::make_shared<QPointer<QWidget>>();
    Action action;
    // A reader who means to get through the wizard fills the box in front of them...
    action.push_back([this, box] {
        QWidget* window = currentTarget();
        if (!window) {
            return QString();
        }
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            auto* line = qobject_cast<QLineEdit*>(widget);
            auto* plain = qobject_cast<QPlainTextEdit*>(widget);
            const bool empty =
                (line && line->text().trimmed().isEmpty() && !line->isReadOnly()) ||
                (plain && plain->toPlainText().trimmed().isEmpty() && !plain->isReadOnly());
            if (empty && widget->isVisible() && widget->isEnabled()) {
                *box = widget;
                // A QPlainTextEdit takes its mouse input through its viewport, so the click goes
                // there and not to the frame around it.
                QWidget* target = plain ? plain->viewport() : widget;
                input_.click(target, target->rect().center());
                return QStringLiteral("click in the empty ") + describeWidget(widget);
            }
        }
        return QString();
    });
    action.push_back([this, box, word] {
        // Keys go to whatever has the focus, not to a named widget. If the click did not bring the
        // focus to the box, the word would land somewhere else, so nothing is typed.
        if (box->isNull() || QApplication::focusWidget() != box->data()) {
            return QString();
        }
        input_.type(word);
        return QStringLiteral("type \"%1\" in ").arg(word) + describeWidget(box->data());
    });
    // ...and presses Next or OK.
    action.push_back([this] {
        QWidget* window = currentTarget();
        if (!window) {
            return QString();
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            // The ampersand marks the shortcut letter in a button's text: "&Next >" is compared as
            // "Next >".
            const QString text = button->text().remove(QLatin1Char('&'));
            if (button->isVisible() && button->isEnabled() &&
                (text.contains(QLatin1String("Next")) || text == QLatin1String("OK"))) {
                input_.click(button, button->rect().center());
                return QStringLiteral("click on ") + describeWidget(button);
            }
        }
        return QString();
    });
    return action;
}

}  // namespace orlenta::walk
