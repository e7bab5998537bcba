#pragma once

#include <QString>

namespace orlenta::platform {

// The family to ask Qt for when a form or the settings name a Windows font. An installed
// family is kept; a Windows font that is missing gets its metric-compatible Liberation
// stand-in by name, the face fontconfig would pick for it anyway. Asking for a missing
// family sends Qt through fontconfig's whole fallback search, a few milliseconds per font
// at start-up. Any other missing family is left for Qt to match.
QString LocalFontFamily(const QString& family);

}  // namespace orlenta::platform
