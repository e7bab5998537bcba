/*
 * Switches the whole application to the Fusion style with a dark or the standard palette for as
 * long as a ThemeScope lives, then puts the earlier style and palette back. Nested scopes must end
 * in reverse order, as each restores what it found.
 */
#include "DarkPalette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace orlenta::testing {

QPalette DarkFusionPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::PlaceholderText, QColor(127, 127, 127));
    // Setting a colour without a group sets it for all groups, so these disabled ones must come
    // after the general ones above.
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

// The style is remembered by name, since setStyle deletes the old style object and a pointer to it
// would dangle.
ThemeScope::ThemeScope(bool dark)
    : before_(QApplication::palette()), styleBefore_(QApplication::style()->name()) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Must follow setStyle: the standard palette is asked of the style now in force.
    QApplication::setPalette(dark ? DarkFusionPalette() : QApplication::style()->standardPalette());
}

ThemeScope::~ThemeScope() {
    QApplication::setStyle(QStyleFactory::create(styleBefore_));
    QApplication::setPalette(before_);
}

}  // namespace orlenta::testing
