#pragma once

#include <QPalette>

namespace orlenta::testing {

// The Fusion style's colours turned dark, as a desktop's dark theme hands them to Qt.
QPalette DarkFusionPalette();

// For its lifetime the application runs in the Fusion style, dark or in its own light
// colours; the style and colours before it come back after it.
class ThemeScope {
  public:
    explicit ThemeScope(bool dark);
    ~ThemeScope();
    ThemeScope(const ThemeScope&) = delete;
    ThemeScope& operator=(const ThemeScope&) = delete;

  private:
    QPalette before_;
    QString styleBefore_;
};

}  // namespace orlenta::testing
