#pragma once

#include "walk/WalkLog.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace orlenta::walk {

// Ends a run that stops moving or runs too long, saying so with its seed and last action,
// so that no walk can hang the test suite.
class WalkWatchdog {
  public:
    WalkWatchdog(const WalkLog& log, const std::atomic<int>& progress, int seed, int stallSeconds,
                 int totalSeconds);
    ~WalkWatchdog();
    WalkWatchdog(const WalkWatchdog&) = delete;
    WalkWatchdog& operator=(const WalkWatchdog&) = delete;

  private:
    void watch();

    const WalkLog& log_;
    const std::atomic<int>& progress_;
    const int seed_;
    const int stallSeconds_;
    const int totalSeconds_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace orlenta::walk
