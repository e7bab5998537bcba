#pragma once

#include <QPainter>
#include <QWidget>

namespace orlenta::reader {

// A frame in the theme's highlight colour round a control that has the keyboard's focus.
// The navigator buttons and the page scroll bar draw it themselves: Fusion marks neither,
// and a reader moving by Tab must see where the keys go.
inline void DrawFocusMark(QWidget& control) {
    if (!control.hasFocus()) {
        return;
    }
    QPainter painter(&control);
    QPen pen(control.palette().color(QPalette::Highlight));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(control.rect()).adjusted(1, 1, -1, -1));
}

}  // namespace orlenta::reader
