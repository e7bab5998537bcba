#pragma once

#include <QRect>
#include <QSizeF>

#include <memory>

class QFont;

namespace orlenta::platform {

// The windows are laid out in twips (1/1440 inch), as they were designed for a small 8 pt
// dialog font; the screen's logical DPI turns them into pixels.
class Twips {
  public:
    explicit Twips(double logicalDpiX = 96, double logicalDpiY = 96,
                   QSizeF fontGrowth = QSizeF(1, 1))
        : dpiX_(logicalDpiX), dpiY_(logicalDpiY), growth_(fontGrowth) {}
    // Reads the primary screen's logical DPI.
    static Twips forPrimaryScreen();
    // The same, grown by how much wider and taller the controls' font is than the 8 pt
    // font the twips were drawn for, so that a larger desktop font gets larger controls.
    // The font is measured when the first length is converted: the first use of any font
    // loads the system's font configuration, and whoever makes the twips early (the
    // program's core) need not wait for that yet.
    static Twips forPrimaryScreen(const QFont& controlFont);

    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;
    double fromPixelsX(int pixels) const;
    double fromPixelsY(int pixels) const;
    QRect toPixels(double left, double top, double width, double height) const;
    // The screen's twips alone, for what must not change with the desktop's font: the
    // window a page is printed from sets its own font.
    Twips withoutFontGrowth() const { return Twips(dpiX_, dpiY_); }

  private:
    double layoutDpiX() const;
    double layoutDpiY() const;
    const QSizeF& growth() const;

    double dpiX_;
    double dpiY_;
    mutable QSizeF growth_;
    // The controls' font while it is not yet measured; growth_ holds its measure after.
    mutable std::shared_ptr<const QFont> unmeasured_;
};

// How many times wider and taller than the 8 pt design font this font sets text, never
// less than 1: the twips give the room a control needs at least.
QSizeF fontGrowth(const QFont& font, double logicalDpiY);

}  // namespace orlenta::platform
