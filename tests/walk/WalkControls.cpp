// The actions a reader does with the mouse, the menus and the windows themselves.
#include "walk/WalkActions.h"

#include "AppHarness.h"

#include "reader/ReadingFrame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace orlenta::walk {
namespace {

// Besides the usual controls this accepts the viewport of an item view or text edit, because in a
// Qt scroll area the viewport, not the view around it, is the widget under the mouse.
bool clickable(QWidget* widget) {
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
           qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QTabBar*>(widget) ||
           qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget) ||
           (widget->parentWidget() &&
            (qobject_cast<QAbstractItemView*>(widget->parentWidget()) ||
             qobject_cast<QPlainTextEdit*>(widget->parentWidget()) ||
             qobject_cast<QTextEdit*>(widget->parentWidget())) &&
            widget->objectName() == QLatin1String("qt_scrollarea_viewport"));
}

// The window itself is tested first because findChildren leaves it out, and an open menu is both
// the window and the control to click.
std::vector<QWidget*> controlsIn(QWidget* window) {
    std::vector<QWidget*> controls;
    if (clickable(window)) {
        controls.push_back(window);
    }
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A dialog can be a child object of this window and still be a window of its own;
        // comparing window() keeps its controls out of the list.
        if (widget->window() == window && widget->isVisible() && widget->isEnabled() &&
            !widget->rect().isEmpty() && clickable(widget)) {
            controls.push_back(widget);
        }
    }
    return controls;
}

// Disabled actions stay in the list, so a walk may also try an item that is greyed out.
QList<QAction*> visibleActions(const QWidget* widget) {
    QList<QAction*> actions;
    for (QAction* action : widget->actions()) {
        if (action->isVisible() && !action->isSeparator()) {
            actions << action;
        }
    }
    return actions;
}

}  // namespace

// The order follows who gets the input in Qt: an open popup comes before a modal dialog, and that
// before the active window. The result is null when the program has none of the three.
QWidget* currentTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

std::vector<QWidget*> shownWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Popups and tool tips are left out since they are not windows to bring forward, and a
        // widget without a window handle has no native window yet.
        if (widget->isVisible() && !widget->isMinimized() && !(widget->windowType() == Qt::Popup) &&
            !(widget->windowType() == Qt::ToolTip) && widget->windowHandle()) {
            windows.push_back(widget);
        }
    }
    // The application keeps its windows in a hash; the walk needs the same order each run.
    std::sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        const auto key = [](const QWidget* w) {
            return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('|') +
                   w->windowTitle();
        };
        return key(a) < key(b);
    });
    return windows;
}

QString describeWidget(const QWidget* widget) {
    if (!widget) {
        return QStringLiteral("(nothing)");
    }
    QString name = QString::fromLatin1(widget->metaObject()->className());
    // Names that begin with qt_ are given by Qt to its own inner widgets and would tell a reader
    // of the log nothing.
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))) {
        name += QLatin1Char(' ') + widget->objectName();
    }
    // Reading the property by name serves buttons, labels and line edits alike without a cast; a
    // widget that has no such property gives an invalid value.
    const QVariant text = widget->property("text");
    if (text.isValid() && !text.toString().isEmpty() &&
        !qobject_cast<const QPlainTextEdit*>(widget)) {
        name += QStringLiteral(" \"%1\"").arg(text.toString().left(30));
    }
    // A viewport is described by the scroll area it belongs to, which is the widget a reader of
    // the log would know.
    if (widget->parentWidget() && widget->objectName() == QLatin1String("qt_scrollarea_viewport")) {
        name = describeWidget(widget->parentWidget());
    }
    if (!widget->isWindow() && widget->window()) {
        name += QStringLiteral(" in ") +
                QString::fromLatin1(widget->window()->metaObject()->className());
    }
    return name;
}

// Builds two steps, one that settles on a window and one that clicks in it. The rolls are taken
// here, before the steps run, so the number taken does not depend on what is on the screen; the
// steps apply them to whatever they find then.
Action WalkActions::clickControl(Qt::MouseButton button, bool twice) {
    const int windowRoll = pick(100);
    const int controlRoll = pick(1 << 20);
    const int spotRoll = pick(1 << 20);
    // Both steps share this pointer, which outlives the function through them. The QPointer turns
    // null if the window is deleted between the steps, and the second step checks for that.
    auto chosen = std::make_shared<QPointer<QWidget>>();
    Action action;
    // Picks the window; one not in front is brought there first, as the reader's click
    // does, and may be sent back at once by a window that keeps itself in front.
    action.push_back([this, chosen, windowRoll] {
        QWidget* window = currentTarget();
        const std::vector<QWidget*> windows = shownWindows();
        // Rolls 0 to 14 of 100 leave the current window for one from the list, unless a popup or
        // modal dialog is open. The same roll then serves as the index: with four windows a roll
        // of 14 takes 14 % 4 = 2. With no current window at all, any roll picks from the list.
        if (!window || (windowRoll < 15 && !QApplication::activePopupWidget() &&
                        !QApplication::activeModalWidget() && !windows.empty())) {
            if (windows.empty()) {
                return QStringLiteral("(no window to click in)");
            }
            window = windows[static_cast<size_t>(windowRoll) % windows.size()];
        }
        *chosen = window;
        // The step ends after the activation, so that the driver lets the program settle before
        // the click and the next step can see whether the window kept the front.
        if (window != QApplication::activeWindow() && !QApplication::activePopupWidget()) {
            input_.activate(window);
            return QStringLiteral("the mouse goes to ") + describeWidget(window);
        }
        // An empty text means nothing worth logging; the driver writes no line for it.
        return QString();
    });
    action.push_back([this, chosen, button, twice, controlRoll, spotRoll] {
        QWidget* window = chosen->data();
        if (!window || !window->isVisible()) {
            return QStringLiteral("(the window is gone)");
        }
        // If the keyboard has gone to another window, the chosen one lost the front again, and the
        // click is given up.
        if (!QApplication::activePopupWidget() && window->windowType() != Qt::Popup &&
            keyboardWindow() != window->windowHandle()) {
            return QStringLiteral("(%1 did not stay in front)").arg(describeWidget(window));
        }
        std::vector<QWidget*> controls = controlsIn(window);
        if (button == Qt::RightButton) {
            // A context menu in the note pane offers Undo and Delete, which would take a
            // marker apart.
            std::erase(controls, noteEditor()->viewport());
        }
        if (controls.empty()) {
            return QStringLiteral("(nothing to click in %1)").arg(describeWidget(window));
        }
        QWidget* control = controls[static_cast<size_t>(controlRoll) % controls.size()];
        QRect area = control->rect();
        // In a menu or menu bar the spot is narrowed to one item, so that wide and narrow items
        // are chosen equally often, and gaps and separators are not hit.
        if (auto* menu = qobject_cast<QMenu*>(control)) {
            const QList<QAction*> actions = visibleActions(menu);
            if (!actions.isEmpty()) {
                area = menu->actionGeometry(actions.at(spotRoll % actions.size()));
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(control)) {
            const QList<QAction*> actions = visibleActions(bar);
            if (!actions.isEmpty()) {
                area = bar->actionGeometry(actions.at(spotRoll % actions.size()));
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(control->parentWidget());
                   view && view->model() && view->model()->rowCount() > 0) {
            // Aims at one row in the first column. A row scrolled out of sight does not meet the
            // viewport, and the whole viewport then stays the area; a row partly in sight is cut
            // to its visible part.
            const int row = spotRoll % view->model()->rowCount();
            const QRect item = view->visualRect(view->model()->index(row, 0));
            if (!item.isEmpty() && control->rect().intersects(item)) {
                area = item.intersected(control->rect());
            }
        }
        // Splits one roll into a column of 97 and a row of 89 and stretches them over the area,
        // first and last pixel included. A roll of 1000 gives column 30 and row 10: in an area 193
        // wide and 89 high that is 30 * 192 / 96 = 60 from the left and 10 from the top.
        const QPoint spot(area.left() + (spotRoll % 97) * (area.width() - 1) / 96,
                          area.top() + ((spotRoll / 97) % 89) * (area.height() - 1) / 88);
        if (twice) {
            input_.doubleClick(control, spot);
        } else {
            input_.click(control, spot, button);
        }
        return QStringLiteral("%1 on %2 at (%3,%4)")
            .arg(twice                       ? QStringLiteral("double click")
                 : button == Qt::RightButton ? QStringLiteral("right click")
                                             : QStringLiteral("click"),
                 describeWidget(control))
            .arg(spot.x())
            .arg(spot.y());
    });
    return action;
}

// Goes in four steps: main window to the front, menu open, item chosen, and a second choice if a
// submenu came up. Between them the driver waits for the program to settle, so each step looks
// again at what is really open.
Action WalkActions::useMenu() {
    const int menuRoll = pick(6);
    const int itemRoll = pick(1 << 20);
    const bool byKeys = pick(2) == 0;
    Action action;
    action.push_back([this] {
        // A popup or modal dialog is left in peace here; the next step then says in the log why no
        // menu was opened.
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
            keyboardWindow() == mainWindow()->windowHandle()) {
            return QString();
        }
        input_.activate(mainWindow());
        return QStringLiteral("to the main window for its menus");
    });
    // Opens the menu from the menu bar; the letter goes wherever the keyboard is.
    action.push_back([this, menuRoll, byKeys] {
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
            return QStringLiteral("(no menu while a modal dialog or menu is open)");
        }
        QMenu* menu = app_.window().mnuMain[static_cast<size_t>(menuRoll)];
        const QString title = menu->title();
        // A click needs the main window in front. When another window holds the keyboard, the
        // letter is sent even if the mouse was drawn, which tries the menu keys from there.
        if (byKeys || keyboardWindow() != mainWindow()->windowHandle()) {
            // Takes the letter after the ampersand, so "&File" gives F; without one indexOf gives
            // -1 and the first letter is used. Qt's key codes for Latin letters are those of the
            // capitals, hence toUpper.
            const QChar letter = title.at(title.indexOf(QLatin1Char('&')) + 1).toUpper();
            input_.key(static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
            return QStringLiteral("menu: Alt+%1 (%2) in %3")
                .arg(letter)
                .arg(title)
                .arg(describeWidget(currentTarget()));
        }
        QMenuBar* bar = app_.window().menuBar();
        input_.click(bar, bar->actionGeometry(menu->menuAction()).center());
        return QStringLiteral("menu: click on %1").arg(title);
    });
    // Picks an item of whichever menu is open, a submenu's too.
    const auto chooseItem = [this, itemRoll, byKeys] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return QStringLiteral("(no menu open)");
        }
        const QList<QAction*> actions = visibleActions(menu);
        if (actions.isEmpty()) {
            return QStringLiteral("(the menu is empty)");
        }
        // The same roll is reduced by the length of whichever menu is open: 7 takes index 2 in a
        // menu of five and index 1 in a submenu of three.
        qsizetype index = itemRoll % actions.size();
        // Exit ends the session; most of the time the reader meant the item below it.
        if (actions.at(index)->text() == QLatin1String("E&xit") && itemRoll % 4 != 0) {
            // The modulo wraps around, so an Exit at the end of the menu gives way to the first
            // item.
            index = (index + 1) % actions.size();
        }
        QAction* item = actions.at(index);
        const QString text = item->text();
        const int amp = text.indexOf(QLatin1Char('&'));
        // An item without a letter of its own falls through to the arrow keys.
        if (byKeys && amp >= 0 && amp + 1 < text.size()) {
            const QChar letter = text.at(amp + 1).toUpper();
            input_.key(static_cast<Qt::Key>(letter.unicode()));
            return QStringLiteral("menu item by letter %1: %2").arg(letter).arg(text);
        }
        if (byKeys) {
            // Presses Down index + 1 times, three times for index 2, then Return. The log names
            // the item aimed at.
            for (qsizetype i = 0; i <= index; ++i) {
                input_.key(Qt::Key_Down);
            }
            input_.key(Qt::Key_Return);
            return QStringLiteral("menu item by arrows: %1").arg(text);
        }
        input_.click(menu, menu->actionGeometry(item).center());
        return QStringLiteral("menu item by click: %1").arg(text);
    };
    action.push_back(chooseItem);
    // chooseItem is captured by value, because the local variable is gone by the time the step
    // runs.
    action.push_back([chooseItem] {
        // The item was a submenu: choose in it too.
        if (qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            return chooseItem();
        }
        return QString();
    });
    return action;
}

// Of the four ways 0 is Escape, 1 a button, and 2 and 3 the close box, which is also the fallback
// when way 1 finds no fitting button.
Action WalkActions::closeWindow() {
    const int way = pick(4);
    return {[this, way] {
        QWidget* target = currentTarget();
        // The main window is spared here, since closing it ends the session.
        if (!target || target == mainWindow()) {
            return QStringLiteral("(no window but the main one to close)");
        }
        // A popup has no close box, so it gets Escape whichever way was drawn.
        if (way == 0 || target->windowType() == Qt::Popup) {
            input_.key(Qt::Key_Escape);
            return QStringLiteral("Escape in ") + describeWidget(target);
        }
        if (way == 1) {
            for (QAbstractButton* button : target->findChildren<QAbstractButton*>()) {
                // Without the ampersand "&Cancel" and "Cancel" compare equal. The first fitting
                // button in child order is taken, not the first in the order of the names below.
                const QString text = button->text().remove(QLatin1Char('&'));
                if (button->isVisible() && button->isEnabled() &&
                    (text == QLatin1String("Cancel") || text == QLatin1String("Close") ||
                     text == QLatin1String("OK") || text == QLatin1String("Exit"))) {
                    input_.click(button, button->rect().center());
                    return QStringLiteral("click on ") + describeWidget(button);
                }
            }
        }
        input_.closeBox(target);
        return QStringLiteral("close box of ") + describeWidget(target);
    }};
}

// The choice covers the windows behind a modal dialog and the one already in front, so the
// activation may change nothing; it also tries what the program does when a blocked window is
// called forward.
Action WalkActions::switchWindow() {
    const int roll = pick(1 << 20);
    return {[this, roll] {
        if (QApplication::activePopupWidget()) {
            return QStringLiteral("(a menu is open)");
        }
        // The list is read when the step runs, since windows may have opened or closed after the
        // roll was taken.
        const std::vector<QWidget*> windows = shownWindows();
        if (windows.empty()) {
            return QStringLiteral("(no window)");
        }
        QWidget* window = windows[static_cast<size_t>(roll) % windows.size()];
        input_.activate(window);
        return QStringLiteral("activate ") + describeWidget(window);
    }};
}

}  // namespace orlenta::walk
