/*
 * Places widgets in twips and remembers the exact values in two dynamic properties, one with the
 * twips asked for and one with the pixel geometry that came of them. Reading returns the stored
 * twips while the geometry still matches, and otherwise converts the pixels. The single-edge
 * setters read the whole rectangle, change one value and set it again, so the other three keep
 * their exact values while the stored ones hold.
 */
#include "platform/TwipGeometry.h"

#include <QVariant>
#include <QWidget>

namespace orlenta::platform {
namespace {

constexpr const char* kTwips = "twipRect";
constexpr const char* kPixels = "twipPixels";

}  // namespace

TwipRect twipRect(const QWidget* widget) {
    return twipRect(widget, Twips::forPrimaryScreen());
}

TwipRect twipRect(const QWidget* widget, const Twips& twips) {
    // The twips set last, while the widget still stands where they put it; after anything
    // else moved or sized it, its pixels say where it is.
    const QVariant pixels = widget->property(kPixels);
    // At 96 DPI a top of 250 twips becomes 17 pixels, which alone would read back as 255; the
    // stored value gives 250.
    if (pixels.isValid() && pixels.toRect() == widget->geometry()) {
        const QList<QVariant> t = widget->property(kTwips).toList();
        return {t[0].toDouble(), t[1].toDouble(), t[2].toDouble(), t[3].toDouble()};
    }
    const QRect g = widget->geometry();
    return {twips.fromPixelsX(g.x()), twips.fromPixelsY(g.y()), twips.fromPixelsX(g.width()),
            twips.fromPixelsY(g.height())};
}

void setTwipRect(QWidget* widget, const Twips& twips, const TwipRect& rect) {
    widget->setGeometry(twips.toPixels(rect.left, rect.top, rect.width, rect.height));
    widget->setProperty(kTwips, QList<QVariant>{rect.left, rect.top, rect.width, rect.height});
    // Asks the widget for its geometry instead of reusing the computed one, because a minimum or
    // maximum size may have altered it, and the comparison in twipRect needs the real one.
    widget->setProperty(kPixels, widget->geometry());
}

bool setTwipLeft(QWidget* widget, const Twips& twips, double left) {
    TwipRect r = twipRect(widget, twips);
    r.left = left;
    setTwipRect(widget, twips, r);
    return true;
}

bool setTwipTop(QWidget* widget, const Twips& twips, double top) {
    TwipRect r = twipRect(widget, twips);
    r.top = top;
    setTwipRect(widget, twips, r);
    return true;
}

bool setTwipWidth(QWidget* widget, const Twips& twips, double width) {
    if (width < 0) {
        return false;
    }
    TwipRect r = twipRect(widget, twips);
    r.width = width;
    setTwipRect(widget, twips, r);
    return true;
}

bool setTwipHeight(QWidget* widget, const Twips& twips, double height) {
    if (height < 0) {
        return false;
    }
    TwipRect r = twipRect(widget, twips);
    r.height = height;
    setTwipRect(widget, twips, r);
    return true;
}

}  // namespace orlenta::platform
