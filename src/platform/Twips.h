#pragma once

#include <QRect>

namespace orlenta::platform {

// The windows are laid out in twips (1/1440 inch), as they were designed; the screen's
// logical DPI turns them into pixels.
class Twips {
  public:
    explicit Twips(double logicalDpiX = 96, double logicalDpiY = 96)
        : dpiX_(logicalDpiX), dpiY_(logicalDpiY) {}
    // Reads the primary screen's logical DPI.
    static Twips forPrimaryScreen();

    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;
    double fromPixelsX(int pixels) const;
    double fromPixelsY(int pixels) const;
    QRect toPixels(double left, double top, double width, double height) const;

  private:
    double dpiX_;
    double dpiY_;
};

}  // namespace orlenta::platform
