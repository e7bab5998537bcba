#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <Qt>

#include <optional>

class QWidget;
class QWindow;

namespace orlenta::walk {

// Input as the window system delivers it: queued for the event loop, with time stamps of
// the walk's own that move on by a second per event, so that two clicks only ever make a
// double click when the walk means one.
class WalkInput {
  public:
    // A key to the window that has the keyboard (an open menu takes it from there).
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Each character as the key that types it.
    void type(const QString& text);
    void click(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QWidget* widget, QPoint local);
    // What a window manager does when the reader picks a window.
    void activate(QWidget* window);
    // The window's close box.
    void closeBox(QWidget* window);

  private:
    // Where a point of a widget is for the window system, and when it is clicked.
    struct Spot {
        QWindow* window;
        QPointF local;
        QPointF global;
        ulong stamp;
    };
    std::optional<Spot> spotOf(QWidget* widget, QPoint local);
    void keyEvent(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                  const QString& text);
    void press(QWindow* window, QPointF local, QPointF global, Qt::MouseButton button, ulong stamp);
    ulong nextStamp();

    ulong stamp_ = 1000000;
};

// The window keys go to: an open menu's, the focus window, or the active one.
QWindow* keyboardWindow();

}  // namespace orlenta::walk
