// No note is lost: an edit pending at exit is written, a note the book refuses is reported,
// kept and written later, and what is still unwritten at exit goes to a recovery file.
#include "AppHarness.h"
#include "FileContent.h"
#include "FullDisk.h"
#include "NoteFixture.h"
#include "SqliteBook.h"

#include "WithoutRoot.h"

#include "notes/NoteBinding.h"
#include "reader/ReadingFrame.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include <optional>

#include <unistd.h>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;
using testing::readFile;
using testing::readNoteFromFile;

namespace {

// Sections 1 and 3 have no note (NULL) and section 2 has one. The tests need both: an old note
// shows whether a refused write left the book as it was, and a NULL shows how a blank is treated.
std::vector<FixtureRow> threeSections() {
    return {{1, 3, std::nullopt, QStringLiteral("One."), std::nullopt},
            {2, 4, std::nullopt, QStringLiteral("Two."), QStringLiteral("old note")},
            {3, 5, std::nullopt, QStringLiteral("Three."), std::nullopt}};
}

// Replaces the pane's whole text, since the selection is typed over. A second text goes on a line
// of its own after Return; left empty, it adds no line.
void typeInto(QPlainTextEdit* pane, const QString& first, const QString& second = QString()) {
    pane->setFocus();
    pane->selectAll();
    QTest::keyClicks(pane, first);
    if (!second.isEmpty()) {
        QTest::keyClick(pane, Qt::Key_Return);
        QTest::keyClicks(pane, second);
    }
}

void typeNote(AppHarness& app, const QString& first, const QString& second = QString()) {
    typeInto(app.window().famHidden->txtNoteEditor, first, second);
}

// Another program holding the book: a second connection in an exclusive transaction, so
// every write of the program's own waits out its busy timeout and is refused.
class BookLock {
  public:
    // The result of BEGIN EXCLUSIVE is kept so that a test can check locked() first. Without the
    // lock the program's writes would succeed and the test would be checking something else.
    explicit BookLock(const QString& path) : other_(std::in_place, path) {
        locked_ = other_->exec("BEGIN EXCLUSIVE");
    }
    // A failed QVERIFY returns from the test early, and the destructor then still frees the book.
    ~BookLock() { release(); }
    BookLock(const BookLock&) = delete;
    BookLock& operator=(const BookLock&) = delete;

    bool locked() const { return locked_; }
    // May be called more than once: the first call ends the transaction and closes the connection,
    // and later ones, the destructor's included, find nothing to do.
    void release() {
        if (other_) {
            other_->exec("ROLLBACK");
            other_.reset();
        }
    }

  private:
    // Holds a connection for as long as the book is locked and is empty after release().
    std::optional<testing::OtherConnection> other_;
    bool locked_ = false;
};

}  // namespace

// The tests share one pattern: type a note, make the book refuse it or not, then move or close,
// which is when the program writes. Messages are collected in app.scripted.messages instead of
// being answered by hand, so their number and order can be checked along with the book and the
// recovery file.
class NoteSafetyTest : public QObject {
    Q_OBJECT
  private slots:
    void editPendingAtExitIsWritten() {
        AppHarness app;
        QVERIFY(startActive(app, threeSections()));
        typeNote(app, QStringLiteral("written"), QStringLiteral("at exit"));
        // Nothing has moved off section 1, so the close itself has to write the edit.
        QVERIFY(app.window().close());
        QVERIFY(app.window().settingsSaved());
        // Return in the pane is stored as a carriage return and a line feed.
        QCOMPARE(*readNoteFromFile(app.bookPath, 1),
                 std::optional(QStringLiteral("written\r\nat exit")));
        QVERIFY(app.scripted.messages.shown.isEmpty());
        QVERIFY(!QFile::exists(
            QDir(app.window().noteBinding().recoveryFolder()).filePath(notes::kRecoveryFileName)));
    }

    void failedFindKeepsTheEditInThePane() {
        AppHarness app;
        QVERIFY(startActive(app, threeSections()));
        typeNote(app, QStringLiteral("typed"));
        // No section has ID 99, yet the call returns true: the value does not tell whether a match
        // was found.
        QVERIFY(app.records().findFirst(QStringLiteral("ID = 99")));
        QCOMPARE(app.noteText(), QStringLiteral("typed"));
        // The edit lands on section 1, which shows that the failed find did not leave the note
        // bound to another section.
        app.records().moveNext();
        QCOMPARE(*readNoteFromFile(app.bookPath, 1), std::optional(QStringLiteral("typed")));
    }

    void lockedBookKeepsTheNoteUntilItCanBeWritten() {
        testing::NoteFixture f;
        QVERIFY(f.open(threeSections()));
        AppHarness& app = f.app;
        // Goes to section 2, whose "old note" is typed over before the lock is taken.
        f.records().moveNext();
        typeInto(f.area.txtNoteEditor, QStringLiteral("kept"));
        BookLock lock(app.bookPath);
        QVERIFY(lock.locked());

        // Leaving section 2 tries to write its note. The book refuses it and the reader is told
        // once, but the move still goes through to section 3.
        f.records().moveNext();
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage& shown = app.scripted.messages.shown.first();
        QCOMPARE(shown.caption, QStringLiteral("Orlenta"));
        QCOMPARE(shown.icon, platform::MessageIcon::Exclamation);
        QVERIFY2(shown.text.startsWith(
                     QStringLiteral("Your note on section 2 could not be saved in the book.")),
                 qPrintable(shown.text));
        QVERIFY(shown.text.contains(QStringLiteral("in use by another program")));
        QVERIFY2(shown.text.endsWith(QStringLiteral("The note is kept and will be saved as soon "
                                                    "as the book can be written to again.")),
                 qPrintable(shown.text));
        QCOMPARE(f.currentId(), 3);

        // Tried again, still refused: no second message, and no waiting for the lock.
        QElapsedTimer retrying;
        // The three moves go to section 2, to 3 and back to 2, so the last one ends on the section
        // with the kept note. The limit covers them together; waiting out the busy timeout on each
        // would take longer.
        retrying.start();
        f.records().movePrevious();
        f.records().moveNext();
        f.records().movePrevious();
        QVERIFY2(retrying.elapsed() < 300, qPrintable(QString::number(retrying.elapsed())));
        QCOMPARE(app.scripted.pointer.depth, 0);
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        QCOMPARE(f.noteText(), QStringLiteral("kept"));  // the kept text, not the book's

        lock.release();
        // The kept note is written by an ordinary move once the lock is gone, without being typed
        // again and without a further message.
        f.records().moveFirst();
        QCOMPARE(*readNoteFromFile(app.bookPath, 2), std::optional(QStringLiteral("kept")));
        QVERIFY(f.binding->unsaved().isEmpty());
        QCOMPARE(app.scripted.messages.shown.size(), 1);
    }

    void aKeptNoteIsSavedOnceTheBookCanBeWritten() {
        // Permission bits bind only a reader who is not root.
        const testing::Outcome outcome = testing::runWithoutRoot([] {
            AppHarness app;
            app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
            app.placeBook(threeSections());
            // The permission is taken away after the book is in place and before the program opens
            // it.
            if (!QFile::setPermissions(app.bookPath, QFileDevice::ReadOwner) || !app.start()) {
                return false;
            }
            app.scripted.messages.clear();  // the read-only notice at start
            typeNote(app, QStringLiteral("kept while read-only"));
            app.records().moveNext();
            // Refused means both that the reader was told once and that the note is held for
            // later.
            const bool refused = app.scripted.messages.shown.size() == 1 &&
                                 !app.window().noteBinding().unsaved().isEmpty();

            // The file becomes writable while the program is running, so the next move has to save
            // the note without a restart.
            QFile::setPermissions(app.bookPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            app.records().moveNext();
            // The outer optional stands for the read, the inner one for the note, so a read that
            // gave nothing, a NULL and a different text all fail the comparison.
            const bool saved =
                app.window().noteBinding().unsaved().isEmpty() &&
                readNoteFromFile(app.bookPath, 1) ==
                    std::optional(std::optional(QStringLiteral("kept while read-only")));
            if (!refused || !saved) {
                qWarning("refused %d, saved %d", refused, saved);
            }
            // Still one message: the later saving is not announced.
            return refused && saved && app.scripted.messages.shown.size() == 1;
        });
        // Where root can't be given up, the permission bits would prove nothing, so the test is
        // skipped and not counted as passed.
        if (outcome == testing::Outcome::Unavailable) {
            QSKIP("cannot drop root to test file permissions");
        }
        QCOMPARE(outcome, testing::Outcome::Passed);
    }

    void blankForAnAbsentNoteIsNotKeptWhenRefused() {
        AppHarness app;
        QVERIFY(startActive(app, threeSections()));
        // Makes sure that the note is NULL and not an empty text, since the case rests on that.
        QVERIFY(!readNoteFromFile(app.bookPath, 1)->has_value());
        BookLock lock(app.bookPath);
        QVERIFY(lock.locked());
        // Sets the single space that the empty-note rule would leave in the pane. It replaces a
        // note that was not there, so nothing of the reader's is lost when the book refuses it: no
        // message, and nothing kept.
        app.window().famHidden->txtNote->setText(QStringLiteral(" "));  // the empty-note rule
        app.records().moveNext();
        QVERIFY(app.scripted.messages.shown.isEmpty());
        QVERIFY(app.window().noteBinding().unsaved().isEmpty());
        // Freed before the close, so what follows checks that the blank left nothing behind to be
        // reported at exit.
        lock.release();
        QVERIFY(app.window().close());
        QVERIFY(app.scripted.messages.shown.isEmpty());  // no recovery file for it either
        QVERIFY(!QFile::exists(
            QDir(app.window().noteBinding().recoveryFolder()).filePath(notes::kRecoveryFileName)));
    }

    void unwritableAtExitGoesToTheRecoveryFile_data() {
        QTest::addColumn<bool>("readOnlyFile");
        QTest::newRow("locked book") << false;
        QTest::newRow("read-only book file") << true;
    }
    void unwritableAtExitGoesToTheRecoveryFile() {
        QFETCH(bool, readOnlyFile);
        // Root may write to a file whatever its permission bits say, so the second row could not
        // be refused.
        if (readOnlyFile && ::geteuid() == 0) {
            QSKIP("a read-only file does not stop root from writing");
        }
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        app.placeBook(threeSections());
        if (readOnlyFile) {
            QVERIFY(QFile::setPermissions(app.bookPath, QFileDevice::ReadOwner));
        }
        QVERIFY(app.start());
        app.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.window()));
        // The name is spelt out here instead of taken from kRecoveryFileName, so a change of the
        // file's name makes this test fail.
        const QString recovery =
            QDir(QFileInfo(app.iniPath).path()).filePath(QStringLiteral("unsaved-notes.txt"));
        QCOMPARE(app.window().noteBinding().recoveryFolder(), QFileInfo(app.iniPath).path());
        {
            // The text from before must still stand at the start later on, which shows that the
            // file is added to and not replaced. The block closes the file before the program
            // runs.
            QFile earlier(recovery);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("from an earlier exit\r\n");
        }

        // Section 2 is on page 4, the two numbers expected in the recovery file.
        app.records().moveNext();
        typeNote(app, QStringLiteral("first line"), QStringLiteral("second line"));
        BookLock lock(app.bookPath);
        // With a read-only file the lock is not required, as the permission bits are what refuse
        // the write there.
        QVERIFY(readOnlyFile || lock.locked());
        QVERIFY(app.window().close());
        lock.release();

        // A note that can't be saved does not keep the settings from being written.
        QVERIFY(app.window().settingsSaved());
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage& shown = app.scripted.messages.shown.first();
        QCOMPARE(shown.icon, platform::MessageIcon::Exclamation);
        QVERIFY2(shown.text.startsWith(
                     QStringLiteral("Your note on section 2 could not be saved in the book:")),
                 qPrintable(shown.text));
        QVERIFY2(shown.text.endsWith(QStringLiteral(":\r\n") + recovery), qPrintable(shown.text));

        const QString content = QString::fromUtf8(readFile(recovery));
        // A blank line parts the earlier text from the new entry, and the entry begins with a line
        // that names the book.
        QVERIFY2(content.startsWith(QStringLiteral("from an earlier exit\r\n\r\nOrlenta could not "
                                                   "save these notes in the book ")),
                 qPrintable(content));
        QVERIFY2(content.endsWith(QStringLiteral(
                     "\r\n\r\nSection ID 2, page 4:\r\nfirst line\r\nsecond line\r\n")),
                 qPrintable(content));
        // Looks for a line feed after anything but a carriage return, so one bare line end in the
        // file is enough to fail.
        QVERIFY(!content.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
        // The refused write left the book's own note as it was.
        QCOMPARE(*readNoteFromFile(app.bookPath, 2), std::optional(QStringLiteral("old note")));
    }

    void aFullDiskKeepsEarlierRecoveredNotesAndShowsTheNewOne() {
        AppHarness app;
        // Set up before the settings and the earlier notes are written to that folder, so both
        // files lie on the disk that is filled later.
        testing::FullDisk disk(QFileInfo(app.iniPath).path());
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        const QString recovery = QDir(disk.folder()).filePath(notes::kRecoveryFileName);
        {
            QFile earlier(recovery);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("from an earlier exit\r\n");
        }
        QVERIFY(app.startWith(threeSections()));
        app.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.window()));
        typeNote(app, QStringLiteral("must not vanish"));
        BookLock lock(app.bookPath);
        QVERIFY(lock.locked());
        // Filled after the program has started and the note is typed, so the lack of space is met
        // at the exit alone. The lock sends the note to the recovery file, and the full disk then
        // refuses that too.
        QVERIFY(disk.fill());
        QVERIFY(app.window().close());
        disk.drain();
        lock.release();

        // Compared byte for byte: the attempt that failed neither cut the file short nor left part
        // of the new note in it.
        QCOMPARE(readFile(recovery), QByteArray("from an earlier exit\r\n"));
        QCOMPARE(app.scripted.messages.shown.size(), 2);  // the note, then the settings
        const QString text = app.scripted.messages.shown.first().text;
        QVERIFY(app.scripted.messages.shown.last().text.startsWith(
            QStringLiteral("Your settings could not be saved.")));
        QVERIFY2(text.contains(QStringLiteral("Nor could it be written to the file")) &&
                     text.contains(disk.expectedReason()),
                 qPrintable(text));
        // With neither the book nor the file to hold it, the note is shown in full in the message,
        // in the same form the file would have had.
        QVERIFY(text.contains(QStringLiteral("Section ID 1, page 3:\r\nmust not vanish\r\n")));
    }

    // ID is not the key: two sections share one, and neither note may land on the other,
    // whether written at once or kept while the book is locked and saved at exit.
    void sectionsSharingAnIdKeepTheirOwnNotes_data() {
        QTest::addColumn<bool>("locked");
        QTest::newRow("written at once") << false;
        QTest::newRow("kept, then recovered at exit") << true;
    }
    void sectionsSharingAnIdKeepTheirOwnNotes() {
        QFETCH(bool, locked);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(QDir().mkpath(app.home + QStringLiteral("/tavi")));
        // The harness is pointed at this book, which is built by hand because the table needs two
        // rows with the same ID. The column is declared without a key, so SQLite takes 5 twice.
        app.bookPath = app.home + QStringLiteral("/tavi/tavi.mdb");
        {
            // The block closes this connection before the program opens the book.
            testing::OtherConnection db(app.bookPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            QVERIFY(db.isOpen());
            QVERIFY(
                db.exec("CREATE TABLE tblMain (ID, page, roman, body, note);"
                        "INSERT INTO tblMain VALUES (5, 3, '', 'One.', NULL),"
                        "(5, 4, '', 'Two.', NULL), (6, 5, '', 'Three.', NULL);"));
        }
        QVERIFY(app.start());
        app.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.window()));
        // Empty in the first row, so the same steps run with and without the lock.
        std::optional<BookLock> lock;
        if (locked) {
            lock.emplace(app.bookPath);
            QVERIFY(lock->locked());
        }
        typeNote(app, QStringLiteral("on the first"));
        // Leaves one section with ID 5 for the other. Under the lock both notes are then held at
        // once, and keeping them by ID alone would let the second replace the first.
        app.records().moveNext();
        typeNote(app, QStringLiteral("on the second"));
        app.records().moveNext();
        QVERIFY(app.window().close());
        // Freed after the close, so in the locked row the book refuses the notes to the very end.
        lock.reset();

        if (!locked) {
            QVERIFY(QFileInfo(app.bookPath).isFile());
            // The third section was left alone, and its NULL is given as "-".
            QCOMPARE(testing::notesByPage(app.bookPath),
                     (QStringList{"on the first", "on the second", "-"}));
            return;
        }
        const QString recovery = QString::fromUtf8(readFile(
            QDir(app.window().noteBinding().recoveryFolder()).filePath(notes::kRecoveryFileName)));
        // Both entries carry ID 5, and the page is what tells them apart: 3 for the first, 4 for
        // the second.
        QVERIFY2(
            recovery.contains(QStringLiteral("Section ID 5, page 3:\r\non the first\r\n")) &&
                recovery.contains(QStringLiteral("Section ID 5, page 4:\r\non the second\r\n")),
            qPrintable(recovery));
    }

    void noPlaceForTheRecoveryFileShowsTheNotes() {
        AppHarness app;
        // Where the settings folder should be lies a file, so nothing can be written there.
        QVERIFY(QDir().mkpath(QFileInfo(QFileInfo(app.iniPath).path()).path()));
        QFile blocker(QFileInfo(app.iniPath).path());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        app.placeBook(threeSections());
        QVERIFY(app.start());
        app.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.window()));

        typeNote(app, QStringLiteral("note one"));
        BookLock lock(app.bookPath);
        QVERIFY(lock.locked());
        // Note one is refused here and kept; note two is still a plain edit when the window
        // closes. The message at exit has to gather both.
        app.records().moveNext();
        typeNote(app, QStringLiteral("note two"));
        // Drops the report about note one, so the count below covers the messages of the exit.
        app.scripted.messages.clear();
        QVERIFY(app.window().close());

        // The settings cannot be written there either, and say so after the notes.
        QCOMPARE(app.scripted.messages.shown.size(), 2);
        QVERIFY(app.scripted.messages.shown.last().text.startsWith(
            QStringLiteral("Your settings could not be saved.")));
        // The notes come first and the settings last, so the first message is the one with the
        // texts. It names both sections, 1 and 2, and speaks of the notes in the plural.
        const QString text = app.scripted.messages.shown.first().text;
        QVERIFY2(text.startsWith(
                     QStringLiteral("Your notes on sections 1, 2 could not be saved in the book:")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Nor could they be written to the file")));
        QVERIFY(text.contains(QStringLiteral("Section ID 1, page 3:\r\nnote one\r\n")));
        QVERIFY(text.contains(QStringLiteral("Section ID 2, page 4:\r\nnote two\r\n")));
    }
};

QTEST_MAIN(NoteSafetyTest)
#include "tst_notesafety.moc"
