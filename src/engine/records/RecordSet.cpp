/*
 * Keeps a current position over the records of a book, either a chosen list of table rows or the
 * whole table, where position and row are the same number. Moves and successful searches end in
 * moveTo, which tells the owner before a record is left and again after the new position is set; a
 * failed search only notifies. Searches share one parsed criterion, kept between calls. While a
 * whole table is still loading, findAtHand answers from the rows already there or reports that it
 * needs the rest.
 */
#include "engine/records/RecordSet.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>

namespace orlenta::engine {

namespace {

// The first number given is 1, which leaves 0 to mean no generation; setBookmark relies on that.
// The counter is atomic, so sets made on different threads still get different numbers.
quint64 nextGeneration() {
    static std::atomic<quint64> counter{0};
    return ++counter;
}

// Handlers may replace the hook they run from, or the record set (a refresh from inside the
// notification); calling a copy keeps the running callback alive.
void call(const std::function<void()>& callback) {
    if (callback) {
        const std::function<void()> running = callback;
        running();
    }
}

}  // namespace

// Members are initialised in the order they are declared, so rows_ must stay declared before pos_
// and rowsAscending_, which read it.
RecordSet::RecordSet(BookFile* file, std::vector<int> rows, const DataControl* owner)
    : file_(file),
      owner_(owner),
      rows_(std::move(rows)),
      pos_(rows_.empty() ? -1 : 0),
      generation_(nextGeneration()),
      rowsAscending_(std::is_sorted(rows_.begin(), rows_.end())) {}

// The constructor sees an empty row list and sets pos_ to -1, so the position is worked out again
// once wholeTable_ is set; isEmpty depends on that flag.
RecordSet RecordSet::wholeTable(BookFile* file, const DataControl* owner) {
    RecordSet records(file, {}, owner);
    records.wholeTable_ = true;
    records.pos_ = records.isEmpty() ? -1 : 0;
    return records;
}

bool RecordSet::isEmpty() const {
    return !hasPosition(0);
}

int RecordSet::recordCount() const {
    if (wholeTable_) {
        return file_ ? file_->table().size() : 0;
    }
    return static_cast<int>(rows_.size());
}

bool RecordSet::hasPosition(int pos) const {
    if (pos < 0) {
        return false;
    }
    if (wholeTable_) {
        return file_ != nullptr && file_->table().hasRow(pos);
    }
    return static_cast<size_t>(pos) < rows_.size();
}

// A chosen list, a set without a file and a negative position have nothing to load, so they count
// as at hand.
bool RecordSet::isAtHand(int pos) const {
    return !wholeTable_ || file_ == nullptr || pos < 0 || file_->table().isRowAtHand(pos);
}

bool RecordSet::isComplete() const {
    return !wholeTable_ || file_ == nullptr || file_->table().isLoaded();
}

// With three records the positions 0 to 2 are records, -1 is before the first and 3 is past the
// last. An empty set is at both ends at once.
bool RecordSet::eof() const {
    return isEmpty() || (pos_ >= 0 && !hasPosition(pos_));
}

bool RecordSet::bof() const {
    return isEmpty() || pos_ < 0;
}

void RecordSet::moveFirst() {
    moveTo(isEmpty() ? -1 : 0);
}

void RecordSet::moveLast() {
    moveTo(isEmpty() ? -1 : recordCount() - 1);
}

// From the last of three records this goes to 3, which is eof, and further calls stay there; from
// -1 it goes to 0.
void RecordSet::moveNext() {
    // Within the rows at hand nothing waits; past them the count is known.
    moveTo(isEmpty() ? -1 : (hasPosition(pos_ + 1) ? pos_ + 1 : recordCount()));
}

void RecordSet::movePrevious() {
    moveTo(isEmpty() ? -1 : std::max(pos_ - 1, -1));
}

Result<void> RecordSet::findFirst(const QString& criteria) {
    return find(criteria, 0, Direction::Forward);
}

// Starting one past the current position keeps a repeated search from finding the same record
// again.
Result<void> RecordSet::findNext(const QString& criteria) {
    return find(criteria, pos_ + 1, Direction::Forward);
}

Result<void> RecordSet::findPrevious(const QString& criteria) {
    return find(criteria, pos_ - 1, Direction::Backward);
}

Result<void> RecordSet::findLast(const QString& criteria) {
    return find(criteria, recordCount() - 1, Direction::Backward);
}

Bookmark RecordSet::bookmark() const {
    return Bookmark{generation_, currentRow()};
}

Result<void> RecordSet::setBookmark(const Bookmark& bookmark) {
    // A bookmark holds a table row, which could be present in another set too, so the generation
    // must match before the row is looked up. Either error leaves the position unchanged and
    // notifies nobody.
    if (generation_ == 0 || bookmark.owner != generation_) {
        return Error{QCoreApplication::translate("RecordSet",
                                                 "The bookmark belongs to another record set.")};
    }
    const int pos = positionOfRow(bookmark.row);
    if (pos < 0) {
        return Error{
            QCoreApplication::translate("RecordSet", "The bookmark does not mark a record.")};
    }
    moveTo(pos);
    return {};
}

// A row of -1 gives no bookmark; DataControl's refresh uses this for a starting record that is not
// at hand, and then moves to the first.
std::optional<Bookmark> RecordSet::bookmarkOfRow(int row) const {
    if (positionOfRow(row) < 0) {
        return std::nullopt;
    }
    return Bookmark{generation_, row};
}

const Section* RecordSet::current() const {
    if (!hasCurrent() || file_ == nullptr) {
        return nullptr;
    }
    return &file_->table().at(currentRow());
}

Result<QVariant> RecordSet::field(QStringView name) const {
    const std::optional<Field> which = fieldByName(name);
    if (!which) {
        return Error{QCoreApplication::translate("RecordSet", "Unknown field '%1'").arg(name)};
    }
    const Section* section = current();
    if (section == nullptr) {
        return Error{QCoreApplication::translate("RecordSet", "No current record.")};
    }
    return fieldValue(*section, *which);
}

// The text and the accent rule together decide whether the kept criterion still fits, so a rule
// changed on the owner forces a new parse. A failed parse leaves the earlier criterion and its
// text as they were.
Result<void> RecordSet::parseCriterion(const QString& criteria) {
    const AccentRule rule = owner_ ? owner_->accentRule() : AccentRule::Kept;
    if (lastCriterion_ && lastCriteriaText_ == criteria && lastCriterion_->accentRule() == rule) {
        return {};
    }
    Result<Criterion> parsed = Criterion::parse(criteria, rule);
    if (!parsed) {
        return parsed.error();
    }
    lastCriterion_ = std::move(parsed.value());
    lastCriteriaText_ = criteria;
    return {};
}

Result<void> RecordSet::find(const QString& criteria, int start, Direction direction) {
    if (Result<void> parsed = parseCriterion(criteria); !parsed) {
        return parsed;
    }
    int found = -1;
    if (file_ != nullptr) {
        const BookTable& table = file_->table();
        const int count = recordCount();
        found = direction == Direction::Forward ? findForward(table, start, count)
                                                : findBackward(table, start, count);
    }
    endFind(found);
    return {};
}

void RecordSet::endFind(int found) {
    // Recorded before anyone is notified, because a handler may replace this record set and no
    // member may be touched after that.
    lastFindMatched_ = found >= 0;
    if (found < 0) {
        // The current record stays; the notification still tells the handlers about the miss.
        noMatch_ = true;
        notify();
        return;
    }
    moveTo(found);
}

Result<void> RecordSet::findKind(FindKind kind, const QString& criteria) {
    switch (kind) {
        case FindKind::First:
            return findFirst(criteria);
        case FindKind::Next:
            return findNext(criteria);
        case FindKind::Previous:
            return findPrevious(criteria);
        case FindKind::Last:
            break;
    }
    return findLast(criteria);
}

// NeedsRest leaves the position alone and notifies nobody, so the caller can repeat the search
// later. shownPast is how many rows after a match must be at hand as well before the match counts
// as settled.
Result<RecordSet::AtHand> RecordSet::findAtHand(FindKind kind, const QString& criteria,
                                                int shownPast) {
    // A selection was made from the whole book, which is therefore in.
    if (file_ == nullptr || !wholeTable_ || file_->table().isLoaded()) {
        if (Result<void> done = findKind(kind, criteria); !done) {
            return done.error();
        }
        return AtHand::Answered;
    }
    if (Result<void> parsed = parseCriterion(criteria); !parsed) {
        return parsed.error();
    }
    const BookTable& table = file_->table();
    // The rows at hand may begin in the middle of the book (where the reader left off):
    // only a search that lies wholly among them is settled by them.
    const int first = table.firstRowAtHand();
    const int end = first + table.rowsAtHand();
    // A search for the first match starts at row 0, so it can be settled only when the rows at
    // hand begin there.
    const int start = kind == FindKind::Next ? pos_ + 1 : 0;
    int found = -1;
    bool settled = false;
    switch (kind) {
        case FindKind::First:
        case FindKind::Next:
            // rowsAtHandOnly counts from 0, so table rows are shifted by first. With rows 100 to
            // 149 at hand and the current one 119, the search covers 20 to 49; a match at 25
            // becomes row 125 below.
            if (start >= first && start < end) {
                found =
                    lastCriterion_->firstMatch(table.rowsAtHandOnly(), start - first, end - first);
            }
            // A forward miss settles nothing, as a row not yet loaded may match.
            settled = found >= 0;
            break;
        case FindKind::Previous:
            if (pos_ > first && pos_ <= end) {
                found = lastCriterion_->lastMatch(table.rowsAtHandOnly(), 0, pos_ - first);
            }
            // Nothing before the current record holds it, when nothing lies before the rows.
            settled = found >= 0 || (first == 0 && pos_ <= end);
            break;
        // The last match may lie in rows still to come, so this kind needs the whole table.
        case FindKind::Last:
            break;
    }
    if (found >= 0) {
        found += first;
        // A match at row 125 with shownPast 3 also needs rows 126, 127 and 128.
        for (int pos = found + 1; pos <= found + shownPast && settled; ++pos) {
            settled = table.isRowAtHand(pos);
        }
    }
    if (!settled) {
        return AtHand::NeedsRest;
    }
    endFind(found);
    return AtHand::Answered;
}

namespace {

// Fewer consecutive rows than this are searched row by row: a scan would not pay for them.
constexpr int kShortestRange = 8;

}  // namespace

// Returns a position in this set, not a table row, or -1 for a miss or a start outside the set.
int RecordSet::findForward(const BookTable& table, int start, int count) const {
    if (start < 0 || start >= count) {
        return -1;
    }
    if (wholeTable_) {
        return lastCriterion_->firstMatch(table, start, count);
    }
    // Positions over consecutive rows are searched as one range of rows; short ones, which
    // a scan would not pay for, row by row.
    for (int pos = start; pos < count;) {
        int past = pos + 1;
        // In an unsorted list each position forms a run of its own and is tested singly.
        while (rowsAscending_ && past < count && rowAt(past) == rowAt(past - 1) + 1) {
            ++past;
        }
        if (past - pos >= kShortestRange) {
            const int row = lastCriterion_->firstMatch(table, rowAt(pos), rowAt(past - 1) + 1);
            if (row >= 0) {
                // If positions 5 to 14 hold rows 20 to 29, a match in row 23 is position 5 + (23 -
                // 20) = 8.
                return pos + (row - rowAt(pos));
            }
        } else {
            for (; pos < past; ++pos) {
                if (lastCriterion_->matches(table, rowAt(pos))) {
                    return pos;
                }
            }
        }
        pos = past;
    }
    return -1;
}

int RecordSet::findBackward(const BookTable& table, int start, int count) const {
    if (start < 0 || start >= count) {
        return -1;
    }
    if (wholeTable_) {
        return lastCriterion_->lastMatch(table, 0, start + 1);
    }
    // As forward: runs of consecutive rows as one range, short ones row by row.
    for (int pos = start; pos >= 0;) {
        int first = pos;
        while (rowsAscending_ && first > 0 && rowAt(first - 1) == rowAt(first) - 1) {
            --first;
        }
        if (pos - first + 1 >= kShortestRange) {
            // The range's end is exclusive, hence the + 1: a start at the position of row 27 in a
            // run from row 20 searches rows 20 to 27.
            const int row = lastCriterion_->lastMatch(table, rowAt(first), rowAt(pos) + 1);
            if (row >= 0) {
                return first + (row - rowAt(first));
            }
        } else {
            for (; pos >= first; --pos) {
                if (lastCriterion_->matches(table, rowAt(pos))) {
                    return pos;
                }
            }
        }
        pos = first - 1;
    }
    return -1;
}

// Binary search needs ascending rows; otherwise the list is walked. In rows 2, 5, 9, row 5 is
// position 1, while row 6 lands on 9, differs, and gives -1.
int RecordSet::positionOfRow(int row) const {
    if (row < 0) {
        return -1;
    }
    if (wholeTable_) {
        return hasPosition(row) ? row : -1;
    }
    if (rowsAscending_) {
        const auto it = std::lower_bound(rows_.begin(), rows_.end(), row);
        return it != rows_.end() && *it == row ? static_cast<int>(it - rows_.begin()) : -1;
    }
    const auto it = std::find(rows_.begin(), rows_.end(), row);
    return it != rows_.end() ? static_cast<int>(it - rows_.begin()) : -1;
}

void RecordSet::moveTo(int pos) {
    noMatch_ = false;
    // The owner is told while pos_ still marks the old record, so its hook can act on that one.
    // Moving to the same position skips this but still notifies.
    if (pos != pos_ && hasCurrent()) {
        leave();
    }
    pos_ = pos;
    // Nothing may touch members after this: a handler may have replaced this record set.
    notify();
}

void RecordSet::notify() {
    if (owner_) {
        call(owner_->onReposition);
    }
}

void RecordSet::leave() {
    if (owner_) {
        call(owner_->onBeforeLeave);
    }
}

}  // namespace orlenta::engine
