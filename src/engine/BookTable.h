#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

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

    void setNote(int row, const std::optional<QString>& note);

private:
    std::vector<Section> rows_;
    mutable std::vector<QString> foldedRoman_, foldedBody_, foldedNote_;
};

}  // namespace orlenta::engine
