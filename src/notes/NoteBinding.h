#pragma once

#include "engine/book/BookFile.h"
#include "notes/DailyBackup.h"
#include "notes/UnsavedNotes.h"

#include <QString>

#include <optional>

namespace orlenta::engine {
class BookFile;
class DataControl;
}  // namespace orlenta::engine
namespace orlenta::platform {
class TextBox;
}
namespace orlenta::core {
class AppCore;
}

namespace orlenta::notes {

// Binds the note pane to the note of the current section: the note is shown when the
// record set arrives on a section and written back when it leaves one whose note changed.
// A note the book refuses (read-only, locked, disk full) is kept and written with the next
// write that succeeds; none is ever dropped.
class NoteBinding {
  public:
    NoteBinding(core::AppCore& core, engine::DataControl& data, platform::TextBox& txtNote);

    // The record set has arrived on a record.
    void Arrive();
    // The record set is about to leave the current record.
    void Leave();
    // The program is closing: writes what the book takes; the rest goes to the recovery
    // file beside the settings file, and the reader is told where it is.
    void FlushBeforeExit();

    const UnsavedNotes& unsaved() const { return unsaved_; }
    // The section's note where it is newer than the book's copy: kept after a refused
    // write, or being typed in the pane. Nothing when the book's copy is current. Sections
    // are told apart by their row identity, as the kept notes are: two may share an ID.
    std::optional<QString> NewerNote(const engine::Section& section) const;
    const DailyBackup& dailyBackup() const { return backup_; }
    // The folder of the settings file, where the recovery file goes.
    QString recoveryFolder() const;

  private:
    // Moves a changed pane text into the kept notes; gives its section's row identity.
    std::optional<qint64> keepPaneEdit();
    // Writes every kept note the book takes; a refusal gives the book's reason for the last.
    // Only a new edit or the exit waits for another program's lock, under the hourglass;
    // retrying the notes kept from before never holds the reader up.
    engine::Result<void> writeUnsaved(engine::BookFile::LockWait wait);
    void saveToRecoveryFile(const QString& reason);
    // Where a refused note goes when the book is one that never takes notes.
    QString neverWritable() const;
    // Today's copy of the book, before the first note of the day goes in; a failure is
    // told once and never stops the note.
    void backUpBeforeWriting(const engine::BookFile& file, engine::BookFile::LockWait wait);

    core::AppCore& core_;
    engine::DataControl& data_;
    platform::TextBox& txtNote_;
    int boundRow_ = -1;
    // The section the pane was bound to, its note left out: an edit whose row a failed
    // read took away is kept under this identity, never written to another row.
    std::optional<UnsavedNote> boundSection_;
    UnsavedNotes unsaved_;
    DailyBackup backup_;
    bool backupFailureTold_ = false;
};

}  // namespace orlenta::notes
