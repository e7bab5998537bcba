#pragma once

namespace orlenta::core {

// The page as the reader sees it: whoever changes how it looks has it shown again.
class PageDisplay {
  public:
    // Applies the display settings to both panes and composes the page again.
    virtual void RedisplayPage() = 0;

  protected:
    ~PageDisplay() = default;
};

}  // namespace orlenta::core
