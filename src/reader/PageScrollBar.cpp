#include "reader/PageScrollBar.h"

#include "reader/FocusMark.h"

#include <QKeyEvent>

namespace orlenta::reader {

PageScrollBar::PageScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

// QScrollBar inverts its controls, so that a wheel turned down scrolls down; for a bar lying
// flat that sent Right to the earlier pages. Right goes to later pages, left to earlier, and
// mirrored so in a right-to-left layout.
void PageScrollBar::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() == Qt::NoModifier && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        const bool towardsLater = (key == Qt::Key_Right) != isRightToLeft();
        triggerAction(towardsLater ? SliderSingleStepAdd : SliderSingleStepSub);
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void PageScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    DrawFocusMark(*this);
}

}  // namespace orlenta::reader
