#pragma once

#include "platform/Desktop.h"

namespace orlenta::platform {

// The hourglass for as long as it lives. Waits nest: each one restores only its own, so an
// hourglass shown inside another leaves the outer one up.
class WaitCursor {
  public:
    explicit WaitCursor(Pointer& pointer) : pointer_(&pointer) { pointer.setWait(); }
    ~WaitCursor() { release(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // The pointer back before the scope ends, for a step that restores it midway.
    void release() {
        if (pointer_) {
            pointer_->restore();
            pointer_ = nullptr;
        }
    }

  private:
    Pointer* pointer_;
};

}  // namespace orlenta::platform
