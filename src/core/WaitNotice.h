#pragma once

#include "platform/WaitCursor.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace orlenta::core {

// What the reader sees while something asked for waits for the rest of the book without
// holding the window: the hourglass, a line saying what waits and a Cancel button, at the
// bottom right of the window. The window takes keys and clicks meanwhile. Goes with the
// wait it stands for.
class WaitNotice : public QFrame {
    Q_OBJECT
  public:
    WaitNotice(QWidget* window, platform::Pointer& pointer, const QString& text);

    // The wait is over: the hourglass goes at once, the notice once control returns to the
    // event loop (it may be ending from its own Cancel).
    void finish();

    QLabel* lblWaiting;
    QPushButton* cmdCancel;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeInWindow();

    platform::WaitCursor wait_;
};

}  // namespace orlenta::core
