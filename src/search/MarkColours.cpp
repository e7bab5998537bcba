/*
 * Chooses the mark colours for a page background. MarkColoursOn measures the background's distance
 * from yellow and orange; if either is too near, it picks darker marks by ContrastRatio, which
 * rests on the luminance helpers above it.
 */
#include "search/MarkColours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orlenta::search {
namespace {

const QColor kYellow(255, 255, 0);
const QColor kOrange(255, 165, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// Within this distance (of 441 in the RGB cube) a background hides yellow marks. A light
// cream still shows them; a lemon or gold background does not.
constexpr double kTooCloseToYellow = 120;

// Undoes the sRGB gamma curve for a component from 0 to 255, giving 0 to 1, so that the weighted
// sum in luminance is proportional to light.
double linear(int component) {
    const double c = component / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double distance(const QColor& a, const QColor& b) {
    const double red = a.red() - b.red();
    const double green = a.green() - b.green();
    const double blue = a.blue() - b.blue();
    return std::sqrt(red * red + green * green + blue * blue);
}

// The list must not be empty, because the result is dereferenced. On a tie the earlier candidate
// wins.
QColor mostContrasting(const QColor& background, std::initializer_list<QColor> candidates) {
    return *std::max_element(candidates.begin(), candidates.end(),
                             [&background](const QColor& a, const QColor& b) {
                                 return ContrastRatio(a, background) < ContrastRatio(b, background);
                             });
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The added 0.05 keeps black from causing a division by zero: white against black is 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

MarkColours MarkColoursOn(const QColor& background) {
    const QColor opaque(background.red(), background.green(), background.blue());
    // White lies 255 from yellow and about 270 from orange, so it keeps the usual marks. Gold
    // (255, 215, 0) lies 40 from yellow and gets the darker ones.
    if (distance(opaque, kYellow) >= kTooCloseToYellow &&
        distance(opaque, kOrange) >= kTooCloseToYellow) {
        return {kYellow, kBlack, kOrange, kBlack};
    }
    const QColor hit =
        mostContrasting(opaque, {QColor(0, 70, 200), QColor(0, 140, 140), QColor(110, 0, 160)});
    const QColor find =
        mostContrasting(opaque, {QColor(190, 0, 40), QColor(120, 0, 0), QColor(200, 0, 160)});
    // The text is contrasted with its own mark, not with the page around it.
    return {hit, mostContrasting(hit, {kBlack, kWhite}), find,
            mostContrasting(find, {kBlack, kWhite})};
}

}  // namespace orlenta::search
