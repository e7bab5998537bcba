#pragma once

#include "engine/base/Result.h"
#include "engine/book/BookFile.h"
#include "engine/criteria/Criteria.h"

#include <QVariant>

#include <memory>

#include <functional>
#include <optional>
#include <vector>

namespace orlenta::engine {

class DataControl;

// An opaque position token, valid for the record set that gave it.
struct Bookmark {
    quint64 owner = 0;  // generation of the record set that issued it
    int row = -1;       // row in the book table
    bool operator==(const Bookmark&) const = default;
};

// The rows of one record source over a book, and a current position.
// Every move, find (found or not), bookmark assignment and refresh raises the reposition
// notification of the data control that owns the record set, synchronously after the move;
// before the current record changes, the owner's leave hook runs (the note binding writes
// through it). Handlers may move again from inside the notification.
class RecordSet {
  public:
    // A record set without an owner moves silently.
    RecordSet(BookFile* file, std::vector<int> rows, const DataControl* owner = nullptr);
    // Every row of the file's table, in order. Moves within the rows already read need
    // nothing more; anything that needs the whole book (count, last, finds) waits for it.
    static RecordSet wholeTable(BookFile* file, const DataControl* owner = nullptr);

    bool isEmpty() const;
    bool eof() const;
    bool bof() const;
    // Cleared again by the next move of any kind, so the reposition handling sees a miss once.
    bool noMatch() const { return noMatch_; }
    // Whether the last find located a record; unlike noMatch, later moves leave it alone, so
    // the code that asked for the find can read its outcome after the page has been composed.
    bool lastFindMatched() const { return lastFindMatched_; }
    int recordCount() const;
    // Whether there is a record at this position; unlike recordCount it waits for the rest
    // of the book only when the position lies beyond the rows read so far.
    bool hasPosition(int pos) const;
    // Whether asking about this position (a record there, or none) waits for nothing: a
    // selection was made from the whole book, and the whole table serves the rows at hand.
    bool isAtHand(int pos) const;
    // Whether every record is in, so that the count and the last record wait for nothing.
    bool isComplete() const;
    // Position within this record set: -1 before the first (BOF), recordCount() after the last
    // (EOF).
    int position() const { return pos_; }

    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();

    // A criterion the engine cannot take is an error: nothing moves and no notification is raised.
    // A find that locates nothing sets noMatch, leaves the current record where it was and
    // still raises the notification.
    Result<void> findFirst(const QString& criteria);
    Result<void> findNext(const QString& criteria);
    Result<void> findPrevious(const QString& criteria);
    Result<void> findLast(const QString& criteria);

    // A find of the kind asked for, looking only at the rows at hand while the rest of the
    // book is still arriving. When those rows settle it (the hit lies among them, or, going
    // back, nothing before the current record holds it) it ends as the find itself would,
    // and says Answered; when the answer may lie beyond them, nothing moves, no notification
    // is raised, and it says NeedsRest. Once the whole book is in, it is the find itself.
    // A hit counts as settled only when the `shownPast` records after it are at hand too:
    // the page composed there walks them.
    enum class FindKind { First, Next, Previous, Last };
    enum class AtHand { Answered, NeedsRest };
    Result<AtHand> findAtHand(FindKind kind, const QString& criteria, int shownPast = 0);

    Bookmark bookmark() const;
    // A bookmark of another record set, or of no record, is refused with an error.
    Result<void> setBookmark(const Bookmark& bookmark);
    // The bookmark of the record on this row of the book table, when this record set holds
    // that row: how a page recorded earlier is found again, inside a query too.
    std::optional<Bookmark> bookmarkOfRow(int row) const;

    bool hasCurrent() const { return hasPosition(pos_); }
    // Row in the book table of the current record; -1 when there is none.
    int currentRow() const { return hasCurrent() ? rowAt(pos_) : -1; }
    const Section* current() const;
    // Whether this row of the book table is one of this record set's records.
    bool holdsRow(int row) const { return positionOfRow(row) >= 0; }
    // Value of a field of the current record by name; an unknown field or no current record is an
    // error.
    Result<QVariant> field(QStringView name) const;

    BookFile* file() const { return file_; }

  private:
    enum class Direction { Forward, Backward };
    Result<void> find(const QString& criteria, int start, Direction direction);
    Result<void> findKind(FindKind kind, const QString& criteria);
    // Moves to a find's hit, or tells the handlers about its miss, leaving the record where it is.
    void endFind(int found);
    Result<void> parseCriterion(const QString& criteria);
    // The first position from `start` on (or back) whose row matches the last criterion, or -1.
    int findForward(const BookTable& table, int start, int count) const;
    int findBackward(const BookTable& table, int start, int count) const;
    int positionOfRow(int row) const;
    int rowAt(int pos) const { return wholeTable_ ? pos : rows_[static_cast<size_t>(pos)]; }
    void moveTo(int pos);
    void notify();
    void leave();

    BookFile* file_ = nullptr;
    const DataControl* owner_ = nullptr;
    std::vector<int> rows_;
    bool wholeTable_ = false;  // rows_ stays empty: position and row are one
    int pos_ = -1;
    bool noMatch_ = false;
    bool lastFindMatched_ = false;
    quint64 generation_ = 0;
    bool rowsAscending_ = true;
    // The program repeats the same criterion (Next, Next, ...), so the last one parsed is kept.
    QString lastCriteriaText_;
    std::optional<Criterion> lastCriterion_;
};

// The data control: a database name and a record source, and the record set they give.
class DataControl {
  public:
    DataControl();
    ~DataControl();

    void setDatabaseName(const QString& path);
    // Takes a book file opened elsewhere (an old-format book, read with progress shown) as
    // the database; the next refresh reads from it.
    void useFile(std::unique_ptr<BookFile> file);
    // Reads the book `other` holds, in memory as it is, through a record set of this
    // control's own: nothing is read again, and the notes `other` writes are the ones read
    // here. The book stays open for as long as either control holds it. When `other` has
    // no book open, this control opens its database name on the next refresh.
    void shareFileOf(const DataControl& other);
    QString databaseName() const { return databaseName_; }
    void setRecordSource(const QString& source) { recordSource_ = source; }
    // How the finds of its record sets and the next refresh's selection compare accents;
    // finds follow a change at once.
    void setAccentRule(AccentRule rule) { accentRule_ = rule; }
    AccentRule accentRule() const { return accentRule_; }
    QString recordSource() const { return recordSource_; }

    // Opens the file when it is not open yet (or the name changed), re-reads the record source
    // and stands on its first record, which raises the reposition notification; a book just
    // opened from a section on (BookOpening's startAt) stands on that section when it holds it. On
    // error the record set that was there stays (with its position) and nothing is raised.
    Result<void> refresh();
    // The same with the record source's rows found already (on a worker, say), so that the
    // refresh does not look for them again. They must be what the source selects from this
    // control's open book.
    Result<void> refreshWithRows(std::vector<int> rows);
    // Why the last refresh could not open the file, when that was the reason it failed.
    std::optional<OpenError> openError() const { return openError_; }

    // Whom the file tells while the rest of the book is arriving; set before refresh.
    void setOpening(BookOpening opening) { opening_ = std::move(opening); }
    const BookOpening& opening() const { return opening_; }

    RecordSet& recordset() { return recordset_; }
    const RecordSet& recordset() const { return recordset_; }
    BookFile* file() const { return file_.get(); }
    // The same, shared: for work that may outlive this control's hold on the book.
    std::shared_ptr<const BookFile> sharedFile() const { return file_; }
    // Whether this control reads the very book `other` holds.
    bool sharesFileWith(const DataControl& other) const { return file_ && file_ == other.file_; }

    // The one reposition sink and the one leave hook of every record set this control gives.
    std::function<void()> onReposition;
    std::function<void()> onBeforeLeave;

  private:
    QString databaseName_;
    QString recordSource_ = kWholeTable;
    AccentRule accentRule_ = AccentRule::Kept;
    std::shared_ptr<BookFile> file_;
    Result<void> refreshFrom(std::optional<std::vector<int>> found);

    RecordSet recordset_;
    std::optional<OpenError> openError_;
    BookOpening opening_;
};

}  // namespace orlenta::engine
