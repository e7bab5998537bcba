#include "platform/TwipGeometry.h"

#include <QVariant>
#include <QWidget>

namespace orlenta::platform {
namespace {

constexpr const char* kLeft = "twipLeft";
constexpr const char* kTop = "twipTop";
constexpr const char* kWidth = "twipWidth";
constexpr const char* kHeight = "twipHeight";

double stored(const QWidget* widget, const char* name, double fallback) {
    const QVariant value = widget->property(name);
    return value.isValid() ? value.toDouble() : fallback;
}

}  // namespace

TwipRect twipRect(const QWidget* widget) {
    const Twips twips = Twips::forPrimaryScreen();
    const QRect g = widget->geometry();
    return {stored(widget, kLeft, twips.fromPixelsX(g.x())),
            stored(widget, kTop, twips.fromPixelsY(g.y())),
            stored(widget, kWidth, twips.fromPixelsX(g.width())),
            stored(widget, kHeight, twips.fromPixelsY(g.height()))};
}

void setTwipRect(QWidget* widget, const Twips& twips, const TwipRect& rect) {
    widget->setProperty(kLeft, rect.left);
    widget->setProperty(kTop, rect.top);
    widget->setProperty(kWidth, rect.width);
    widget->setProperty(kHeight, rect.height);
    widget->setGeometry(twips.toPixels(rect.left, rect.top, rect.width, rect.height));
}

bool setTwipLeft(QWidget* widget, const Twips& twips, double left) {
    TwipRect r = twipRect(widget);
    r.left = left;
    setTwipRect(widget, twips, r);
    return true;
}

bool setTwipTop(QWidget* widget, const Twips& twips, double top) {
    TwipRect r = twipRect(widget);
    r.top = top;
    setTwipRect(widget, twips, r);
    return true;
}

bool setTwipWidth(QWidget* widget, const Twips& twips, double width) {
    if (width < 0) {
        return false;
    }
    TwipRect r = twipRect(widget);
    r.width = width;
    setTwipRect(widget, twips, r);
    return true;
}

bool setTwipHeight(QWidget* widget, const Twips& twips, double height) {
    if (height < 0) {
        return false;
    }
    TwipRect r = twipRect(widget);
    r.height = height;
    setTwipRect(widget, twips, r);
    return true;
}

}  // namespace orlenta::platform
