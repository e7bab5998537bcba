#pragma once

#include "engine/text/AccentFold.h"

#include <QAbstractTableModel>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace orlenta::engine {
class BookFile;
struct Section;
}  // namespace orlenta::engine

namespace orlenta::notes {

// The reader's notes as the notes list shows them: one row for each section whose note is
// longer than one character, in reading order, narrowed to the notes holding a text.
class YourNotesModel : public QAbstractTableModel {
  public:
    enum Column { Label, Page, FirstLine, ColumnCount };

    // A note as the list holds it, for the section at this row of the book. Its texts are
    // shared with the book's, and the shown columns made when the list shows the row, so
    // that a list of many thousand notes is filled at once.
    struct Entry {
        int row = 0;
        qint64 id = 0;
        std::optional<qint64> page;
        QString roman;
        QString note;
        // The book's own copy of the note: the filter reads the book's folded column.
        bool fromBook = false;
        // A note of the reader's own (newer than the book's), folded when a filter first
        // needs it: case folded, and with its accents folded away too.
        QString folded;
        QString plain;

        QString label() const;
        QString pageText() const;
        QString firstLine() const;
    };

    // Entry for a section and its note, the book's or a newer one of the reader's;
    // nothing when the note is too short to count.
    static std::optional<Entry> entryFor(int row, const engine::Section& section,
                                         const std::optional<QString>& newer);

    // The book the entries are of, whose folded note column the filter reads.
    void setBook(std::shared_ptr<const engine::BookFile> book);
    // entries in reading order.
    void setEntries(std::vector<Entry> entries);
    // The section's note has become this text (written, changed or emptied).
    void noteChanged(int row, const engine::Section& section, const QString& note);
    // Only the notes holding this text, letters compared as the finds compare them.
    void setFilter(const QString& text);
    // Whether the filter ignores accents; the list follows a change at once.
    void setAccentRule(engine::AccentRule rule);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The entry shown at this row of the list.
    const Entry& shown(int listRow) const;

  private:
    void narrow();

    std::shared_ptr<const engine::BookFile> book_;
    std::vector<Entry> entries_;
    std::vector<int> shown_;  // indices into entries_
    QString filter_;          // folded, by the rule
    QString typed_;           // the filter as typed
    engine::AccentRule rule_ = engine::AccentRule::Kept;
};

// "3 notes", "1 note".
QString NoteCountText(int count);

}  // namespace orlenta::notes
