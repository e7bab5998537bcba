#pragma once

#include <atomic>
#include <chrono>
#include <future>

namespace orlenta::testing {

// Holds a book's loading worker back after its first rows until the test opens the gate;
// a worker waits at most 20 s, so that a wait that never came fails the test instead of
// hanging it.
struct LoadGate {
    std::promise<void> promise;
    std::shared_future<void> opened = promise.get_future().share();
    std::atomic<bool> isOpen{false};
    void open() {
        if (!isOpen.exchange(true)) {
            promise.set_value();
        }
    }
    void waitAtMost() const { opened.wait_for(std::chrono::seconds(20)); }
};

}  // namespace orlenta::testing
