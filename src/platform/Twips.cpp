#include "platform/Twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

namespace orlenta::platform {

namespace {
constexpr double kTwipsPerInch = 1440;
constexpr double kFallbackDpi = 96;
// Every letter once, in lower case as most of a caption is: a font's capitals keep closer
// to its small letters' width than another font's small letters do.
constexpr const char* kGrowthSample = "the quick brown fox jumps over the lazy dog";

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

Twips Twips::forPrimaryScreen(const QFont& controlFont) {
    Twips screen = forPrimaryScreen();
    screen.unmeasured_ = std::make_shared<const QFont>(controlFont);
    return screen;
}

const QSizeF& Twips::growth() const {
    if (unmeasured_) {
        growth_ = fontGrowth(*unmeasured_, dpiY_);
        unmeasured_.reset();
    }
    return growth_;
}

QSizeF fontGrowth(const QFont& font, double logicalDpiY) {
    // The design font's measures in ems, as set at 8 pt and 96 dpi (Liberation Sans, metric
    // twin of the font the windows were drawn with): the growth does not hang on that font
    // being installed.
    constexpr double kSampleEms = 20.0347;
    constexpr double kLineEms = 1.1514;
    constexpr double kDesignPoints = 8;
    const double designEm = kDesignPoints * usableDpi(logicalDpiY) / 72;
    const QFontMetricsF metrics(font);
    const double wide = metrics.horizontalAdvance(QString::fromLatin1(kGrowthSample));
    return QSizeF(qMax(1.0, wide / (kSampleEms * designEm)),
                  qMax(1.0, metrics.height() / (kLineEms * designEm)));
}

double Twips::layoutDpiX() const {
    return usableDpi(dpiX_) * growth().width();
}

double Twips::layoutDpiY() const {
    return usableDpi(dpiY_) * growth().height();
}

int Twips::toPixelsX(double twips) const {
    return qRound(twips * layoutDpiX() / kTwipsPerInch);
}

int Twips::toPixelsY(double twips) const {
    return qRound(twips * layoutDpiY() / kTwipsPerInch);
}

double Twips::fromPixelsX(int pixels) const {
    return pixels * kTwipsPerInch / layoutDpiX();
}

double Twips::fromPixelsY(int pixels) const {
    return pixels * kTwipsPerInch / layoutDpiY();
}

// Sizes are rounded apart from positions: at 96 DPI, left 100 and width 100 give 7 + 7 = 14, while
// an edge at 200 gives 13.
QRect Twips::toPixels(double left, double top, double width, double height) const {
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

}  // namespace orlenta::platform
