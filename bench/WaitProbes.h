#pragma once

// What bench_wait watches a run with: messages answered at once, the longest gap between
// turns of the GUI thread's event loop, and the longest a key sent as the window system
// sends it waits to be handled.
#include "BenchReport.h"
#include "platform/MessageBox.h"

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace orlenta::bench {

// Answers every message at once, as a reader who reads nothing.
class SilentMessages : public platform::MessageBoxes {
  public:
    // Called as a message is shown: a find's miss is its answer.
    std::function<void()> onShow;
    platform::MessageAnswer show(QWidget*, const QString&, const QString&, platform::MessageIcon,
                                 platform::MessageButtons buttons) override {
        if (onShow) {
            onShow();
        }
        return buttons == platform::MessageButtons::YesNo ||
                       buttons == platform::MessageButtons::YesNoCancel
                   ? platform::MessageAnswer::No
                   : platform::MessageAnswer::Ok;
    }
};

// The longest time between two turns of the GUI thread's event loop, from a start.
class StallProbe {
  public:
    explicit StallProbe(Clock::time_point start) : last_(start) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }
    void tick() {
        const auto now = Clock::now();
        longest_ = std::max(longest_, std::chrono::duration<double>(now - last_).count());
        last_ = now;
    }
    // Counts what ran since the last tick as a step, and starts again.
    double takeLongest() {
        tick();
        const double longest = longest_;
        longest_ = 0;
        return longest;
    }

  private:
    QTimer timer_;
    Clock::time_point last_;
    double longest_ = 0;
};

// Keys sent to a window as the window system sends them, and the longest any waited
// before the program handled it. Shift, which changes nothing the reader sees.
class InputProbe : public QObject {
  public:
    explicit InputProbe(QWindow* window) : window_(window) {
        qApp->installEventFilter(this);
        QObject::connect(&timer_, &QTimer::timeout, [this] { send(); });
        timer_.start(5);
    }
    void stop() { timer_.stop(); }
    double longest() const {
        double longest = longest_;
        for (const Clock::time_point sent : sent_) {
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - sent).count());
        }
        return longest;
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Shift && !sent_.empty()) {
            longest_ = std::max(
                longest_, std::chrono::duration<double>(Clock::now() - sent_.front()).count());
            sent_.erase(sent_.begin());
        }
        return false;
    }

  private:
    void send() {
        sent_.push_back(Clock::now());
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window_, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window_, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    }

    QWindow* window_;
    QTimer timer_;
    std::vector<Clock::time_point> sent_;
    double longest_ = 0;
};

}  // namespace orlenta::bench
