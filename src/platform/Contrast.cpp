#include "platform/Contrast.h"

#include <algorithm>
#include <cmath>

namespace orlenta::platform {
namespace {

double linear(double component) {
    return component <= 0.04045 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The colour's hue and saturation at another lightness, 0 black to 1 white.
QColor atLightness(const QColor& colour, double lightness) {
    const QColor hsl = colour.toHsl();
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), static_cast<float>(lightness))
        .toRgb();
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& fixed, const QColor& background) {
    if (ContrastRatio(fixed, background) >= kReadableContrast) {
        return fixed;
    }
    // Towards whichever end stands out more on this background: one of them always reaches
    // the contrast, and lightness changes luminance one way only, so halving finds the
    // nearest shade that does.
    const bool lighten =
        ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background);
    double near = fixed.toHsl().lightnessF();
    double far = lighten ? 1.0 : 0.0;
    for (int step = 0; step < 24; ++step) {
        const double middle = (near + far) / 2;
        if (ContrastRatio(atLightness(fixed, middle), background) >= kReadableContrast) {
            far = middle;
        } else {
            near = middle;
        }
    }
    return atLightness(fixed, far);
}

}  // namespace orlenta::platform
