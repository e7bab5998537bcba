#pragma once

#include <functional>
#include <vector>

namespace orlenta::engine {
class RecordSet;
}

namespace orlenta::core {

// Back and forward over the pages the reader jumped away from, as in a browser. Each entry
// is the book-table row of the section that began the page left; a row names one section
// even where IDs repeat. Kept for the run only.
class PageHistory {
  public:
    static constexpr int kLimit = 100;

    // A jump left the page that began with this row: it becomes the nearest way back, and
    // whatever lay ahead after going back is dropped.
    void recordJump(int fromRow);

    // Whether an entry the record set holds lies that way; entries it does not hold (outside
    // an active query) and the page shown itself are passed over.
    bool canGoBack(const engine::RecordSet& records) const;
    bool canGoForward(const engine::RecordSet& records) const;
    // Shows the page that begins with the nearest such entry; the page left becomes the
    // nearest entry the other way, and the entries passed over go with it, in order. False
    // when there is nowhere to go.
    bool goBack(engine::RecordSet& records);
    bool goForward(engine::RecordSet& records);

    // The entries, oldest first, and those ahead, nearest first; for tests and the menu.
    const std::vector<int>& behind() const { return behind_; }
    const std::vector<int>& ahead() const { return ahead_; }
    void clear();

    // Told whenever the entries change, so the menu items can follow.
    std::function<void()> changed;

  private:
    friend class JumpScope;
    bool step(engine::RecordSet& records, std::vector<int>& from, std::vector<int>& to);
    void tell() const;

    std::vector<int> behind_;  // the nearest way back last
    std::vector<int> ahead_;   // the nearest way forward last
    int openScopes_ = 0;
};

// Around a jump (go-to page, division, find, headers, bookmark, note search, the notes list,
// the navigator's First and Last): when the record set stands on another section afterwards,
// the section the page began with is recorded. Jumps made inside a jump count once.
class JumpScope {
  public:
    JumpScope(PageHistory& history, const engine::RecordSet& records);
    ~JumpScope();
    JumpScope(const JumpScope&) = delete;
    JumpScope& operator=(const JumpScope&) = delete;

  private:
    PageHistory& history_;
    const engine::RecordSet& records_;
    int fromRow_;
    bool outermost_;
};

}  // namespace orlenta::core
