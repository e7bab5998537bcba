/*
 * Collects the widgets of a window that take focus by Tab, asks the accessibility interface for
 * the name and description of each, and lists those that are unnamed or sound alike. It works in
 * two passes, because a duplicate is only known once the whole window has been counted.
 */
#include "AccessibleSweep.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHash>
#include <QWidget>

namespace orlenta::testing {
namespace {

// The walk ends at the window, so a combo box or spin box further out doesn't count.
bool insideCompound(const QWidget* control, const QWidget* window) {
    for (const QWidget* up = control->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up)) {
            return true;
        }
    }
    return false;
}

}  // namespace

QStringList IndistinctControls(QWidget* window) {
    QList<QWidget*> reachable;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the window did, so the window itself
        // need not be on screen. A control with a focus proxy passes its focus on and is left out.
        if ((control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(window) &&
            !control->focusProxy() && !insideCompound(control, window)) {
            reachable << control;
        }
    }
    // A control is told apart by its name and its description together. A combo box is named
    // by the entry it shows, so its description must say what it is for.
    const auto heard = [](QWidget* control) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        return reader->text(QAccessible::Name).trimmed() + QStringLiteral(" / ") +
               reader->text(QAccessible::Description).trimmed();
    };
    QHash<QString, int> holders;
    for (QWidget* control : reachable) {
        ++holders[heard(control)];
    }
    QStringList indistinct;
    for (QWidget* control : reachable) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        const bool unnamed = !reader || reader->text(QAccessible::Name).trimmed().isEmpty() ||
                             (qobject_cast<QComboBox*>(control) &&
                              reader->text(QAccessible::Description).trimmed().isEmpty());
        // Two buttons both heard as "OK / " give a count of 2, so both are listed, not just the
        // second.
        if (unnamed || holders.value(heard(control)) > 1) {
            indistinct << control->objectName() + QStringLiteral(": ") + heard(control);
        }
    }
    return indistinct;
}

}  // namespace orlenta::testing
