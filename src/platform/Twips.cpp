/*
 * Converts between twips and pixels by way of the logical DPI, each axis with its own, rounding to
 * whole pixels one way and keeping fractions the other.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace orlenta::platform {

namespace {
constexpr double kTwipsPerInch = 1440;
constexpr double kFallbackDpi = 96;

// Guards the divisions below: zero, a negative number or NaN becomes 96.
double usableDpi(double dpi) {
    return dpi > 0 ? dpi : kFallbackDpi;
}
}  // namespace

Twips Twips::forPrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return Twips(kFallbackDpi, kFallbackDpi);
    }
    return Twips(usableDpi(screen->logicalDotsPerInchX()),
                 usableDpi(screen->logicalDotsPerInchY()));
}

int Twips::toPixelsX(double twips) const {
    return qRound(twips * usableDpi(dpiX_) / kTwipsPerInch);
}

int Twips::toPixelsY(double twips) const {
    return qRound(twips * usableDpi(dpiY_) / kTwipsPerInch);
}

double Twips::fromPixelsX(int pixels) const {
    return pixels * kTwipsPerInch / usableDpi(dpiX_);
}

double Twips::fromPixelsY(int pixels) const {
    return pixels * kTwipsPerInch / usableDpi(dpiY_);
}

// Sizes are rounded apart from positions: at 96 DPI, left 100 and width 100 give 7 + 7 = 14, while
// an edge at 200 gives 13.
QRect Twips::toPixels(double left, double top, double width, double height) const {
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

}  // namespace orlenta::platform
