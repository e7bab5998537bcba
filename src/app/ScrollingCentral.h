#pragma once

#include "platform/Twips.h"

#include <functional>
#include <initializer_list>

class QMainWindow;
class QWidget;

namespace orlenta::app {

// The main window's client area, inside a scroll area that shows a bar only when the frames
// are wider than the window (a large desktop font on a small screen): they keep their
// places and their size, and none is cut off.
QWidget* MakeScrollingCentral(QMainWindow& window);

// Once the frames are in it: keeps the client area at least as wide as the frames side by
// side, with a margin, where the desktop's font has made them wider than the window, and
// runs layOut each time the area's size changes.
void HoldFrames(QWidget& central, std::initializer_list<const QWidget*> frames,
                const platform::Twips& twips, std::function<void()> layOut);

// The part of the client area the window shows, in pixels from its left edge (its right
// one, right to left), where the page is laid out while the frames scroll.
struct ViewedPart {
    int left = 0;
    int width = 0;
};
ViewedPart InView(const QWidget& central);

}  // namespace orlenta::app
