#pragma once

#include "engine/text/AccentFold.h"

#include <QAbstractTableModel>
#include <QString>

#include <optional>
#include <vector>

namespace orlenta::engine {
struct Section;
}

namespace orlenta::notes {

// The reader's notes as the notes list shows them: one row for each section whose note is
// longer than one character, in reading order, narrowed to the notes holding a text.
class YourNotesModel : public QAbstractTableModel {
  public:
    enum Column { Label, Page, FirstLine, ColumnCount };

    // A note as the list holds it, for the section at this row of the book.
    struct Entry {
        int row = 0;
        qint64 id = 0;
        QString label;
        QString page;
        QString firstLine;
        QString folded;  // the whole note, case folded, for the filter
        QString plain;   // the same with its accents folded away too
    };

    // Entry for a section and its note; nothing when the note is too short to count.
    static std::optional<Entry> entryFor(int row, const engine::Section& section,
                                         const QString& note);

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

    std::vector<Entry> entries_;
    std::vector<int> shown_;  // indices into entries_
    QString filter_;          // folded, by the rule
    QString typed_;           // the filter as typed
    engine::AccentRule rule_ = engine::AccentRule::Kept;
};

// "3 notes", "1 note".
QString NoteCountText(int count);

}  // namespace orlenta::notes
