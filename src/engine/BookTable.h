#pragma once

#include "engine/BigramSignature.h"

#include <QString>
#include <QStringView>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace orlenta::engine {

class TextArena;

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

// The whole book in memory, in reading order (ascending ID), with a case-folded
// copy of each text built on first use so that opening the book stays quick.
class BookTable {
  public:
    BookTable() = default;
    explicit BookTable(std::vector<Section> rows);

    int size() const { return static_cast<int>(rows_.size()); }
    const Section& at(int row) const { return rows_[static_cast<size_t>(row)]; }
    // Row index of the section with this ID, or -1.
    int rowOfId(qint64 id) const;

    // foldCase of roman, body or note ("" for NULL); built for the whole column on first use.
    QStringView folded(int row, Field field) const;

    // False when the folded text surely lacks one of the needle's pairs of characters,
    // so a scan can skip the row unread; true means only that it may contain them.
    bool mayContain(int row, Field field, const BigramSignature& needle) const;

    void setNote(int row, const std::optional<QString>& note);

  private:
    // The folded texts of one column: those that folding leaves alone share the
    // original, the others lie side by side in one arena so that scans stream.
    struct FoldedColumn {
        std::vector<QString> texts;
        std::vector<BigramSignature> signatures;
        std::shared_ptr<TextArena> arena;
    };
    // The column of a text field, built on first use; null for the number fields.
    FoldedColumn* foldedColumn(Field field) const;

    std::vector<Section> rows_;
    mutable FoldedColumn foldedRoman_, foldedBody_, foldedNote_;
};

}  // namespace orlenta::engine
