/*
 * Exercises opening a book file, reading its sections and saving notes, using real files in a
 * fresh temporary folder. A test writes a small fixture book, or a deliberately bad file, at the
 * shared path, opens it through BookFile::open, and then checks both the table in memory and what
 * a separate read finds on disk. Other programs are played by a second connection that holds locks
 * or deletes rows. Checks that depend on file permissions run inside runWithoutRoot, because root
 * passes permission checks, and are skipped when that is unavailable.
 */
#include "BookFileFixture.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

#include <sys/stat.h>

using namespace orlenta::engine;
using namespace orlenta::testing;

class TestBookFile : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test function, and again for each of its data rows, so no
    // file or folder mode carries over from one case to the next.
    void init() {
        dir_.reset(new QTemporaryDir());
        QVERIFY(dir_->isValid());
        // Only the name is fixed here; nothing exists at the path until a test writes it, which
        // the "missing" case relies on.
        path_ = dir_->filePath(QStringLiteral("tavi.mdb"));
    }
    void cleanup() {
        // A test may have left the folder without write permission; the clean-up needs it.
        ::chmod(QFile::encodeName(dir_->path()).constData(), 0700);
        dir_.reset();
    }

    // The rows are stored as 30, 10, 20 and must come out as 10, 20, 30, so table rows 0, 1 and 2
    // do not follow the order of insertion. Empty text and NULL are mixed on purpose: the optional
    // is what keeps them apart, since a null QString compares equal to an empty one.
    void readsSectionsInIdOrderKeepingNulls() {
        QVERIFY(writeFixtureBook(
            path_, {
                       FixtureRow{30, 5, std::nullopt, QString(""), QStringLiteral("Mine")},
                       FixtureRow{10, 3, QStringLiteral("I. Dawn"), QStringLiteral("First."),
                                  std::nullopt},
                       FixtureRow{20, std::nullopt, QString(""), std::nullopt, QString("")},
                   }));
        auto book = takeBook(BookFile::open(path_));
        QVERIFY(book);
        QCOMPARE(book->path(), path_);
        QVERIFY(!book->isReadOnly());
        QVERIFY(book->readOnlyReason().isEmpty());

        const BookTable& table = book->table();
        QCOMPARE(table.size(), 3);
        QCOMPARE(table.at(0).id, qint64(10));
        QCOMPARE(table.at(1).id, qint64(20));
        QCOMPARE(table.at(2).id, qint64(30));

        QCOMPARE(table.at(0).page, std::optional<qint64>(3));
        QCOMPARE(table.at(0).roman, std::optional<QString>(QStringLiteral("I. Dawn")));
        QCOMPARE(table.at(0).note, std::optional<QString>());

        // Section 20 holds both kinds of nothing: page and body are NULL, while roman and note are
        // empty texts. A reader that merged the two would fail on one pair or the other.
        QCOMPARE(table.at(1).page, std::optional<qint64>());
        QCOMPARE(table.at(1).roman, std::optional<QString>(QString("")));
        QCOMPARE(table.at(1).body, std::optional<QString>());
        QCOMPARE(table.at(1).note, std::optional<QString>(QString("")));

        QCOMPARE(table.at(2).roman, std::optional<QString>());
        QCOMPARE(table.at(2).body, std::optional<QString>(QString("")));
        QCOMPARE(table.at(2).note, std::optional<QString>(QStringLiteral("Mine")));
    }

    // Several causes share one failure kind, so the wording column is what tells them apart: a
    // folder at the path counts as Missing just like an absent file, but the message must say that
    // it is a folder.
    void refusesBadFiles_data() {
        QTest::addColumn<BadFile>("file");
        QTest::addColumn<OpenFailure>("failure");
        QTest::addColumn<QString>("wording");

        QTest::newRow("missing") << BadFile::Missing << OpenFailure::Missing
                                 << "could not be found";
        QTest::newRow("folder") << BadFile::Folder << OpenFailure::Missing << "is a folder";
        QTest::newRow("Jet header")
            << BadFile::JetHeader << OpenFailure::AccessFormat << "old Access format";
        QTest::newRow("ACE header")
            << BadFile::AceHeader << OpenFailure::AccessFormat << "old Access format";
        QTest::newRow("plain text")
            << BadFile::PlainText << OpenFailure::NotADatabase << "not a book file";
        QTest::newRow("empty file") << BadFile::Empty << OpenFailure::NotADatabase << "is empty";
        QTest::newRow("short header")
            << BadFile::ShortHeader << OpenFailure::NotADatabase << "not a book file";
        QTest::newRow("no tblMain")
            << BadFile::NoMainTable << OpenFailure::Corrupt << "no table tblMain";
        // The comma at the end of the expected wording closes the list of fields. It pins down
        // which fields are named last and, together with "field" or "fields", the singular or
        // plural form.
        QTest::newRow("tblMain without fields")
            << BadFile::MainTableWithoutFields << OpenFailure::Corrupt
            << "lacks the fields page, roman, note,";
        QTest::newRow("tblMain without note")
            << BadFile::MainTableWithoutNote << OpenFailure::Corrupt << "lacks the field note,";
        QTest::newRow("header then garbage")
            << BadFile::SqliteHeaderThenGarbage << OpenFailure::Corrupt << "damaged";
        QTest::newRow("damaged table page")
            << BadFile::DamagedTablePage << OpenFailure::Corrupt << "damaged";
    }
    void refusesBadFiles() {
        QFETCH(BadFile, file);
        QFETCH(OpenFailure, failure);
        QFETCH(QString, wording);
        QVERIFY(prepareBadFile(file, path_));
        // The state is recorded before the open, so the comparisons below hold for the missing
        // file too: it must still be absent afterwards.
        const bool existed = QFileInfo::exists(path_);
        const QByteArray before = readFile(path_);

        const std::optional<OpenError> error = openError(path_);
        QVERIFY(error);
        QCOMPARE(error->kind, failure);
        QVERIFY2(error->message.contains(path_), qPrintable(error->message));
        QVERIFY2(error->message.contains(wording), qPrintable(error->message));

        // Nothing is created, nothing is turned into a database.
        QCOMPARE(QFileInfo::exists(path_), existed);
        QCOMPARE(readFile(path_), before);
        // A journal beside the file would show that SQLite had begun to write to something that
        // was only to be looked at and refused.
        QVERIFY(!QFileInfo::exists(path_ + QStringLiteral("-journal")));
    }

    void refusesUnreadableFile() {
        QVERIFY(writeFixtureBook(path_, simpleRows(3)));
        // QTemporaryDir makes a folder that only its owner may enter. Opening it to all lets the
        // process without root reach the file, so that the refusal comes from the file's own mode
        // 0000 and not from the folder.
        QCOMPARE(::chmod(QFile::encodeName(dir_->path()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(path_).constData(), 0000), 0);
        const QString path = path_;
        // The lambda reports by its return value and qWarning, because QVERIFY leaves a function
        // with a plain return and cannot be used in one that returns bool.
        const Outcome outcome = runWithoutRoot([path] {
            const std::optional<OpenError> error = openError(path);
            if (!error || error->kind != OpenFailure::Unreadable ||
                !error->message.contains(path) || !error->message.contains("permission")) {
                qWarning("unexpected: %s", error ? qPrintable(error->message) : "opened");
                return false;
            }
            return true;
        });
        if (outcome == Outcome::Unavailable) {
            QSKIP("cannot drop root to test file permissions");
        }
        QCOMPARE(outcome, Outcome::Passed);
    }

    // Qt Test finds the data by the name of the test, so this forwards to the table of the other
    // read-only test. Its wording column is simply not fetched here.
    void aReadOnlyBookIsOpenedForWritingOnceItCanBe_data() {
        opensReadOnlyWhenItCannotWrite_data();
    }
    // One BookFile object is followed through the change. It opens read-only, refuses to reopen
    // while the mode forbids writing, and after the chmod calls switches to writing with its three
    // rows still there and accepts a note.
    void aReadOnlyBookIsOpenedForWritingOnceItCanBe() {
        QFETCH(int, fileMode);
        QFETCH(int, folderMode);
        QVERIFY(writeFixtureBook(path_, simpleRows(3)));
        const QByteArray file = QFile::encodeName(path_);
        const QByteArray folder = QFile::encodeName(dir_->path());
        // The reader who later makes the book writable owns it.
        if (::geteuid() == 0) {
            // Only the owner or root may change a mode, and the chmod calls inside the lambda run
            // after root has been given up. Without this change of owner they would fail.
            QCOMPARE(::chown(file.constData(), 65534, 65534), 0);
            QCOMPARE(::chown(folder.constData(), 65534, 65534), 0);
        }
        QCOMPARE(::chmod(file.constData(), static_cast<mode_t>(fileMode)), 0);
        QCOMPARE(::chmod(folder.constData(), static_cast<mode_t>(folderMode)), 0);

        const QString path = path_;
        const Outcome outcome = runWithoutRoot([path, file, folder] {
            auto book = takeBook(BookFile::open(path));
            // The order matters: reopenIfWritable is tried only on a book that opened read-only,
            // and the second isReadOnly then confirms that the failed attempt left the state as it
            // was.
            if (!book || !book->isReadOnly() || book->reopenIfWritable() || !book->isReadOnly()) {
                qWarning("not read-only while the file cannot be written");
                return false;
            }
            // Each data row blocks either the file or the folder. Setting both modes serves both
            // rows.
            if (::chmod(file.constData(), 0644) != 0 || ::chmod(folder.constData(), 0755) != 0) {
                qWarning("cannot make the book writable");
                return false;
            }
            if (!book->reopenIfWritable() || book->isReadOnly() ||
                !book->readOnlyReason().isEmpty() || book->table().size() != 3) {
                qWarning("not reopened for writing");
                return false;
            }
            const Result<void> written = book->writeNote(1, QStringLiteral("saved at last"));
            if (!written) {
                qWarning("write: %s", qPrintable(written.message()));
                return false;
            }
            return book->table().at(1).note == QStringLiteral("saved at last");
        });
        if (outcome == Outcome::Unavailable) {
            QSKIP("cannot drop root to test file permissions");
        }
        QCOMPARE(outcome, Outcome::Passed);
        // Rows count from 0 and the fixture's IDs from 1, so the note written to row 1 is read
        // back from the section with ID 2.
        QCOMPARE(readNoteFromFile(path_, 2), onDisk(QStringLiteral("saved at last")));
    }

    void opensReadOnlyWhenItCannotWrite_data() {
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("wording");
        QTest::newRow("read-only file") << 0444 << 0755 << "The book file";
        // The file itself may be written by anyone, yet the book must open read-only: SQLite
        // creates its rollback journal beside the file, which a folder with mode 0555 does not
        // allow.
        QTest::newRow("read-only folder") << 0666 << 0555 << "The folder of the book file";
    }
    void opensReadOnlyWhenItCannotWrite() {
        QFETCH(int, fileMode);
        QFETCH(int, folderMode);
        QFETCH(QString, wording);
        QVERIFY(writeFixtureBook(path_, simpleRows(3)));
        // When the tests start as root, the files belong to root while the reader is somebody
        // else. The mode bits for others then decide, which is why the read-only modes still let
        // everyone read.
        QCOMPARE(::chmod(QFile::encodeName(path_).constData(), static_cast<mode_t>(fileMode)), 0);
        QCOMPARE(
            ::chmod(QFile::encodeName(dir_->path()).constData(), static_cast<mode_t>(folderMode)),
            0);

        const QString path = path_;
        const Outcome outcome = runWithoutRoot([path, wording] {
            auto book = takeBook(BookFile::open(path));
            if (!book || !book->isReadOnly() || book->table().size() != 3) {
                qWarning("not opened read-only with its rows");
                return false;
            }
            const QString reason = book->readOnlyReason();
            // The start of the reason names what stands in the way, the file or its folder, so a
            // reason given for the wrong one fails here.
            if (!reason.startsWith(wording) || !reason.contains(path) ||
                !reason.contains("notes cannot be saved")) {
                qWarning("reason: %s", qPrintable(reason));
                return false;
            }
            // A refused write must do three things: fail, give exactly this message, and leave the
            // note in the table unset. The check after the lambda then makes sure that "lost" did
            // not reach the disk either.
            const Result<void> written = book->writeNote(0, QStringLiteral("lost"));
            if (written.ok() ||
                written.message() !=
                    "The book file is read-only, so the note could not be saved." ||
                book->table().at(0).note.has_value()) {
                qWarning("write: %s", qPrintable(written.message()));
                return false;
            }
            return true;
        });
        if (outcome == Outcome::Unavailable) {
            QSKIP("cannot drop root to test file permissions");
        }
        QCOMPARE(outcome, Outcome::Passed);
        QCOMPARE(readNoteFromFile(path_, 1), onDisk(std::nullopt));
    }

    void reportsLockedFileAfterWaiting() {
        QVERIFY(writeFixtureBook(path_, simpleRows(3)));
        OtherConnection other(path_);
        // An exclusive lock keeps out readers as well, so even the first read of the book has to
        // wait for it.
        QVERIFY(other.exec("BEGIN EXCLUSIVE"));

        QElapsedTimer timer;
        timer.start();
        const std::optional<OpenError> error = openError(path_, 300);
        const qint64 waited = timer.elapsed();
        QVERIFY(error);
        QCOMPARE(error->kind, OpenFailure::Locked);
        QVERIFY(error->message.contains(path_));
        QVERIFY(error->message.contains("in use by another program"));
        // The limit is 300 ms and the bound 250, which leaves some room for timing while an open
        // that gave up at once would still fail. No upper bound is checked, as a busy machine may
        // take longer.
        QVERIFY2(waited >= 250, qPrintable(QString::number(waited)));
        QVERIFY(other.exec("ROLLBACK"));
    }

    void waitsForAnotherWriterToFinish() {
        QVERIFY(writeFixtureBook(path_, simpleRows(3)));
        OtherConnection other(path_);
        QVERIFY(other.exec("BEGIN EXCLUSIVE"));
        QVERIFY(other.exec("UPDATE tblMain SET note = 'theirs' WHERE ID = 2"));

        // The lock is let go after about 300 ms, far inside the 10000 ms the open may wait, so the
        // open has to succeed by waiting and not by luck of timing.
        std::thread releaser([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.exec("COMMIT");
        });
        auto book = takeBook(BookFile::open(path_, 10000));
        // The join comes before the first check on purpose. A failing QVERIFY returns from the
        // test, and destroying a thread that is still joinable ends the whole program.
        releaser.join();
        QVERIFY(book);
        // Seeing "theirs" shows that the sections were read after the other program's commit.
        QCOMPARE(book->table().at(1).note, std::optional<QString>(QStringLiteral("theirs")));
    }

    void writeNoteCommitsAtOnce_data() {
        QTest::addColumn<std::optional<QString>>("note");
        // If the note were pasted into the SQL, its quote would end the literal and the rest would
        // run as a statement. It has to arrive as plain text.
        QTest::newRow("quotes and SQL")
            << std::optional<QString>("O'Brien said \"no\"'); DROP TABLE tblMain; --");
        QTest::newRow("accents and line breaks")
            << std::optional<QString>(QStringLiteral("Café\r\nnaïve — done ✓"));
        QTest::newRow("empty text") << std::optional<QString>(QString(""));
        QTest::newRow("NULL") << std::optional<QString>();
    }
    void writeNoteCommitsAtOnce() {
        QFETCH(std::optional<QString>, note);
        std::vector<FixtureRow> rows = simpleRows(3);
        // Starting from a note that is set makes the NULL and empty cases real changes; from NULL,
        // a write that did nothing would pass the NULL case.
        rows[1].note = QStringLiteral("old note");
        QVERIFY(writeFixtureBook(path_, rows));
        auto book = takeBook(BookFile::open(path_));
        QVERIFY(book);

        const Result<void> written = book->writeNote(1, note);
        QVERIFY2(written.ok(), qPrintable(written.message()));
        QCOMPARE(book->table().at(1).note, note);
        // Read by a separate connection while the book is still open: it is on disk already.
        QCOMPARE(readNoteFromFile(path_, 2), onDisk(note));
        // The neighbours must stay NULL, which fails if the update reaches more than the section
        // with ID 2.
        QCOMPARE(readNoteFromFile(path_, 1), onDisk(std::nullopt));
        QCOMPARE(readNoteFromFile(path_, 3), onDisk(std::nullopt));
    }

    void writeNoteFailureChangesNothing_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("wording");
        QTest::newRow("another writer") << "busy"
                                        << "in use by another program";
        QTest::newRow("row deleted meanwhile") << "deleted"
                                               << "no longer in the book file";
        QTest::newRow("no such row") << "range"
                                     << "no such section";
    }
    void writeNoteFailureChangesNothing() {
        QFETCH(QString, cause);
        QFETCH(QString, wording);
        std::vector<FixtureRow> rows = simpleRows(3);
        rows[1].note = QStringLiteral("old note");
        QVERIFY(writeFixtureBook(path_, rows));
        auto book = takeBook(BookFile::open(path_, 200));
        QVERIFY(book);
        OtherConnection other(path_);
        int row = 1;
        if (cause == "busy") {
            // This takes the write lock but still lets others read, so it is the saving of the
            // note that is held up.
            QVERIFY(other.exec("BEGIN IMMEDIATE"));
        } else if (cause == "deleted") {
            // The open book loaded its table before this, so row 1 is still valid in memory while
            // the section with ID 2 is gone from the file. The write must notice that no section
            // was changed.
            QVERIFY(other.exec("DELETE FROM tblMain WHERE ID = 2"));
        } else {
            row = 99;
        }

        const Result<void> written = book->writeNote(row, QStringLiteral("new note"));
        QVERIFY(!written.ok());
        QVERIFY2(written.message().contains(wording), qPrintable(written.message()));
        // The table may take the new note only after the file has. In all three cases, row 1 keeps
        // its old note in memory, even where its section was deleted on disk.
        QCOMPARE(book->table().at(1).note, std::optional<QString>(QStringLiteral("old note")));

        // Only this cause passes: once the other program rolls back, the same write can be tried
        // again. The deleted section and row 99 stay out of reach.
        if (cause == "busy") {
            QVERIFY(other.exec("ROLLBACK"));
            QCOMPARE(readNoteFromFile(path_, 2), onDisk(QStringLiteral("old note")));
            // The failed attempt left no transaction open: the next write goes through.
            QVERIFY(book->writeNote(1, QStringLiteral("new note")).ok());
            QCOMPARE(readNoteFromFile(path_, 2), onDisk(QStringLiteral("new note")));
        }
    }

    // Both books load their tables before either one writes, so the second still holds the old
    // state of section 1. A save that wrote back the whole table would wipe out the first book's
    // note; both surviving shows that a save touches only its own section.
    void twoProgramsShareTheFile() {
        QVERIFY(writeFixtureBook(path_, simpleRows(3)));
        auto first = takeBook(BookFile::open(path_));
        auto second = takeBook(BookFile::open(path_));
        QVERIFY(first && second);
        QVERIFY(first->writeNote(0, QStringLiteral("from the first")).ok());
        QVERIFY(second->writeNote(2, QStringLiteral("from the second")).ok());
        QCOMPARE(readNoteFromFile(path_, 1), onDisk(QStringLiteral("from the first")));
        QCOMPARE(readNoteFromFile(path_, 3), onDisk(QStringLiteral("from the second")));
    }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
};

QTEST_GUILESS_MAIN(TestBookFile)
#include "tst_bookfile.moc"
