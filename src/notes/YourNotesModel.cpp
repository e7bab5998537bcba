/*
 * Lists the reader's notes as a table and narrows them to those holding a filter text. entries_
 * holds the notes in ascending book row, and shown_ holds the indices of those that pass the
 * filter, so list rows reach an entry through shown(). Changes to the entries, the filter or the
 * accent rule run narrow() inside a model reset. Notes taken from the book are matched through the
 * book's own table, newer ones through text folded here and cached in the entry.
 */
#include "notes/YourNotesModel.h"

#include "engine/book/BookFile.h"
#include "engine/table/BookTable.h"
#include "engine/text/CaseFold.h"
#include "engine/text/SubstringSearch.h"

#include <QCoreApplication>

#include <algorithm>

namespace orlenta::notes {
namespace {

constexpr qsizetype kFirstLineLength = 100;

// The nearer of the first CR and the first LF ends the line: "ab\r\ncd" gives "ab", and a note
// that starts with a break gives an empty text.
QString firstLineOf(const QString& note) {
    qsizetype end = note.size();
    for (const QChar breaker : {QLatin1Char('\r'), QLatin1Char('\n')}) {
        const qsizetype at = note.indexOf(breaker);
        if (at >= 0) {
            end = std::min(end, at);
        }
    }
    return note.left(std::min(end, kFirstLineLength));
}

}  // namespace

std::optional<YourNotesModel::Entry> YourNotesModel::entryFor(int row,
                                                              const engine::Section& section,
                                                              const std::optional<QString>& newer) {
    // An engaged newer wins even when it is empty, which is how an emptied note hides the one
    // still in the book. The conditional makes a temporary whose life the reference extends to the
    // end of the function.
    const QString& note = newer ? *newer : section.note.value_or(QString());
    // A note of one character is what an emptied pane leaves: no note.
    if (note.size() <= 1) {
        return std::nullopt;
    }
    Entry entry;
    entry.row = row;
    entry.id = section.id;
    entry.page = section.page;
    entry.roman = section.roman.value_or(QString());
    entry.note = note;
    entry.fromBook = !newer;
    return entry;
}

QString YourNotesModel::Entry::label() const {
    return roman.isEmpty() ? QCoreApplication::translate("YourNotesModel", "Section %1").arg(id)
                           : roman;
}

QString YourNotesModel::Entry::pageText() const {
    return page ? QString::number(*page) : QString();
}

QString YourNotesModel::Entry::firstLine() const {
    return firstLineOf(note);
}

// This does not narrow the list again, so the book has to be set before setEntries; otherwise the
// filter would look up the new rows in the previous book.
void YourNotesModel::setBook(std::shared_ptr<const engine::BookFile> book) {
    book_ = std::move(book);
}

void YourNotesModel::setEntries(std::vector<Entry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    narrow();
    endResetModel();
}

void YourNotesModel::noteChanged(int row, const engine::Section& section, const QString& note) {
    // The binary search relies on entries_ ascending by row. When the row is not listed, the same
    // position is where its entry is inserted.
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), row,
                                     [](const Entry& entry, int r) { return entry.row < r; });
    const bool listed = at != entries_.end() && at->row == row;
    std::optional<Entry> entry = entryFor(row, section, note);
    if (listed && entry && entry->note == at->note) {
        return;  // the pane shows the note as it is listed, as on every arrival
    }
    if (!listed && !entry) {
        return;
    }
    // Inserting or erasing shifts the indices held in shown_, so they are stale until narrow() has
    // rebuilt them; the reset keeps views from reading in between.
    beginResetModel();
    if (listed && entry) {
        *at = std::move(*entry);
    } else if (listed) {
        entries_.erase(at);
    } else {
        entries_.insert(at, std::move(*entry));
    }
    narrow();
    endResetModel();
}

void YourNotesModel::setAccentRule(engine::AccentRule rule) {
    if (rule == rule_) {
        return;
    }
    beginResetModel();
    rule_ = rule;
    // The filter is folded again from the typed text, since accents already folded away could not
    // be brought back from filter_.
    filter_ = engine::foldForSearch(typed_, rule_);
    narrow();
    endResetModel();
}

void YourNotesModel::setFilter(const QString& text) {
    // Stored before the early return, because two texts may fold alike under one rule and differ
    // under the other. With accents ignored, "é" typed after "e" changes nothing now, but matters
    // once accents are kept.
    typed_ = text;
    const QString folded = engine::foldForSearch(text, rule_);
    if (folded == filter_) {
        return;
    }
    beginResetModel();
    filter_ = folded;
    narrow();
    endResetModel();
}

void YourNotesModel::narrow() {
    shown_.clear();
    shown_.reserve(entries_.size());
    if (filter_.isEmpty()) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            shown_.push_back(static_cast<int>(i));
        }
        return;
    }
    const engine::SubstringSearcher needle(filter_.toStdU16String());
    // The book's notes are looked through in one scan of its folded column.
    std::vector<int> bookHits;
    if (book_) {
        const engine::BookTable& table = book_->table();
        const int size = table.size();
        // Each search resumes one row past the last hit, so a row is listed once however often its
        // note matches, and bookHits comes out ascending.
        for (int row = table.firstRowContaining(engine::Field::Note, needle, 0, size, rule_);
             row >= 0;
             row = table.firstRowContaining(engine::Field::Note, needle, row + 1, size, rule_)) {
            bookHits.push_back(row);
        }
    }
    auto hit = bookHits.cbegin();
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        bool holds = false;
        if (entry.fromBook && book_) {
            // Entries and hits both ascend, so hit only moves forward. With hits 3, 8 and 20, row
            // 8 stops at 8 and holds; row 9 stops at 20 and does not.
            hit = std::lower_bound(hit, bookHits.cend(), entry.row);
            holds = hit != bookHits.cend() && *hit == entry.row;
        } else {
            // Each accent rule has its own cache, so switching back needs no second folding. Empty
            // means not folded yet; an entry replaced by noteChanged starts with both empty.
            QString& folded = rule_ == engine::AccentRule::Ignored ? entry.plain : entry.folded;
            if (folded.isEmpty()) {
                folded = engine::foldForSearch(entry.note, rule_);
            }
            holds = needle.find(QStringView(folded)) >= 0;
        }
        if (holds) {
            shown_.push_back(static_cast<int>(i));
        }
    }
}

int YourNotesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int YourNotesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// There is no range check here: listRow must be from 0 to rowCount() - 1, which data() tests
// before calling.
const YourNotesModel::Entry& YourNotesModel::shown(int listRow) const {
    return entries_[static_cast<size_t>(shown_[static_cast<size_t>(listRow)])];
}

QVariant YourNotesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Entry& entry = shown(index.row());
    switch (index.column()) {
        case Label:
            return entry.label();
        case Page:
            return entry.pageText();
        case FirstLine:
            return entry.firstLine();
        default:
            return {};
    }
}

QVariant YourNotesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case Label:
            return QCoreApplication::translate("YourNotesModel", "Section");
        case Page:
            return QCoreApplication::translate("YourNotesModel", "Page");
        case FirstLine:
            return QCoreApplication::translate("YourNotesModel", "Note");
        default:
            return {};
    }
}

QString NoteCountText(int count) {
    // One note apart: English counts in the source text itself, with no translation loaded.
    return count == 1 ? QCoreApplication::translate("YourNotesModel", "1 note")
                      : QCoreApplication::translate("YourNotesModel", "%n notes", nullptr, count);
}

}  // namespace orlenta::notes
