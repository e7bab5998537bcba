/*
 * Holds a book's rows in memory in ID order and answers look-ups and text scans over them, even
 * while a worker is still reading the rest. As long as pending_ is set, the rows in firstRows_ are
 * the ones that can be served; an operation that needs more calls complete(), which waits, takes
 * over the worker's rows and folded columns and clears pending_. Rows served early keep coming
 * from firstRows_ afterwards, so references to them stay good. Folded columns that did not come
 * with the book are built on first use and kept. PendingBook's mutex and done flag are the meeting
 * point with the worker.
 */
#include "engine/table/BookTable.h"

#include "engine/text/CaseFold.h"
#include "engine/text/ColumnScan.h"

#include <algorithm>
#include <array>

namespace orlenta::engine {

namespace {

constexpr std::array<std::pair<Field, const char*>, 5> kFieldNames{{
    {Field::Id, "ID"},
    {Field::Page, "page"},
    {Field::Roman, "roman"},
    {Field::Body, "body"},
    {Field::Note, "note"},
}};

// Roman or note; null for the others (the body is held compactly).
const std::optional<QString>* plainTextOf(const Section& section, Field field) {
    switch (field) {
        case Field::Roman:
            return &section.roman;
        case Field::Note:
            return &section.note;
        case Field::Body:
        case Field::Id:
        case Field::Page:
            break;
    }
    return nullptr;
}

}  // namespace

std::optional<Field> fieldByName(QStringView name) {
    for (const auto& [field, text] : kFieldNames) {
        if (name.compare(QLatin1StringView(text), Qt::CaseInsensitive) == 0) {
            return field;
        }
    }
    return std::nullopt;
}

QString fieldName(Field field) {
    for (const auto& [candidate, text] : kFieldNames) {
        if (candidate == field) {
            return QString::fromLatin1(text);
        }
    }
    return QString();
}

// A NULL text gives a null QVariant and an empty text gives a QVariant holding an empty string, so
// the two stay distinguishable.
QVariant fieldValue(const Section& section, Field field) {
    switch (field) {
        case Field::Id:
            return QVariant::fromValue(section.id);
        case Field::Page:
            return section.page ? QVariant::fromValue(*section.page) : QVariant();
        case Field::Roman:
        case Field::Body:
        case Field::Note:
            break;
    }
    if (field == Field::Body) {
        return section.body ? QVariant(section.body.toString()) : QVariant();
    }
    const std::optional<QString>* text = plainTextOf(section, field);
    return *text ? QVariant(**text) : QVariant();
}

namespace {

// The look-ups by ID are binary searches and depend on this order. The sort is stable, so rows
// that share an ID keep their order: IDs 5, 3, 5 become 3, then the first 5, then the second.
void sortById(std::vector<Section>& rows) {
    const auto byId = [](const Section& a, const Section& b) { return a.id < b.id; };
    if (!std::is_sorted(rows.begin(), rows.end(), byId)) {
        std::stable_sort(rows.begin(), rows.end(), byId);
    }
}

}  // namespace

BookTable::BookTable(std::vector<Section> rows) {
    sortById(rows);
    rows_.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

// These rows are not sorted here, unlike in the constructor above: they must come in ascending ID
// order, because rowOfIdAtHand searches them by halving.
BookTable::BookTable(std::vector<Section> firstRows, std::unique_ptr<PendingBook> rest,
                     LoadWatch watch, RowsAtHand place)
    : firstRows_(std::make_move_iterator(firstRows.begin()),
                 std::make_move_iterator(firstRows.end())),
      place_(place),
      pending_(std::move(rest)),
      watch_(std::move(watch)) {}

BookTable::BookTable(const BookTable& other) {
    *this = other;
}

// Waits for the other table's book first, so a copy starts out complete and the single take() of a
// PendingBook is not shared between two tables.
BookTable& BookTable::operator=(const BookTable& other) {
    if (this != &other) {
        other.complete();
        rows_ = other.rows_;
        firstRows_ = other.firstRows_;
        place_ = other.place_;
        foldedRoman_ = other.foldedRoman_;
        foldedBody_ = other.foldedBody_;
        foldedNote_ = other.foldedNote_;
        plainRoman_ = other.plainRoman_;
        plainBody_ = other.plainBody_;
        plainNote_ = other.plainNote_;
        pagesNotWhole_ = other.pagesNotWhole_;
        pending_.reset();
        watch_ = other.watch_;
    }
    return *this;
}

BookTable::~BookTable() = default;

void PendingBook::whenDone(std::function<void()> wake) {
    {
        // The test and the push happen under the lock that markDone holds while it sets the flag
        // and collects the list. Without it a wake could be queued just after the list was
        // collected and would not be called.
        const std::lock_guard<std::mutex> lock(wakeMutex_);
        if (!isDone()) {
            wakes_.push_back(std::move(wake));
            return;
        }
    }
    // Called outside the lock, so wake may itself use whenDone without a deadlock.
    wake();
}

void PendingBook::markDone() {
    std::vector<std::function<void()>> wakes;
    {
        const std::lock_guard<std::mutex> lock(wakeMutex_);
        // The release store pairs with the acquire load in isDone: a thread that sees true also
        // sees what the worker wrote before it.
        done_.store(true, std::memory_order_release);
        wakes.swap(wakes_);
    }
    for (const auto& wake : wakes) {
        wake();
    }
}

// Const because callers see the same book before and after; the members it fills are mutable. It
// does nothing once the book has been taken over.
void BookTable::complete() const {
    if (!pending_) {
        return;
    }
    // Held here: a wait begun inside this one takes the book and lets go of its loader.
    const std::shared_ptr<PendingBook> pending = pending_;
    // Copied, so that the same handlers are told of the start and the end of the wait even if
    // setLoadWatch is called in between.
    const LoadWatch watch = watch_;
    // Asked once and kept: the book may be done by the end, and onWait(false) must still follow
    // onWait(true).
    const bool waits = !pending->isDone();
    if (waits && watch.onWait) {
        watch.onWait(true);
    }
    if (waits && watch.waitFor) {
        watch.waitFor(*pending);
    }
    std::optional<QString> failure;
    // A wait begun inside waitFor may have taken the book already; then pending_ has changed, and
    // take(), which may be called once, is skipped. If waitFor came back early, take() blocks
    // until the rest is there.
    if (pending_ == pending) {
        LoadedBook rest = pending->take();
        // Must come before the rowCount() calls below, which would otherwise count the rows at
        // hand instead of the whole book.
        pending_.reset();
        rows_ = std::move(rest.rows);
        // A column that does not cover exactly the rows now served is dropped, and foldedColumn
        // builds it again when asked. This happens when reading stopped early and the rows at hand
        // outnumber those read.
        if (rest.body.isBuilt(rowCount())) {
            foldedBody_ = std::move(rest.body);
        }
        if (rest.roman.isBuilt(rowCount())) {
            foldedRoman_ = std::move(rest.roman);
        }
        if (rest.note.isBuilt(rowCount())) {
            foldedNote_ = std::move(rest.note);
        }
        failure = std::move(rest.failure);
        endedShort_ = failure.has_value();
        pagesNotWhole_ = std::move(rest.pagesNotWhole);
    }
    if (waits && watch.onWait) {
        watch.onWait(false);
    }
    // Told last, when the table is complete and the wait is over, so the handler can use the
    // table. In a nested wait the call that took the book reports it, and the outer one has no
    // failure to tell.
    if (failure && watch.onFailure) {
        watch.onFailure(*failure);
    }
}

BookTable BookTable::rowsAtHandOnly() const {
    if (!pending_) {
        return *this;
    }
    // Rows are numbered from 0 in the new table: with firstRow 200, its row 15 is row 215 here.
    return BookTable(std::vector<Section>(firstRows_.begin(), firstRows_.end()));
}

void BookTable::whenLoaded(std::function<void()> arrived) const {
    if (const std::shared_ptr<PendingBook> pending = pending_) {
        pending->whenDone(std::move(arrived));
    } else {
        arrived();
    }
}

// While the rest is arriving this counts the rows known to exist, not the book: firstRow 200 with
// 30 rows at hand gives 230.
size_t BookTable::rowCount() const {
    if (pending_) {
        return place_.firstRow + firstRows_.size();
    }
    // Rows handed over from the start are in rows_ too, unless reading stopped before them.
    return place_.firstRow == 0 ? std::max(firstRows_.size(), rows_.size()) : rows_.size();
}

// Checks nothing: the row must be below rowCount(), and while the rest is arriving it must be one
// of the rows at hand, since rows_ is still empty.
const Section& BookTable::rowAt(size_t row) const {
    return isFirstRow(row) ? firstRows_[row - place_.firstRow] : rows_[row];
}

int BookTable::size() const {
    complete();
    return static_cast<int>(rowCount());
}

// With rows 200 to 229 at hand, rows 50 and 215 exist without waiting. Row 230 waits for the book,
// unless lastRows says that none follows.
bool BookTable::hasRow(int row) const {
    if (row < 0) {
        return false;
    }
    const auto at = static_cast<size_t>(row);
    if (pending_ && (isFirstRow(at) || at < place_.firstRow)) {
        return true;  // the rows before those at hand were counted before these were read
    }
    if (pending_ && place_.lastRows) {
        return false;
    }
    if (at >= rowCount()) {
        complete();
    }
    return at < rowCount();
}

// The row must exist; hasRow is the test for that.
const Section& BookTable::at(int row) const {
    if (pending_ && !isFirstRow(static_cast<size_t>(row))) {
        complete();
    }
    return rowAt(static_cast<size_t>(row));
}

// Two kinds of "no": an empty optional means the rows at hand cannot tell, -1 means the ID is
// certainly not in the book. Say rows 200 to 229 hold IDs 201 to 230 and fromId is 201: ID 210
// gives row 209, ID 150 gives nothing, and ID 240 gives nothing, or -1 when lastRows is set.
std::optional<int> BookTable::rowOfIdAtHand(qint64 id) const {
    if (!pending_) {
        return rowOfIdInRows(id);
    }
    // Every row before those at hand has an ID below fromId; past the last of them, only
    // the rest can tell, unless none follows.
    if ((place_.firstRow > 0 && (!place_.fromId || id < *place_.fromId)) ||
        (!place_.lastRows && (firstRows_.empty() || firstRows_.back().id < id))) {
        return std::nullopt;
    }
    const auto first =
        std::lower_bound(firstRows_.begin(), firstRows_.end(), id,
                         [](const Section& row, qint64 key) { return row.id < key; });
    if (first == firstRows_.end() || first->id != id) {
        return -1;
    }
    return static_cast<int>(place_.firstRow + static_cast<size_t>(first - firstRows_.begin()));
}

int BookTable::rowOfId(qint64 id) const {
    complete();
    return rowOfIdInRows(id);
}

// Searches by index because the rows may be split between two deques. Rows before `low` have a
// smaller ID and rows from `high` on do not, so the search ends on the first of equal IDs: among
// 3, 5, 5, 9 the ID 5 gives row 1.
int BookTable::rowOfIdInRows(qint64 id) const {
    size_t low = 0;
    size_t high = rowCount();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (rowAt(middle).id < id) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low == rowCount() || rowAt(low).id != id) {
        return -1;
    }
    return static_cast<int>(low);
}

const FoldedColumn* BookTable::foldedColumn(Field field, AccentRule rule) const {
    FoldedColumn* column = nullptr;
    FoldedColumn* plain = nullptr;
    // Comes before complete(), so asking for a number field returns null without waiting. The
    // pointers stay valid across the wait, because complete() assigns to these same members.
    switch (field) {
        case Field::Roman:
            column = &foldedRoman_;
            plain = &plainRoman_;
            break;
        case Field::Body:
            column = &foldedBody_;
            plain = &plainBody_;
            break;
        case Field::Note:
            column = &foldedNote_;
            plain = &plainNote_;
            break;
        case Field::Id:
        case Field::Page:
            return nullptr;
    }
    complete();
    if (!column->isBuilt(rowCount())) {
        if (field == Field::Body) {
            column->build(rowCount(), [this](size_t i) { return &rowAt(i).body; });
        } else {
            column->build(rowCount(),
                          [this, field](size_t i) { return plainTextOf(rowAt(i), field); });
        }
    }
    if (rule == AccentRule::Kept) {
        return column;
    }
    // Derived from the folded column, not from the rows, so that one has to be built first even
    // when accents are ignored.
    if (!plain->isBuilt(rowCount())) {
        *plain = column->withoutAccents();
    }
    return plain;
}

// The row must exist; it is not checked against the column.
FoldedText BookTable::folded(int row, Field field) const {
    const FoldedColumn* column = foldedColumn(field);
    if (!column) {
        return FoldedText();
    }
    const auto at = static_cast<size_t>(row);
#if defined(__GNUC__)
    // The last row has no next one to ask for.
    if (at + 1 < column->texts.size()) {
        // Scans mostly walk forward and often stop early in a row, which the hardware
        // prefetcher cannot guess: ask for the start of the next row now.
        const FoldedText& next = column->texts[at + 1];
        __builtin_prefetch(next.isNarrow() ? static_cast<const void*>(next.narrow())
                                           : static_cast<const void*>(next.wide()));
    }
#endif
    return column->texts[at];
}

// A number field, an empty range and an empty needle all give -1, the same as no hit. `end` itself
// is not searched.
int BookTable::firstRowContaining(Field field, const SubstringSearcher& needle, int first, int end,
                                  AccentRule rule) const {
    const FoldedColumn* column = foldedColumn(field, rule);
    if (!column || first < 0 || first >= end || needle.size() == 0) {
        return -1;
    }
    const ColumnHit hit =
        findInColumn(*column, needle, static_cast<size_t>(first), static_cast<size_t>(end));
    return hit.found() ? static_cast<int>(hit.row) : -1;
}

void BookTable::setNote(int row, const std::optional<QString>& note) {
    // Waits even for a row at hand: the rest brings its own folded notes, which would replace a
    // change made to foldedNote_ before it came.
    complete();
    // The note goes into the copy that rowAt serves; for a row handed out early that is the one in
    // firstRows_, and the twin in rows_ stays unread.
    const auto at = static_cast<size_t>(row);
    (isFirstRow(at) ? firstRows_[at - place_.firstRow] : rows_[at]).note = note;
    plainNote_ = FoldedColumn();  // made again when next asked for: notes change seldom
    // If the column is not built yet there is nothing to mend: it will be folded from the rows,
    // new note included.
    if (foldedNote_.isBuilt(rowCount())) {
        foldedNote_.replace(at, note);
    }
}

}  // namespace orlenta::engine
