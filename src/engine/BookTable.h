#pragma once

#include "engine/BigramSignature.h"
#include "engine/FoldedColumn.h"
#include "engine/FoldedText.h"
#include "engine/SubstringSearch.h"

#include <QString>
#include <QStringView>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>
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
    std::optional<QString> body;
    std::optional<QString> note;
    // The row's own identity in the file; ID need be neither unique nor set.
    qint64 rowId = 0;
};

// Field value as the record set hands it out: a null QVariant for NULL,
// qint64 for ID and page, QString for the texts.
QVariant fieldValue(const Section& section, Field field);

// The rest of a book that is still being read behind the first rows: the rows, and the
// folded body and roman columns of the whole book.
struct LoadedBook {
    std::deque<Section> rows;
    FoldedColumn body;
    FoldedColumn roman;
    std::optional<QString> failure;  // why reading stopped early, in words for the reader
};

class PendingBook {
  public:
    virtual ~PendingBook() = default;
    virtual bool isDone() const = 0;
    // Blocks until the whole book is read and folded; called once.
    virtual LoadedBook take() = 0;
};

// Told when an operation must wait for the rest of the book, and when it may go on; and
// when reading failed part-way.
struct LoadWatch {
    std::function<void(bool waiting)> onWait;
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
    BookTable(std::vector<Section> firstRows, std::unique_ptr<PendingBook> rest, LoadWatch watch);
    BookTable(const BookTable& other);
    BookTable& operator=(const BookTable& other);
    BookTable(BookTable&&) noexcept = default;
    BookTable& operator=(BookTable&&) noexcept = default;
    ~BookTable();

    int size() const;
    // Whether the row exists; waits only when the row lies beyond the rows at hand.
    bool hasRow(int row) const;
    const Section& at(int row) const;
    // Row index of the section with this ID, or -1.
    int rowOfId(qint64 id) const;
    // Whether the whole book is in, so that nothing waits.
    bool isComplete() const { return !pending_; }
    // Waits for the rest of the book, when it is still arriving.
    void complete() const;
    void setLoadWatch(LoadWatch watch) { watch_ = std::move(watch); }

    // foldCase of roman, body or note (empty for NULL), 8-bit where it fits.
    FoldedText folded(int row, Field field) const;

    // False when the folded text surely lacks one of the needle's pairs of characters,
    // so a scan can skip the row unread; true means only that it may contain them.
    bool mayContain(int row, Field field, const BigramSignature& needle) const;
    // The first of rows [first, end) whose folded text holds the needle, or -1; a scan of
    // the whole column at once, far cheaper than asking row by row.
    int firstRowContaining(Field field, const SubstringSearcher& needle, int first, int end) const;

    void setNote(int row, const std::optional<QString>& note);

  private:
    // The column of a text field, folded on first use; null for the number fields.
    const FoldedColumn* foldedColumn(Field field) const;

    mutable std::deque<Section> rows_;
    mutable FoldedColumn foldedRoman_, foldedBody_, foldedNote_;
    mutable std::unique_ptr<PendingBook> pending_;
    LoadWatch watch_;
};

}  // namespace orlenta::engine
