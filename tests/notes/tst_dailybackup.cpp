// A copy of the book before the first note of each day; old copies thinned out; a failed
// copy is told once and never costs a note.
#include "AppHarness.h"
#include "FullDisk.h"
#include "SqliteBook.h"

#include "notes/DailyBackup.h"
#include "notes/NoteBinding.h"
#include "reader/ReadingFrame.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace orlenta;
using testing::AppHarness;
using testing::integrityCheck;
using testing::readNoteFromFile;

namespace {

// Replaces the pane's note by real key presses, so the change is noticed as a user's would be.
// Nothing is written yet: callers must move to another section for that. An empty text sends no
// keys and leaves the old note standing.
void typeNote(AppHarness& app, const QString& text) {
    QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;
    pane->setFocus();
    pane->selectAll();
    QTest::keyClicks(pane, text);
}

// The folder used when no other data home is set. This only builds the path; a test that needs the
// folder before the start has to create it.
QString backupsOf(const AppHarness& app) {
    return app.home + QStringLiteral("/.local/share/tavi/backups");
}

// True only if the file opened and took all the bytes. An existing file is overwritten, and a
// missing folder makes it fail.
bool writePlain(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Hidden and system entries are listed too, so that a leftover can't escape a comparison. The
// order is by name, so expected lists have to be sorted alike; a missing folder gives an empty
// list.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Both ends count, but the last day is listed only if the steps hit it: from 1 October by fives
// come the 1st, 6th, 11th and so on. A start after the end gives an empty list, and step must be
// above zero or the loop would not end.
QStringList dates(const QDate& from, const QDate& to, int step = 1) {
    QStringList out;
    for (QDate day = from; day <= to; day = day.addDays(step)) {
        out << day.toString(Qt::ISODate);
    }
    return out;
}

}  // namespace

// Most tests run the whole application on a small SQLite book: they type a note, move on so that
// it is written, and then read both the book and the backup folder from disk. The copy is made
// just before that write, so it shows the book without the new note. Obstacles such as a file in
// the folder's place, a full disk or a lock held by another are set up around the start, and the
// note has to reach the book in spite of them. The last two tests use DailyBackup alone, with
// paths and a date of their own.
class DailyBackupTest : public QObject {
    Q_OBJECT
  private slots:
    void theFirstNoteOfTheDayIsPrecededByACopy() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(testing::simpleRows(3)));
        const QString copy = QDir(app.home + QStringLiteral("/.local/share/tavi/backups"))
                                 .filePath(notes::DailyBackup::fileNameFor(QDate::currentDate()));
        // Ties the path worked out by hand to the one the application uses; otherwise the check
        // for a missing copy below could pass by looking in the wrong place.
        QCOMPARE(app.window().noteBinding().dailyBackup().folder(), QFileInfo(copy).path());
        QVERIFY(!QFile::exists(copy));  // opening and reading the book makes no copy

        typeNote(app, QStringLiteral("first of the day"));
        // Leaving the section is what writes the note, and so what sets off the copy.
        app.records().moveNext();
        // The star takes the result of the reading itself; what is left is the note, where an
        // empty optional stands for NULL in the book.
        QCOMPARE(*readNoteFromFile(app.bookPath, 1),
                 std::optional(QStringLiteral("first of the day")));
        QVERIFY(QFile::exists(copy));
        // The copy must be a sound database and not just a file of the right name.
        QCOMPARE(integrityCheck(copy), QStringLiteral("ok"));
        QCOMPARE(*readNoteFromFile(copy, 1), std::optional<QString>());  // as it was before

        typeNote(app, QStringLiteral("second"));
        app.records().moveNext();
        QCOMPARE(*readNoteFromFile(app.bookPath, 2), std::optional(QStringLiteral("second")));
        QCOMPARE(*readNoteFromFile(copy, 1), std::optional<QString>());  // made once a day
        // Hidden files are included, so a temporary left behind by the copying would show up
        // beside the finished copy.
        QCOMPARE(QDir(QFileInfo(copy).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(copy).fileName()});
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void aFailedCopyIsToldOnceAndTheNotesAreWritten() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        // A file where the folder should be: no copy can be made.
        QVERIFY(QDir().mkpath(app.home + QStringLiteral("/.local/share")));
        QFile blocker(app.home + QStringLiteral("/.local/share/tavi"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(app.startWith(testing::simpleRows(3)));

        typeNote(app, QStringLiteral("one"));
        app.records().moveNext();
        typeNote(app, QStringLiteral("two"));
        app.records().moveNext();
        QCOMPARE(*readNoteFromFile(app.bookPath, 1), std::optional(QStringLiteral("one")));
        QCOMPARE(*readNoteFromFile(app.bookPath, 2), std::optional(QStringLiteral("two")));
        // Two notes were written and the copy failed for the day, yet a single message is
        // expected.
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const QString text = app.scripted.messages.shown.first().text;
        QVERIFY2(text.startsWith(QStringLiteral("Orlenta could not make today's backup copy")) &&
                     text.contains(QStringLiteral("still saved in the book")),
                 qPrintable(text));
    }

    // The small disk is mounted on the backup folder alone, so filling it stops the copy while the
    // book, which lies elsewhere, can still be written.
    void aFullDiskForTheCopyNeverCostsTheNote() {
        AppHarness app;
        testing::FullDisk disk(app.home + QStringLiteral("/.local/share/tavi/backups"));
        if (!disk.isTmpfs()) {
            QSKIP("a file-size limit would stop the book's own writes too; needs root");
        }
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(testing::simpleRows(3)));
        // Filled after the start, so it is the copying that meets the full disk and not the
        // opening of the book.
        QVERIFY(disk.fill());
        typeNote(app, QStringLiteral("kept in the book"));
        app.records().moveNext();
        disk.drain();
        QCOMPARE(*readNoteFromFile(app.bookPath, 1),
                 std::optional(QStringLiteral("kept in the book")));
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        QVERIFY2(app.scripted.messages.shown.first().text.contains(QStringLiteral("disk is full")),
                 qPrintable(app.scripted.messages.shown.first().text));
        // With the filler drained, any file still here would be a part of the failed copy.
        QCOMPARE(QDir(disk.folder()).entryList(QDir::Files), QStringList());
    }

    // A copy cut short by a kill leaves a temporary as large as the book; the next start
    // removes each by the rules for every temporary of ours, and leaves what is not one.
    void theTemporariesOfCopiesCutShortGoAtStart() {
        AppHarness app;
        const QString folder = backupsOf(app);
        QVERIFY(QDir().mkpath(folder));
        const QString today = notes::DailyBackup::fileNameFor(QDate::currentDate());
        // The names fit the full pattern: a dated copy, then ".tmp-" and six letters or digits.
        // Today's date gives no protection.
        const QStringList stale{"tavi-2026-12-19.mdb.tmp-Ab12Cd", "tavi-2026-12-19.mdb.tmp-000000",
                                today + QStringLiteral(".tmp-x9Y8z7")};
        // Each of these misses the pattern by one thing: a finished copy, a suffix of five
        // characters, one of seven, another ending, and a name that isn't a dated copy.
        const QStringList others{"tavi-2026-12-19.mdb", "tavi-2026-12-19.mdb.tmp-Ab12C",
                                 "tavi-2026-12-19.mdb.tmp-Ab12Cde", "tavi-2026-12-19.mdb.bak",
                                 "notes.txt.tmp-Ab12Cd"};
        for (const QString& name : stale + others) {
            QVERIFY(writePlain(QDir(folder).filePath(name), QByteArray(8192, 'x')));
        }
        // A link named like a temporary is no file of ours to remove.
        const QString link = QStringLiteral("tavi-2026-12-18.mdb.tmp-LinkEd");
        QVERIFY(QFile::link(QDir(folder).filePath(QStringLiteral("notes.txt.tmp-Ab12Cd")),
                            QDir(folder).filePath(link)));

        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(testing::simpleRows(3)));
        // filesIn returns names in order, so the link has to be sorted in among the others.
        QStringList expected = others + QStringList{link};
        expected.sort();
        QCOMPARE(filesIn(folder), expected);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    // Another Orlenta making today's copy holds the folder: its temporary is left alone at
    // start, and no second copy is begun beside it; the note is written all the same.
    void aCopyAnotherOrlentaIsMakingIsLeftAlone() {
        AppHarness app;
        const QString folder = backupsOf(app);
        QVERIFY(QDir().mkpath(folder));
        // "Wr1t1n" fits the pattern for temporaries, so without the lock the start would remove
        // this file.
        const QString writing =
            notes::DailyBackup::fileNameFor(QDate::currentDate()) + QStringLiteral(".tmp-Wr1t1n");
        QVERIFY(writePlain(QDir(folder).filePath(writing), "half a copy"));
        // The lock is taken on the folder itself, which needs an open descriptor of it.
        const int other = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(other >= 0);
        // flock belongs to the opened descriptor and not to the process, so this one shuts out the
        // application although both run in the same test. LOCK_NB makes a failure return at once
        // instead of hanging the test.
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);

        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(testing::simpleRows(3)));
        QCOMPARE(filesIn(folder), QStringList{writing});
        typeNote(app, QStringLiteral("while the other copies"));
        app.records().moveNext();
        QCOMPARE(*readNoteFromFile(app.bookPath, 1),
                 std::optional(QStringLiteral("while the other copies")));
        // No finished copy and no second temporary: the note went into the book without a backup
        // first.
        QCOMPARE(filesIn(folder), QStringList{writing});

        // The other one gone (killed, say), the next note makes the copy and clears up.
        ::close(other);
        typeNote(app, QStringLiteral("after"));
        app.records().moveNext();
        QCOMPARE(filesIn(folder),
                 QStringList{notes::DailyBackup::fileNameFor(QDate::currentDate())});
        // The copy holds the earlier note, because that one was already in the book when copying
        // became possible; the new note "after" is not what is checked here.
        QCOMPARE(*readNoteFromFile(QDir(folder).filePath(filesIn(folder).value(0)), 1),
                 std::optional(QStringLiteral("while the other copies")));
        // A folder held by another is no failure, so the user is told nothing.
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    // An empty data home stands for an unset one. The XDG rules call for an absolute path, so
    // "data" is ignored and the home folder's default is used.
    void theDataFolderFollowsXdg_data() {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unset") << ""
                               << "/home/r/.local/share/tavi/backups";
        QTest::newRow("set") << "/data/r"
                             << "/data/r/tavi/backups";
        QTest::newRow("relative, so invalid") << "data"
                                              << "/home/r/.local/share/tavi/backups";
    }
    void theDataFolderFollowsXdg() {
        QFETCH(QString, dataHome);
        QFETCH(QString, expected);
        QCOMPARE(notes::DailyBackup(dataHome, QStringLiteral("/home/r")).folder(), expected);
    }

    // The rule behind the rows: keep the seven latest copies, and the first copy of each of the
    // twelve latest months. A copy that meets both counts once.
    void oldCopiesAreThinnedOut_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("kept");
        const QDate today(2026, 12, 20);
        QStringList monthly;
        for (int month = 1; month <= 12; ++month) {
            monthly << QDate(2026, month, 1).toString(Qt::ISODate);
        }
        // With a copy for every day, the first of each month is the 1st: twelve for 2026, plus 14
        // to 20 December, nineteen in all. Everything from 2024 and 2025 goes.
        QTest::newRow("every day for two years")
            << dates(today.addYears(-2), today) << monthly + dates(today.addDays(-6), today);
        // Three copies are fewer than seven, so the one from March 2025 stays, however old it is.
        QTest::newRow("a few copies only") << QStringList{"2026-12-20", "2026-12-02", "2025-03-15"}
                                           << QStringList{"2026-12-20", "2026-12-02", "2025-03-15"};
        // Every fifth day: the seven latest, and of each month its first copy.
        QTest::newRow("every fifth day")
            << dates(QDate(2025, 10, 1), today, 5)
            << QStringList{"2026-01-04", "2026-02-03", "2026-03-05", "2026-04-04", "2026-05-04",
                           "2026-06-03", "2026-07-03", "2026-08-02", "2026-09-01", "2026-10-01",
                           "2026-11-05", "2026-11-20", "2026-11-25", "2026-11-30", "2026-12-05",
                           "2026-12-10", "2026-12-15", "2026-12-20"};
    }
    void oldCopiesAreThinnedOut() {
        QFETCH(QStringList, present);
        QFETCH(QStringList, kept);
        QTemporaryDir dir;
        // The third argument supplies today's date, so the result doesn't depend on the day the
        // test is run.
        notes::DailyBackup backup(dir.path(), dir.path(), [] { return QDate(2026, 12, 20); });
        QVERIFY(QDir().mkpath(backup.folder()));
        // The second name lacks the zeros of a full date and the third has a further ending, so
        // neither counts as a copy, and both must stay.
        const QStringList others{"notes.txt", "tavi-2026-1-1.mdb", "tavi-2020-01-01.mdb.bak"};
        // The temporary is created with the others but left out of the expected list below, so
        // pruning has to remove it.
        for (const QString& name : others + QStringList{"tavi-2026-12-19.mdb.tmp-Ab12Cd"}) {
            QFile file(QDir(backup.folder()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        for (const QString& day : present) {
            // All the files are created empty and at nearly the same moment, so the date in the
            // name is all there is to tell their age.
            QFile file(QDir(backup.folder()).filePath(QStringLiteral("tavi-%1.mdb").arg(day)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        backup.Prune();
        QStringList expected = others;
        for (const QString& day : kept) {
            expected << QStringLiteral("tavi-%1.mdb").arg(day);
        }
        expected.sort();
        // Compares the whole folder, which catches a copy wrongly kept as well as one wrongly
        // removed.
        QCOMPARE(QDir(backup.folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }
};

QTEST_MAIN(DailyBackupTest)
#include "tst_dailybackup.moc"
