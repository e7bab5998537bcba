/*
 * Watches the run from a second thread, which wakes four times a second and compares the progress
 * counter with the value it last saw. A counter that stands still too long, or a run over its
 * total time, ends the whole process with exit code 3. The destructor stops the thread through a
 * flag and a condition variable.
 */
#include "walk/WalkWatchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace orlenta::walk {

// thread_ is the last member, so the lock, the condition and the flag exist before watch() starts
// to use them.
WalkWatchdog::WalkWatchdog(const WalkLog& log, const std::atomic<int>& progress, int seed,
                           int stallSeconds, int totalSeconds)
    : log_(log),
      progress_(progress),
      seed_(seed),
      stallSeconds_(stallSeconds),
      totalSeconds_(totalSeconds),
      thread_([this] { watch(); }) {}

WalkWatchdog::~WalkWatchdog() {
    {
        // Setting the flag under the lock keeps watch() from missing the wake-up between its test
        // and its sleep.
        const std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void WalkWatchdog::watch() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point lastMove = start;
    int lastSeen = progress_.load();
    std::unique_lock guard(lock_);
    while (!wake_.wait_for(guard, std::chrono::milliseconds(250), [this] { return stopping_; })) {
        const Clock::time_point now = Clock::now();
        if (progress_.load() != lastSeen) {
            lastSeen = progress_.load();
            lastMove = now;
        }
        const char* why = nullptr;
        if (now - lastMove > std::chrono::seconds(stallSeconds_)) {
            why = "made no progress for";
        } else if (now - start > std::chrono::seconds(totalSeconds_)) {
            why = "ran longer than";
        }
        if (why) {
            const int seconds = now - lastMove > std::chrono::seconds(stallSeconds_)
                                    ? stallSeconds_
                                    : totalSeconds_;
            std::fprintf(stdout,
                         "walk: PROBLEM: the walk of seed %d %s %d seconds at action %d; last: "
                         "%s\n",
                         seed_, why, seconds, lastSeen, log_.lastLine().c_str());
            std::fflush(stdout);
            // _Exit runs no destructors, which could wait on the stuck thread, and need not flush
            // stdout, hence the flush above.
            std::_Exit(3);
        }
    }
}

}  // namespace orlenta::walk
