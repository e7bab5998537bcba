/*
 * Holds the sections in ascending ID and answers look-ups and text scans over them. The look-up by
 * ID is a binary search and relies on the order the constructor sets up. Folded texts and their
 * signatures are built a column at a time, when folded() or mayContain() first asks for one, and
 * kept for later calls. From then on setNote() has to change the note, its folded text and its
 * signature together, or scans would answer from the old note.
 */
#include "engine/BookTable.h"

#include "engine/CaseFold.h"
#include "engine/Pattern.h"
#include "engine/TextArena.h"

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

// Returns a reference, so the number fields need a static empty value that outlives the call.
const std::optional<QString>& textOf(const Section& section, Field field) {
    static const std::optional<QString> none;
    switch (field) {
        case Field::Roman:
            return section.roman;
        case Field::Body:
            return section.body;
        case Field::Note:
            return section.note;
        case Field::Id:
        case Field::Page:
            break;
    }
    return none;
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
    const std::optional<QString>& text = textOf(section, field);
    return text ? QVariant(*text) : QVariant();
}

BookTable::BookTable(std::vector<Section> rows) : rows_(std::move(rows)) {
    const auto byId = [](const Section& a, const Section& b) { return a.id < b.id; };
    // Rows that arrive in order skip the sort. A stable sort keeps rows with equal IDs in the
    // order they came.
    if (!std::is_sorted(rows_.begin(), rows_.end(), byId)) {
        std::stable_sort(rows_.begin(), rows_.end(), byId);
    }
}

// With IDs 3, 5, 5, 9, looking for 5 gives row 1, the first of the two; looking for 6 lands on 9,
// which does not match, and gives -1.
int BookTable::rowOfId(qint64 id) const {
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), id,
                                     [](const Section& s, qint64 value) { return s.id < value; });
    if (it == rows_.end() || it->id != id) {
        return -1;
    }
    return static_cast<int>(it - rows_.begin());
}

BookTable::FoldedColumn* BookTable::foldedColumn(Field field) const {
    FoldedColumn* column = nullptr;
    switch (field) {
        case Field::Roman:
            column = &foldedRoman_;
            break;
        case Field::Body:
            column = &foldedBody_;
            break;
        case Field::Note:
            column = &foldedNote_;
            break;
        case Field::Id:
        case Field::Page:
            return nullptr;
    }
    // As many texts as rows means the column is already built; an empty table passes at once.
    if (column->texts.size() == rows_.size()) {
        return column;
    }
    // A first pass finds which texts folding changes and adds up their lengths, so the arena is
    // allocated once at its full size. If of "abc" and "Abcd" only the second changes, 4 units are
    // enough.
    std::vector<bool> changes(rows_.size());
    qsizetype units = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const std::optional<QString>& text = textOf(rows_[i], field);
        changes[i] = text && foldChanges(*text);
        units += changes[i] ? text->size() : 0;
    }
    column->arena = std::make_shared<TextArena>(units);
    column->texts.clear();
    column->texts.reserve(rows_.size());
    column->signatures.assign(rows_.size(), BigramSignature());
    char16_t* next = column->arena->data();
    for (size_t i = 0; i < rows_.size(); ++i) {
        const std::optional<QString>& text = textOf(rows_[i], field);
        if (changes[i]) {
            foldCaseInto(*text, next);
            // This string does not own its characters: it points into the arena, which the column
            // must keep for as long as the text is in use.
            column->texts.push_back(
                QString::fromRawData(reinterpret_cast<const QChar*>(next), text->size()));
            next += text->size();
        } else {
            // A text that folding leaves alone shares the row's own string and takes no arena
            // space; NULL becomes an empty text.
            column->texts.push_back(text.value_or(QString()));
        }
        column->signatures[i].add(column->texts.back());
    }
    return column;
}

// The row must exist, as it is not checked here. The view points into the column, so one of a note
// must not be kept across a setNote() on that row.
QStringView BookTable::folded(int row, Field field) const {
    const FoldedColumn* column = foldedColumn(field);
    if (!column) {
        return QStringView();
    }
    const auto at = static_cast<size_t>(row);
#if defined(__GNUC__)
    if (at + 1 < column->texts.size()) {
        // Scans mostly walk forward and often stop early in a row, which the hardware
        // prefetcher cannot guess: ask for the start of the next row now.
        __builtin_prefetch(column->texts[at + 1].constData());  // utf16() would copy
    }
#endif
    return column->texts[at];
}

// A number field has no signatures to rule anything out, so the answer is true.
bool BookTable::mayContain(int row, Field field, const BigramSignature& needle) const {
    const FoldedColumn* column = foldedColumn(field);
    return !column || column->signatures[static_cast<size_t>(row)].covers(needle);
}

void BookTable::setNote(int row, const std::optional<QString>& note) {
    const auto at = static_cast<size_t>(row);
    rows_[at].note = note;
    // If the note column is not built yet there is nothing to update: its first use will fold the
    // new note.
    if (foldedNote_.texts.size() == rows_.size()) {
        // An owning copy replaces the arena's: the arena itself never changes.
        foldedNote_.texts[at] = note ? foldCase(*note) : QString();
        // Cleared first because add() only sets bits; those of the old note would otherwise stay
        // and let needless rows through.
        foldedNote_.signatures[at] = BigramSignature();
        foldedNote_.signatures[at].add(foldedNote_.texts[at]);
    }
}

}  // namespace orlenta::engine
