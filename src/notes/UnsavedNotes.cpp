/*
 * Keeps in memory the notes the book would not take, and writes them out as a readable recovery
 * file. The map is keyed by row identity, and all() copies it into a list sorted by section ID.
 * RecoveryText formats such a list, and AppendToRecoveryFile puts the result after the bytes the
 * file already holds. Each failure comes back as an Error, and the checks on folder and existing
 * file run before anything is written.
 */
#include "notes/UnsavedNotes.h"

#include "platform/AtomicFile.h"
#include "platform/LineBreak.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace orlenta::notes {

using platform::kCrLf;

namespace {

// Every kind of line break a note may hold becomes CR LF, so the file reads alike everywhere.
QString withCrLf(QString text) {
    // Pairs are reduced to LF first, or the CR and the LF of one pair would each become a break.
    // "a\r\nb\rc" turns into "a\nb\rc", then "a\nb\nc", and ends with CR LF in both places.
    text.replace(kCrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), kCrLf);
    return text;
}

}  // namespace

void UnsavedNotes::keep(UnsavedNote note) {
    const qint64 rowId = note.rowId;
    notes_.insert_or_assign(rowId, std::move(note));
}

// The pointer leads into the map, so it is valid only until that row is removed or the map is
// cleared; a later keep for the row changes the note behind it.
const UnsavedNote* UnsavedNotes::find(qint64 rowId) const {
    const auto it = notes_.find(rowId);
    return it == notes_.end() ? nullptr : &it->second;
}

void UnsavedNotes::remove(qint64 rowId) {
    notes_.erase(rowId);
}

std::vector<UnsavedNote> UnsavedNotes::all() const {
    std::vector<UnsavedNote> notes;
    notes.reserve(notes_.size());
    for (const auto& [rowId, note] : notes_) {
        notes.push_back(note);
    }
    // The map yields notes by row, and a stable sort keeps that order among equal IDs: rows 4 and
    // 9 that both have ID 7 come out as 4, then 9.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const UnsavedNote& a, const UnsavedNote& b) { return a.id < b.id; });
    return notes;
}

QString RecoveryText(const QString& bookPath, const std::vector<UnsavedNote>& notes,
                     const QDateTime& when) {
    // Both values go into one arg call, so a "%2" inside the book path is not taken for a
    // placeholder.
    QString text = QStringLiteral("Orlenta could not save these notes in the book %1 on %2.")
                       .arg(QDir::toNativeSeparators(bookPath),
                            when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) +
                   kCrLf +
                   QStringLiteral("Copy each one into the note of its section to keep it there.") +
                   kCrLf;
    for (const UnsavedNote& note : notes) {
        const QString page =
            note.page ? QStringLiteral("page %1").arg(*note.page) : QStringLiteral("no page");
        // The note text is joined with + rather than arg, which leaves a "%1" typed by the reader
        // as it is.
        text += kCrLf + QStringLiteral("Section ID %1, %2:").arg(note.id).arg(page) + kCrLf +
                withCrLf(note.text) + kCrLf;
    }
    return text;
}

void RemoveStaleRecoveryTemporaries(const QString& folder) {
    platform::RemoveStaleTemporaries(QDir(folder).filePath(kRecoveryFileName));
}

engine::Result<QString> AppendToRecoveryFile(const QString& folder, const QString& bookPath,
                                             const std::vector<UnsavedNote>& notes,
                                             const QDateTime& when) {
    const QString path = QDir(folder).filePath(kRecoveryFileName);
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        return engine::Error{
            QCoreApplication::translate("UnsavedNotes",
                                        "%1 could not be written: the folder %2 could not "
                                        "be made.")
                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder))};
    }

    QByteArray earlier;
    if (QFile existing(path); existing.exists()) {
        if (!QFileInfo(path).isFile()) {
            return engine::Error{
                QCoreApplication::translate("UnsavedNotes",
                                            "%1 is not a plain file, so it was left as it was.")
                    .arg(QDir::toNativeSeparators(path))};
        }
        if (!existing.open(QIODevice::ReadOnly)) {
            // Replacing a file we cannot read would lose the notes of an earlier exit.
            return engine::Error{
                QCoreApplication::translate("UnsavedNotes",
                                            "%1 could not be read (%2), so it was left as "
                                            "it was.")
                    .arg(QDir::toNativeSeparators(path), existing.errorString())};
        }
        earlier = existing.readAll();
        // A last line without a break is closed first, then one empty line sets the earlier text
        // apart. An empty file gets neither.
        if (!earlier.isEmpty()) {
            if (!earlier.endsWith("\r\n")) {
                earlier += "\r\n";
            }
            earlier += "\r\n";
        }
    }

    // The earlier bytes are passed on without decoding; only the new text is converted to UTF-8.
    const engine::Result<void> written =
        platform::WriteFileAtomically(path, earlier + RecoveryText(bookPath, notes, when).toUtf8());
    if (!written) {
        return written.error();
    }
    return path;
}

}  // namespace orlenta::notes
