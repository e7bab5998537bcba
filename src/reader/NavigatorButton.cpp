/*
 * Draws a triangle, with a bar at its tip where asked for, over the base class's own painting. The
 * shape is worked out from the button's size at each paint, so it follows a resize.
 */
#include "reader/NavigatorButton.h"

#include "reader/FocusMark.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace orlenta::reader {

NavigatorButton::NavigatorButton(Points points, bool toTheEnd, QWidget* parent)
    : QToolButton(parent), points_(points), toTheEnd_(toTheEnd) {}

void NavigatorButton::paintEvent(QPaintEvent* event) {
    // This must come first: painted later, the button's background would cover the arrow.
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // A triangle half the button's narrower side tall, with the bar just beyond its tip for
    // First and Last; the whole is centred.
    const QRectF area = rect();
    // A 24 by 20 button gives height 10, width 6, bar 1.4 and gap 1, 8.4 in all.
    const double height = std::max(4.0, std::min(area.width(), area.height()) * 0.5);
    const double width = height * 0.6;
    const double bar = toTheEnd_ ? std::max(1.0, height * 0.14) : 0.0;
    const double gap = toTheEnd_ ? std::max(1.0, height * 0.1) : 0.0;
    const double whole = width + gap + bar;
    const double top = area.center().y() - height / 2;
    double left = area.center().x() - whole / 2;
    const bool toLeft = points_ == Points::Left;
    if (toTheEnd_) {
        const double barLeft = toLeft ? left : left + width + gap;
        painter.drawRect(QRectF(barLeft, top, bar, height));
        // Pointing left, the bar takes the left edge and the triangle moves past it.
        if (toLeft) {
            left += bar + gap;
        }
    }
    const double tip = toLeft ? left : left + width;
    const double base = toLeft ? left + width : left;
    painter.drawPolygon(QPolygonF(
        {QPointF(tip, top + height / 2), QPointF(base, top), QPointF(base, top + height)}));
    // DrawFocusMark opens its own painter on this button, and a widget takes only one active
    // painter at a time.
    painter.end();
    DrawFocusMark(*this);
}

}  // namespace orlenta::reader
