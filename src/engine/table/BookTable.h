#pragma once

#include "engine/table/PagesNotWhole.h"
#include "engine/text/AccentFold.h"
#include "engine/text/BigramSignature.h"
#include "engine/text/CompactText.h"
#include "engine/text/FoldedColumn.h"
#include "engine/text/FoldedText.h"
#include "engine/text/SubstringSearch.h"

#include <QString>
#include <QStringView>
#include <QVariant>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace orlenta::engine {

enum class Field { Id, Page, Roman, Body, Note };

// Field names are matched without regard to case ("ROMAN", "roman", "Roman").
std::optional<Field> fieldByName(QStringView name);
QString fieldName(Field field);

// One row of tblMain. NULL is kept apart from the empty text.
struct Section {
    qint64 id = 0;
    std::optional<qint64> page;
    std::optional<QString> roman;
    CompactText body;  // the longest text by far: held compactly
    std::optional<QString> note;
    // The row's own identity, never shared with another row of the book: the file's row
    // key where it has one (a note is written through it), else the row's place in the
    // file. ID need be neither unique nor set.
    qint64 rowId = 0;
};

// Field value as the record set hands it out: a null QVariant for NULL,
// qint64 for ID and page, QString for the texts.
QVariant fieldValue(const Section& section, Field field);

// The rest of a book that is still being read behind the first rows: the rows, and the
// folded columns of the whole book.
struct LoadedBook {
    std::deque<Section> rows;
    FoldedColumn body;
    FoldedColumn roman;
    FoldedColumn note;
    std::optional<QString> failure;  // why reading stopped early, in words for the reader
    PagesNotWhole pagesNotWhole;
};

// Where the rows handed over at once stand while the rest is arriving: from `firstRow` on
// in the book; every row before them has an ID below `fromId`, and none follows them when
// `lastRows`. From the book's start, with nothing known past them, by default.
struct RowsAtHand {
    size_t firstRow = 0;
    std::optional<qint64> fromId;
    bool lastRows = false;
};

class PendingBook {
  public:
    virtual ~PendingBook() = default;
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Calls wake once, when the whole book is in: at once when it is already, otherwise
    // on the worker that finishes it.
    void whenDone(std::function<void()> wake);
    // Blocks until the whole book is read and folded; called once.
    virtual LoadedBook take() = 0;

  protected:
    // The worker's last step, once everything take() hands over is ready.
    void markDone();

  private:
    std::mutex wakeMutex_;
    std::vector<std::function<void()>> wakes_;
    std::atomic<bool> done_{false};
};

// Told when an operation must wait for the rest of the book, and when it may go on; and
// when reading failed part-way.
struct LoadWatch {
    std::function<void(bool waiting)> onWait;
    // Waits for the rest, letting the program go on with what it may do meanwhile; returns
    // once rest.whenDone has woken it, or earlier when the program is ending. The rest may
    // be taken by a wait begun inside this one. Without it, the wait blocks.
    std::function<void(PendingBook& rest)> waitFor;
    std::function<void(const QString& failure)> onFailure;
};

// The whole book in memory, in reading order (ascending ID), with a case-folded copy of
// each text. A book may arrive in two steps: its first rows at once, the rest from a
// worker. Whatever needs more than the rows at hand (the size, a row beyond them, a
// folded text, a look-up by ID) first waits for the whole book, so that nothing ever
// sees part of it; rows once handed out never move.
class BookTable {
  public:
    BookTable() = default;
    explicit BookTable(std::vector<Section> rows);
    BookTable(std::vector<Section> firstRows, std::unique_ptr<PendingBook> rest, LoadWatch watch,
              RowsAtHand place = {});
    BookTable(const BookTable& other);
    BookTable& operator=(const BookTable& other);
    BookTable(BookTable&&) noexcept = default;
    BookTable& operator=(BookTable&&) noexcept = default;
    ~BookTable();

    int size() const;
    // Whether the row exists; waits only when the rows at hand cannot tell.
    bool hasRow(int row) const;
    const Section& at(int row) const;
    // Row index of the section with this ID, or -1.
    int rowOfId(qint64 id) const;
    // The same without waiting, when the rows at hand can tell (the ID is not past the last
    // of them); nothing when only the rest of the book can.
    std::optional<int> rowOfIdAtHand(qint64 id) const;
    // Whether the whole book is in, so that nothing waits.
    bool isComplete() const { return !pending_; }
    // Whether the rest has arrived, so that completing would not wait.
    bool isLoaded() const { return !pending_ || pending_->isDone(); }
    // Whether every row of the book is in: complete, and its reading met no failure.
    bool isReadThrough() const { return !pending_ && !endedShort_; }
    // Waits for the rest of the book, when it is still arriving.
    void complete() const;
    // The rows at hand, served without waiting: rowsAtHand() of them from firstRowAtHand()
    // on; all of them once the rest is in.
    int firstRowAtHand() const { return pending_ ? static_cast<int>(place_.firstRow) : 0; }
    int rowsAtHand() const {
        return pending_ ? static_cast<int>(firstRows_.size()) : static_cast<int>(rowCount());
    }
    // Whether the row is served without waiting: one of the rows at hand, or any row of the
    // book once the rest is in.
    bool isRowAtHand(int row) const {
        return isLoaded() || (row >= firstRowAtHand() && row - firstRowAtHand() < rowsAtHand());
    }
    // The rows at hand as a whole table of their own, folded apart from this one, for a
    // look at them while the rest is arriving. Meant for the few rows read before the first
    // page: it copies them (their texts are shared) and folds them again.
    BookTable rowsAtHandOnly() const;
    void setLoadWatch(LoadWatch watch) { watch_ = std::move(watch); }
    // Calls arrived once, when the rest of the book has been read: at once when it has
    // been, otherwise on the worker that read it, so arrived hands over to its own thread.
    // Completing then does not wait, and tells the watch a failure the reading met.
    void whenLoaded(std::function<void()> arrived) const;
    // The sections read so far whose page is not a whole number; all of them once complete.
    const PagesNotWhole& pagesNotWhole() const { return pagesNotWhole_; }

    // foldCase of roman, body or note (empty for NULL), 8-bit where it fits.
    FoldedText folded(int row, Field field) const;

    // The folded column of a text field, whole (folded on first use); null for the number
    // fields. For work over many rows, which would otherwise ask for it row by row. Where
    // accents are ignored, the column with them folded away too, made on first use.
    const FoldedColumn* foldedColumn(Field field, AccentRule rule = AccentRule::Kept) const;
    // The first of rows [first, end) whose folded text holds the needle, or -1; a scan of
    // the whole column at once, far cheaper than asking row by row.
    int firstRowContaining(Field field, const SubstringSearcher& needle, int first, int end,
                           AccentRule rule = AccentRule::Kept) const;

    void setNote(int row, const std::optional<QString>& note);

  private:
    size_t rowCount() const;
    // Looks among the rows there are now, whether the rest has come or not.
    int rowOfIdInRows(qint64 id) const;
    const Section& rowAt(size_t row) const;
    bool isFirstRow(size_t row) const {
        return row >= place_.firstRow && row - place_.firstRow < firstRows_.size();
    }

    // Every row; while the rest is arriving, none. The rows handed out before it came stay
    // in firstRows_ (rows from place_.firstRow on) and are the ones served: the same rows in
    // rows_ are copies left unread,
    // so that the rest is taken over whole, without moving a row on the GUI thread.
    mutable std::deque<Section> rows_;
    std::deque<Section> firstRows_;
    RowsAtHand place_;
    mutable FoldedColumn foldedRoman_, foldedBody_, foldedNote_;
    mutable FoldedColumn plainRoman_, plainBody_, plainNote_;  // accents folded away too
    mutable std::shared_ptr<PendingBook> pending_;
    mutable PagesNotWhole pagesNotWhole_;
    mutable bool endedShort_ = false;  // the reading of the rest stopped at a failure
    LoadWatch watch_;
};

}  // namespace orlenta::engine
