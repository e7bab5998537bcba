#pragma once

#include "engine/base/Result.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace orlenta::notes {

// A note the book would not take, kept until a later write succeeds.
struct UnsavedNote {
    qint64 id = 0;
    std::optional<qint64> page;
    QString text;
    qint64 rowId = 0;  // the section's own identity in the book file
};

// The notes that could not be written to the book yet, one per section. Sections are told
// apart by their row identity, since two may share an ID.
class UnsavedNotes {
  public:
    bool isEmpty() const { return notes_.empty(); }
    int size() const { return static_cast<int>(notes_.size()); }
    // A later text for the same section replaces the earlier one.
    void keep(UnsavedNote note);
    const UnsavedNote* find(qint64 rowId) const;
    void remove(qint64 rowId);
    void clear() { notes_.clear(); }
    // In ascending ID order.
    std::vector<UnsavedNote> all() const;

  private:
    std::map<qint64, UnsavedNote> notes_;
};

inline const QString kRecoveryFileName = QStringLiteral("unsaved-notes.txt");

// The notes as plain text for the reader, each under its section ID and page, with CR LF
// line ends.
QString RecoveryText(const QString& bookPath, const std::vector<UnsavedNote>& notes,
                     const QDateTime& when);

// Removes what a killed write of the recovery file in this folder left behind.
void RemoveStaleRecoveryTemporaries(const QString& folder);

// Adds the notes to kRecoveryFileName in the folder (made when missing). What an earlier
// exit wrote there is kept in front, and the file is replaced in one step, so a failed
// write leaves it as it was. Gives the path written.
engine::Result<QString> AppendToRecoveryFile(const QString& folder, const QString& bookPath,
                                             const std::vector<UnsavedNote>& notes,
                                             const QDateTime& when);

}  // namespace orlenta::notes
