#include "notes/NoteBinding.h"

#include "core/AppCore.h"
#include "engine/records/RecordSet.h"
#include "platform/LineBreak.h"
#include "platform/SettingsStore.h"
#include "platform/TextBox.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>

namespace orlenta::notes {

using platform::kCrLf;

namespace {

// A refused write that took this long waited out another program's lock; the other kept
// notes would only wait as long, so they are left for the next try.
constexpr qint64 kWaitedForLockMs = engine::BookFile::defaultBusyTimeoutMs / 2;

QString sectionList(const std::vector<UnsavedNote>& notes) {
    QStringList ids;
    for (const UnsavedNote& note : notes) {
        ids << QString::number(note.id);
    }
    return ids.join(QStringLiteral(", "));
}

}  // namespace

NoteBinding::NoteBinding(core::AppCore& core, engine::DataControl& data, platform::TextBox& txtNote)
    : core_(core), data_(data), txtNote_(txtNote), backup_(core.roots.dataHome, core.roots.home) {
    RemoveStaleRecoveryTemporaries(recoveryFolder());
    backup_.RemoveStaleTemporaries();
}

void NoteBinding::backUpBeforeWriting(const engine::BookFile& file,
                                      engine::BookFile::LockWait wait) {
    if (file.isReadOnly()) {
        return;
    }
    const engine::Result<void> backedUp =
        backup_.BeforeNoteWrite(file.path(), wait == engine::BookFile::LockWait::Wait);
    if (!backedUp && !backupFailureTold_) {
        backupFailureTold_ = true;
        core_.message(
            QCoreApplication::translate("NoteBinding",
                                        "Orlenta could not make today's backup copy of the book "
                                        "in %1: %2.")
                    .arg(QDir::toNativeSeparators(backup_.folder()), backedUp.message()) +
                kCrLf + kCrLf +
                QCoreApplication::translate("NoteBinding",
                                            "Your notes are still saved in the book as usual. "
                                            "Orlenta tries the copy again on the next day you "
                                            "write a note."),
            platform::MessageIcon::Exclamation);
    }
}

void NoteBinding::Arrive() {
    // A page composition or the headers walk steps through sections and ends on the one
    // it started from; the pane keeps showing that one meanwhile.
    if (core_.WritingPage && boundRow_ >= 0) {
        return;
    }
    const engine::RecordSet& records = data_.recordset();
    const engine::Section* section = records.current();
    // A failed find or a bookmark set to the same section arrives without leaving: the
    // reader's unwritten edit must stay in the pane rather than be replaced by the old note.
    if (boundRow_ >= 0 && txtNote_.dataChanged()) {
        if (records.currentRow() == boundRow_) {
            return;
        }
        // The record set moved without leaving first (a failed read took its rows away
        // under it): the edit is kept before the pane shows another note.
        Leave();
    }
    boundRow_ = records.currentRow();
    boundSection_.reset();
    QString text;
    if (section) {
        boundSection_ = UnsavedNote{section->id, section->page, {}, section->rowId};
        // A kept note is newer than the book's copy of it.
        const UnsavedNote* kept = unsaved_.find(section->rowId);
        text = kept ? kept->text : section->note.value_or(QString());
    }
    txtNote_.setText(text);
    txtNote_.clearDataChanged();
}

std::optional<qint64> NoteBinding::keepPaneEdit() {
    if (boundRow_ < 0 || !txtNote_.dataChanged()) {
        return std::nullopt;
    }
    const engine::BookFile* file = data_.file();
    const engine::Section* bound =
        file && file->table().hasRow(boundRow_) ? &file->table().at(boundRow_) : nullptr;
    if (bound && boundSection_ && bound->rowId != boundSection_->rowId) {
        bound = nullptr;
    }
    const QString text = txtNote_.text();
    if (!bound) {
        // The row went with a read of the book that failed part-way: the reader's edit is
        // kept, and told about, as any note the book refuses.
        if (!boundSection_ || text == QStringLiteral(" ")) {
            return std::nullopt;
        }
        txtNote_.clearDataChanged();
        UnsavedNote kept = *boundSection_;
        kept.text = text;
        unsaved_.keep(kept);
        return kept.rowId;
    }
    const engine::Section& section = *bound;
    txtNote_.clearDataChanged();
    // The blank the empty-note rule puts where no note was is not the reader's writing: it
    // is written when the book takes it, and not kept or reported when the book cannot.
    if (text == QStringLiteral(" ") && section.note.value_or(QString()).isEmpty()) {
        if (!file->isReadOnly()) {
            backUpBeforeWriting(*file, engine::BookFile::LockWait::DontWait);
            data_.file()->writeNote(boundRow_, text, engine::BookFile::LockWait::DontWait);
        }
        return std::nullopt;
    }
    unsaved_.keep({section.id, section.page, text, section.rowId});
    return section.rowId;
}

engine::Result<void> NoteBinding::writeUnsaved(engine::BookFile::LockWait wait) {
    engine::BookFile* file = data_.file();
    if (!file) {
        return engine::Error{
            QCoreApplication::translate("NoteBinding", "The book file is not open.")};
    }
    // The reader may have made the file writable since it was opened (or since the last try).
    if (file->isReadOnly()) {
        file->reopenIfWritable();
    }
    backUpBeforeWriting(*file, wait);
    const bool mayWait = wait == engine::BookFile::LockWait::Wait && !file->isReadOnly();
    std::optional<platform::WaitCursor> hourglass;
    if (mayWait) {
        hourglass.emplace(core_.platform.pointer);
    }
    std::optional<QString> refusal;
    for (const UnsavedNote& note : unsaved_.all()) {
        const int row = file->rowOfRowId(note.rowId);
        if (row < 0) {
            refusal =
                QCoreApplication::translate("NoteBinding", "Section %1 is not in the book file.")
                    .arg(note.id);
            continue;
        }
        QElapsedTimer waited;
        waited.start();
        const engine::Result<void> written = file->writeNote(row, note.text, wait);
        if (written) {
            unsaved_.remove(note.rowId);
            continue;
        }
        refusal = written.message();
        if (waited.elapsed() >= kWaitedForLockMs) {
            break;
        }
    }
    if (refusal) {
        return engine::Error{*refusal};
    }
    return {};
}

void NoteBinding::Leave() {
    const std::optional<qint64> edited = keepPaneEdit();
    if (unsaved_.isEmpty()) {
        return;
    }
    // Notes kept from before are tried again on the reader's moves, not on every step a
    // page composition takes, each of which may wait for a locked book.
    if (!edited && core_.WritingPage) {
        return;
    }
    const engine::Result<void> written = writeUnsaved(
        edited ? engine::BookFile::LockWait::Wait : engine::BookFile::LockWait::DontWait);
    if (const UnsavedNote* kept = edited ? unsaved_.find(*edited) : nullptr; kept && !written) {
        const engine::BookFile* file = data_.file();
        const QString whatNext =
            file && file->isOldFormat()
                ? neverWritable()
                : written.message() + kCrLf + kCrLf +
                      QCoreApplication::translate(
                          "NoteBinding",
                          "The note is kept and will be saved as soon as the book "
                          "can be written to again.");
        core_.message(QCoreApplication::translate(
                          "NoteBinding", "Your note on section %1 could not be saved in the book.")
                              .arg(kept->id) +
                          kCrLf + kCrLf + whatNext,
                      platform::MessageIcon::Exclamation);
    }
}

// An old-format book kept as it is never takes a note, so none is promised to it.
QString NoteBinding::neverWritable() const {
    return QCoreApplication::translate(
               "NoteBinding",
               "The book file is in the old Access format, kept as it is, so no note "
               "can be saved in it.") +
           kCrLf + kCrLf +
           QCoreApplication::translate(
               "NoteBinding",
               "The note is kept, and put in %1 when you close Orlenta. To have your notes saved "
               "in the book itself, convert it: start Orlenta again and answer Yes when it "
               "offers to.")
               .arg(QDir::toNativeSeparators(QDir(recoveryFolder()).filePath(kRecoveryFileName)));
}

void NoteBinding::FlushBeforeExit() {
    keepPaneEdit();
    if (unsaved_.isEmpty()) {
        return;
    }
    const engine::Result<void> written = writeUnsaved(engine::BookFile::LockWait::Wait);
    if (unsaved_.isEmpty()) {
        return;
    }
    saveToRecoveryFile(written.message());
}

void NoteBinding::saveToRecoveryFile(const QString& reason) {
    const std::vector<UnsavedNote> notes = unsaved_.all();
    const bool one = notes.size() == 1;
    const QString bookPath = data_.file() ? data_.file()->path() : data_.databaseName();
    const QDateTime now = QDateTime::currentDateTime();
    const QString lost =
        (one ? QCoreApplication::translate("NoteBinding",
                                           "Your note on section %1 could not be saved in "
                                           "the book:")
             : QCoreApplication::translate("NoteBinding",
                                           "Your notes on sections %1 could not be saved in "
                                           "the book:"))
            .arg(sectionList(notes)) +
        kCrLf + reason + kCrLf + kCrLf;

    const engine::Result<QString> saved =
        AppendToRecoveryFile(recoveryFolder(), bookPath, notes, now);
    if (saved) {
        unsaved_.clear();
        core_.message(
            lost +
                (one ? QCoreApplication::translate("NoteBinding",
                                                   "It has been written to this file, so that you "
                                                   "can copy it back later:")
                     : QCoreApplication::translate("NoteBinding",
                                                   "They have been written to this file, so that "
                                                   "you can copy them back later:")) +
                kCrLf + QDir::toNativeSeparators(saved.value()),
            platform::MessageIcon::Exclamation);
        return;
    }
    // The last place left is the message itself.
    core_.message(
        lost +
            (one ? QCoreApplication::translate(
                       "NoteBinding",
                       "Nor could it be written to the file that keeps such "
                       "notes:")
                 : QCoreApplication::translate("NoteBinding",
                                               "Nor could they be written to the file that keeps "
                                               "such notes:")) +
            kCrLf + saved.message() + kCrLf + kCrLf +
            (one ? QCoreApplication::translate("NoteBinding",
                                               "Here it is, so that you can copy it:")
                 : QCoreApplication::translate("NoteBinding",
                                               "Here they are, so that you can copy them:")) +
            kCrLf + kCrLf + RecoveryText(bookPath, notes, now),
        platform::MessageIcon::Exclamation);
}

std::optional<QString> NoteBinding::NewerNote(const engine::Section& section) const {
    const engine::BookFile* file = data_.file();
    // The bound row is at hand: asking no more than that never waits for the rest of the book.
    if (txtNote_.dataChanged() && file && file->table().hasRow(boundRow_) &&
        file->table().at(boundRow_).rowId == section.rowId) {
        return txtNote_.text();
    }
    if (const UnsavedNote* kept = unsaved_.find(section.rowId)) {
        return kept->text;
    }
    return std::nullopt;
}

QString NoteBinding::recoveryFolder() const {
    const QString file = core_.settings.filePath();
    return QFileInfo(file.isEmpty() ? platform::IniSettingsStore::defaultPath() : file).path();
}

}  // namespace orlenta::notes
