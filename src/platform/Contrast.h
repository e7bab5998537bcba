#pragma once

#include <QColor>

namespace orlenta::platform {

// The contrast a reader needs between text and what lies behind it (WCAG's level for
// ordinary text).
inline constexpr double kReadableContrast = 4.5;

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// A colour the program fixes (a blue title, a red label) as it can be read on this
// background: the colour itself when it stands out enough, otherwise the nearest darker or
// lighter shade of its hue that does. A dark theme thus gets a lighter blue, not black.
QColor ReadableOn(const QColor& fixed, const QColor& background);

}  // namespace orlenta::platform
