#pragma once

namespace orlenta::core {

// Sets one of the shared flags for as long as it lives and clears it when it goes, so that
// no early return can leave a flag set (a WritingPage left set means no page is ever
// composed again). Where a step clears the flag before its last effects, release() clears it
// at that point; the destructor then does nothing.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : flag_(&flag) { flag = true; }
    ~FlagScope() { release(); }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

    void release() {
        if (flag_) {
            *flag_ = false;
            flag_ = nullptr;
        }
    }

  private:
    bool* flag_;
};

}  // namespace orlenta::core
