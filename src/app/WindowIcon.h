#pragma once

#include <QImage>
#include <QObject>

#include <future>
#include <vector>

namespace orlenta::app {

// The program's icon for its windows. Decoding the bundled sizes held the first page back by
// a few milliseconds, so they are decoded on a worker while the windows are made, and the
// icon is given to the application once the first window other than the splash has painted.
// The desktop takes it from there; the window merely lacks it for its first frame.
class WindowIcon : public QObject {
    Q_OBJECT
  public:
    // Starts decoding, and sets the icon after the first such paint; a child of the
    // application, it removes itself once the icon is set.
    static void SetAfterFirstPaint();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    WindowIcon();
    void install();

    std::future<std::vector<QImage>> decoded_;
    bool queued_ = false;
};

}  // namespace orlenta::app
