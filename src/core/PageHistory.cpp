/*
 * Keeps the ways back and forward as two stacks of rows, the nearest entry last. A JumpScope
 * compares the current row before and after a jump and passes a real move to recordJump(), which
 * pushes onto one stack and empties the other. goBack() and goForward() share step(), with the
 * stacks swapped. Rows are tested against the record set at each use, so an entry it cannot show
 * now is kept.
 */
#include "core/PageHistory.h"

#include "engine/records/RecordSet.h"

#include <algorithm>

namespace orlenta::core {
namespace {

bool reachable(const engine::RecordSet& records, int row) {
    return row != records.currentRow() && records.bookmarkOfRow(row).has_value();
}

bool anyReachable(const engine::RecordSet& records, const std::vector<int>& entries) {
    return std::any_of(entries.rbegin(), entries.rend(),
                       [&records](int row) { return reachable(records, row); });
}

}  // namespace

void PageHistory::recordJump(int fromRow) {
    if (fromRow < 0) {
        return;
    }
    behind_.push_back(fromRow);
    if (behind_.size() > static_cast<size_t>(kLimit)) {
        behind_.erase(behind_.begin());
    }
    ahead_.clear();
    tell();
}

bool PageHistory::canGoBack(const engine::RecordSet& records) const {
    return anyReachable(records, behind_);
}

bool PageHistory::canGoForward(const engine::RecordSet& records) const {
    return anyReachable(records, ahead_);
}

bool PageHistory::goBack(engine::RecordSet& records) {
    return step(records, behind_, ahead_);
}

bool PageHistory::goForward(engine::RecordSet& records) {
    return step(records, ahead_, behind_);
}

bool PageHistory::step(engine::RecordSet& records, std::vector<int>& from, std::vector<int>& to) {
    const int here = records.currentRow();
    // Nothing is changed unless a reachable entry exists, which also guarantees that the loop
    // below ends before from runs empty.
    if (here < 0 || !anyReachable(records, from)) {
        return false;
    }
    // With row 12 shown and from holding 3, 7, 9, where 9 is unreachable, to gains 12 and then 9,
    // from keeps 3, and 7 is shown.
    to.push_back(here);
    while (!reachable(records, from.back())) {
        to.push_back(from.back());
        from.pop_back();
    }
    const int target = from.back();
    from.pop_back();
    tell();
    // The move writes the note being typed through the record set's leave hook, as every
    // move does, and its repositioning shows the page.
    records.setBookmark(*records.bookmarkOfRow(target));
    return true;
}

void PageHistory::clear() {
    behind_.clear();
    ahead_.clear();
    tell();
}

void PageHistory::tell() const {
    if (changed) {
        changed();
    }
}

JumpScope::JumpScope(PageHistory& history, const engine::RecordSet& records)
    : history_(history),
      records_(records),
      fromRow_(records.currentRow()),
      outermost_(history.openScopes_ == 0) {
    ++history_.openScopes_;
}

JumpScope::~JumpScope() {
    --history_.openScopes_;
    const int toRow = records_.currentRow();
    // A nested scope records nothing, nor does a jump that starts or ends without a current row.
    if (outermost_ && fromRow_ >= 0 && toRow >= 0 && toRow != fromRow_) {
        history_.recordJump(fromRow_);
    }
}

}  // namespace orlenta::core
