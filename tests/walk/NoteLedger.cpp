/*
 * Makes numbered text markers, remembers which were typed into which section, and compares that
 * record with the notes found on disk. Markers come from nextMarker(), but problems() expects only
 * those recorded through typed(); one that was made and not recorded is itself a problem if it
 * turns up in a note. The two free functions read a book database and a recovery text file into
 * the same NoteOnDisk form, so one check can take both. Where they set the error string they
 * return an empty list, so a caller has to look at the string to tell a failure from a place
 * without notes.
 */
#include "walk/NoteLedger.h"

#include <QFile>
#include <QRegularExpression>

#include <sqlite3.h>

namespace orlenta::walk {

// Seed 7 gives "wk7m", and the markers then read "wk7m1q", "wk7m2q". The m closes the seed number,
// so the prefix of seed 1 is not found inside a marker of seed 12.
QString NoteLedger::prefix() const {
    return QStringLiteral("wk%1m").arg(seed_);
}

QString NoteLedger::nextMarker() {
    // The closing letter keeps marker 1 from being a part of marker 12.
    return prefix() + QString::number(++made_) + QLatin1Char('q');
}

bool NoteLedger::holdsAMarker(const QString& text) const {
    // The digits and the closing q are both required, so a marker cut short does not count as
    // held.
    return text.contains(
        QRegularExpression(QRegularExpression::escape(prefix()) + QStringLiteral("\\d+q")));
}

// Checks in both directions: first from the record to the disk, for lost, repeated or misplaced
// markers, then from the disk to the record, for markers nobody recorded. An empty list means that
// both passes agree.
QStringList NoteLedger::problems(const std::vector<NoteOnDisk>& notes, BookKind kind) const {
    QStringList found;
    const QString expectedPlace =
        keepsNotesInBook(kind) ? QStringLiteral("the book") : QStringLiteral("unsaved-notes.txt");
    for (const TypedMarker& typed : typed_) {
        QStringList seenAt;
        int count = 0;
        bool inItsPlace = false;
        for (const NoteOnDisk& note : notes) {
            const auto times = note.text.count(typed.marker);
            if (times == 0) {
                continue;
            }
            count += static_cast<int>(times);
            seenAt << QStringLiteral("%1 times in section %2 in %3")
                          .arg(times)
                          .arg(note.sectionId)
                          .arg(note.place);
            // One copy in the right place is enough to set this for good; extra copies are left to
            // count. A marker found once in its own section and once in another has count 2 and is
            // reported as misplaced, with both finds listed.
            inItsPlace =
                inItsPlace || (note.sectionId == typed.sectionId && note.place == expectedPlace);
        }
        const QString what = QStringLiteral("note marker %1 (typed at action %2 in section %3)")
                                 .arg(typed.marker)
                                 .arg(typed.action)
                                 .arg(typed.sectionId);
        if (count == 0) {
            found << what + QStringLiteral(" is lost: it is in no note");
        } else if (count > 1 || !inItsPlace) {
            found << what + QStringLiteral(" is misplaced: found ") +
                         seenAt.join(QStringLiteral("; ")) +
                         QStringLiteral(", expected once in section %1 in %2")
                             .arg(typed.sectionId)
                             .arg(expectedPlace);
        }
    }
    const QRegularExpression anyMarker(QRegularExpression::escape(prefix()) +
                                       QStringLiteral("\\d+q"));
    for (const NoteOnDisk& note : notes) {
        // Each occurrence is looked up by itself, so an unrecorded marker that stands twice in a
        // note is reported twice.
        for (const QRegularExpressionMatch& match : anyMarker.globalMatch(note.text)) {
            const QString marker = match.captured();
            const bool known = std::any_of(typed_.begin(), typed_.end(), [&](const TypedMarker& t) {
                return t.marker == marker;
            });
            if (!known) {
                found << QStringLiteral(
                             "marker %1, never typed into a note pane, is in section %2 "
                             "in %3")
                             .arg(marker)
                             .arg(note.sectionId)
                             .arg(note.place);
            }
        }
    }
    return found;
}

std::vector<NoteOnDisk> notesInBook(const QString& bookPath, QString* error) {
    std::vector<NoteOnDisk> notes;
    sqlite3* db = nullptr;
    // Opening read-only without the create flag makes a missing book an error instead of leaving a
    // new empty database behind.
    if (sqlite3_open_v2(bookPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        *error = QStringLiteral("cannot open %1: %2")
                     .arg(bookPath, QString::fromUtf8(sqlite3_errmsg(db)));
        // SQLite usually gives a handle even when opening fails, and it has to be closed as well.
        // The message belongs to that handle, so it is copied first.
        sqlite3_close(db);
        return notes;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT ID, note FROM tblMain WHERE note IS NOT NULL", -1,
                           &statement, nullptr) != SQLITE_OK) {
        *error = QStringLiteral("cannot read %1: %2")
                     .arg(bookPath, QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_close(db);
        return notes;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        // SQLite keeps the column text only until the next step, so it is copied into a QString
        // within the same round.
        notes.push_back({QStringLiteral("the book"), sqlite3_column_int64(statement, 0),
                         QString::fromUtf8(text ? text : "")});
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return notes;
}

std::vector<NoteOnDisk> notesInRecoveryFile(const QString& path, QString* error) {
    std::vector<NoteOnDisk> notes;
    QFile file(path);
    // A missing file is an ordinary result, with no notes and no error. A file that exists but
    // can't be opened sets the error.
    if (!file.exists()) {
        return notes;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return notes;
    }
    // Each note stands under its heading line, up to the next heading or the next exit's
    // opening line.
    static const QRegularExpression heading(
        QStringLiteral("^Section ID (-?\\d+), (page -?\\d+|no page):$"));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    NoteOnDisk* current = nullptr;
    for (const QString& line : lines) {
        // "Section ID 12, page 30:" starts a note for section 12. The page part must match but is
        // not kept.
        if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
            notes.push_back(
                {QStringLiteral("unsaved-notes.txt"), match.captured(1).toLongLong(), {}});
            // push_back may move the elements of the vector, so the pointer is taken afresh after
            // each one and is not used across it.
            current = &notes.back();
        } else if (line.startsWith(QStringLiteral("Orlenta could not save these notes"))) {
            // Lines from here to the next heading belong to no note and are dropped.
            current = nullptr;
        } else if (current) {
            current->text += line + QStringLiteral("\n");
        }
    }
    return notes;
}

}  // namespace orlenta::walk
