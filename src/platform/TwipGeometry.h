#pragma once

#include "platform/Twips.h"

class QWidget;

namespace orlenta::platform {

// A widget's place in twips. The layout arithmetic is done in twips and kept on the
// widget, so reading a size back gives what was set rather than a rounded pixel value.
struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const TwipRect&) const = default;
};

TwipRect twipRect(const QWidget* widget);
// The same, converting a widget that something else placed at this DPI.
TwipRect twipRect(const QWidget* widget, const Twips& twips);
void setTwipRect(QWidget* widget, const Twips& twips, const TwipRect& rect);

// Single edges, as the old layout code set them one at a time. A negative width or
// height is refused (false) and leaves the widget as it was.
bool setTwipLeft(QWidget* widget, const Twips& twips, double left);
bool setTwipTop(QWidget* widget, const Twips& twips, double top);
bool setTwipWidth(QWidget* widget, const Twips& twips, double width);
bool setTwipHeight(QWidget* widget, const Twips& twips, double height);

}  // namespace orlenta::platform
