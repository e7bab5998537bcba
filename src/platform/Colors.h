#pragma once

#include <QColor>

namespace orlenta::platform {

// Stored colours are 0x00BBGGRR: red in the low byte, then green, then blue. The high
// byte is not a colour component and is ignored.
inline QColor fromBgr(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline int toBgr(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

}  // namespace orlenta::platform
