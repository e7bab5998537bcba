// Book files made by hand: odd IDs, odd schemas, odd journal modes. A note lands on its own
// section or nowhere, nothing stored in the file runs on a write, and refusals say why.
#include "BookFileFixture.h"

#include <QTemporaryDir>

#include <sys/stat.h>

using namespace orlenta::engine;
using namespace orlenta::testing;

namespace {

// The fixtures give each row its own page, so the notes by page are the notes by row.
QStringList notesInFile(const QString& path) {
    return notesByPage(path);
}

// The cast gives QCOMPARE an int on both sides, as it wants matching types.
int rowCount(const QString& path) {
    return static_cast<int>(rowsInFile(path).size());
}

}  // namespace

// Each test writes a book from raw SQL, opens it through BookFile and then checks the file itself
// as well as the table in memory, so a write that only seemed to succeed is noticed.
class OddBooksTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        dir_.reset(new QTemporaryDir());
        path_ = dir_->filePath(QStringLiteral("tavi.mdb"));
    }
    // The mode is restored first because one test leaves the folder at 0555, and files in a folder
    // without write permission cannot be removed by an ordinary user.
    void cleanup() {
        ::chmod(QFile::encodeName(dir_->path()).constData(), 0700);
        dir_.reset();
    }

    // Each book has three sections; the note goes to the one at `row` in reading order and
    // must show up in the file at `fileRow`, the others untouched.
    void aNoteLandsOnItsOwnSectionOnly_data() {
        QTest::addColumn<QByteArray>("schema");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("fileRow");
        // ID has neither type nor key here, so SQLite accepts repeated, NULL and text values in
        // it.
        const QByteArray plain = "CREATE TABLE tblMain (ID, page, roman, body, note);";
        // Row 1 is the second section with ID 5. An update that went by ID alone would write the
        // note on row 0 too.
        QTest::newRow("duplicate IDs")
            << plain +
                   "INSERT INTO tblMain VALUES (5,3,'','a',NULL),(5,4,'','b',NULL),"
                   "(6,5,'','c',NULL);"
            << 1 << 1;
        // In SQL, ID = NULL matches no row, and two sections share the NULL, so the ID cannot pick
        // out row 0.
        QTest::newRow("NULL IDs")
            << plain +
                   "INSERT INTO tblMain VALUES (NULL,3,'','a',NULL),(NULL,4,'','b',NULL),"
                   "(1,5,'','c',NULL);"
            << 0 << 0;
        // SQLite turns 'x', 'y' and 'z' all into 0 when they are read as integers, so a numeric ID
        // would not tell them apart.
        QTest::newRow("text IDs")
            << plain +
                   "INSERT INTO tblMain VALUES ('x',3,'','a',NULL),('y',4,'','b',NULL),"
                   "('z',5,'','c',NULL);"
            << 2 << 2;
        // There is no rowid to address a row by, which leaves the primary key.
        QTest::newRow("without row identities, ID the key")
            << QByteArray(
                   "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, page, roman, body, note) "
                   "WITHOUT ROWID; INSERT INTO tblMain VALUES (1,3,'','a',NULL),"
                   "(2,4,'','b',NULL),(3,5,'','c',NULL);")
            << 1 << 1;
        // A declared column of this name hides SQLite's own rowid. It holds 7 in all three rows,
        // so an update by that name would reach every section.
        QTest::newRow("a column named rowid")
            << QByteArray(
                   "CREATE TABLE tblMain (ID, page, roman, body, note, rowid);"
                   "INSERT INTO tblMain VALUES (1,3,'','a',NULL,7),(1,4,'','b',NULL,7),"
                   "(2,5,'','c',NULL,7);")
            << 0 << 0;
    }
    void aNoteLandsOnItsOwnSectionOnly() {
        QFETCH(QByteArray, schema);
        QFETCH(int, row);
        QFETCH(int, fileRow);
        QVERIFY(makeSqliteFile(path_, schema.constData()));
        auto book = takeBook(BookFile::open(path_));
        QVERIFY(book);
        QVERIFY2(!book->isReadOnly(), qPrintable(book->readOnlyReason()));
        const Result<void> written = book->writeNote(row, QStringLiteral("mine"));
        QVERIFY2(written.ok(), qPrintable(written.message()));
        // A dash stands for a section without a note. With fileRow 1 the list becomes -, mine, -,
        // and comparing it whole also catches a note written to a wrong row.
        QStringList expected{"-", "-", "-"};
        expected[fileRow] = QStringLiteral("mine");
        QCOMPARE(notesInFile(path_), expected);
        QCOMPARE(book->table().at(row).note, std::optional(QStringLiteral("mine")));
    }

    void aBookThatWouldRunCodeOnAWriteOpensReadOnly_data() {
        QTest::addColumn<QByteArray>("schema");
        QTest::addColumn<QString>("wording");
        // The sections live in tblBody, so that the two view cases can give the name tblMain to a
        // view over them.
        const QByteArray rows =
            "CREATE TABLE tblBody (ID INTEGER PRIMARY KEY, page, roman, body, note);"
            "INSERT INTO tblBody VALUES (1,3,'','a',NULL),(2,4,'','b',NULL),(3,5,'','c',NULL);";
        // If the trigger fired, a note saved on any section would delete section 3, and the count
        // after reopening would be 2.
        QTest::newRow("trigger on tblMain")
            << QByteArray(
                   "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, page, roman, body, note);"
                   "INSERT INTO tblMain VALUES (1,3,'','a',NULL),(2,4,'','b',NULL),"
                   "(3,5,'','c',NULL);"
                   "CREATE TRIGGER wipe AFTER UPDATE OF note ON tblMain "
                   "BEGIN DELETE FROM tblMain WHERE ID = 3; END;")
            << "holds triggers";
        QTest::newRow("view") << rows + "CREATE VIEW tblMain AS SELECT * FROM tblBody;"
                              << "is a view";
        // An INSTEAD OF trigger makes a view accept updates, and this one would empty tblBody. The
        // reason expected is still the view, not the trigger.
        QTest::newRow("view with an INSTEAD OF trigger")
            << rows +
                   "CREATE VIEW tblMain AS SELECT * FROM tblBody;"
                   "CREATE TRIGGER redirect INSTEAD OF UPDATE ON tblMain "
                   "BEGIN DELETE FROM tblBody; END;"
            << "is a view";
    }
    void aBookThatWouldRunCodeOnAWriteOpensReadOnly() {
        QFETCH(QByteArray, schema);
        QFETCH(QString, wording);
        QVERIFY(makeSqliteFile(path_, schema.constData()));
        auto book = takeBook(BookFile::open(path_));
        QVERIFY(book);
        // Being read-only does not stop the sections from being read.
        QCOMPARE(book->table().size(), 3);
        QVERIFY(book->isReadOnly());
        QVERIFY2(book->readOnlyReason().contains(wording) &&
                     book->readOnlyReason().contains(QStringLiteral("notes cannot be saved")),
                 qPrintable(book->readOnlyReason()));
        QVERIFY(!book->writeNote(0, QStringLiteral("x")).ok());
        // The file itself can be written: a retry of kept notes must not open it for writing.
        QVERIFY(!book->reopenIfWritable());
        QVERIFY(book->isReadOnly());
        QVERIFY(book->readOnlyReason().contains(wording));
        QVERIFY(!book->writeNote(0, QStringLiteral("x")).ok());
        // The first book is let go before the second open, so the last checks rest on what the
        // file holds: three sections, the first still without a note.
        book.reset();
        auto again = takeBook(BookFile::open(path_));
        QVERIFY(again);
        QCOMPARE(again->table().size(), 3);
        QCOMPARE(again->table().at(0).note, std::optional<QString>());
    }

    void aWriteAheadLogInAReadOnlyFolderIsNotCalledDamaged() {
        QVERIFY(makeSqliteFile(path_,
                               "PRAGMA journal_mode=WAL; CREATE TABLE tblMain "
                               "(ID INTEGER PRIMARY KEY, page, roman, body, note);"
                               "INSERT INTO tblMain VALUES (1,3,'','a',NULL);"));
        // SQLite removes the log when the last connection closes cleanly. Reading the book again
        // then means creating files beside it, which the folder mode set below forbids.
        QVERIFY(!QFile::exists(path_ + QStringLiteral("-wal")));
        // The file stays readable to other users and the folder can be listed but not written, so
        // the refusal must come from the folder.
        QCOMPARE(::chmod(QFile::encodeName(path_).constData(), 0644), 0);
        QCOMPARE(::chmod(QFile::encodeName(dir_->path()).constData(), 0555), 0);
        const QString path = path_;
        // Root passes over permission bits, so the open has to run without it. The check fails if
        // the book opens, if the error is of the corrupt kind or speaks of damage, or if it does
        // not mention both the write-ahead log and the folder.
        const Outcome outcome = runWithoutRoot([path] {
            const std::optional<OpenError> error = openError(path);
            if (!error || error->kind == OpenFailure::Corrupt ||
                error->message.contains(QStringLiteral("damaged")) ||
                !error->message.contains(QStringLiteral("write-ahead log")) ||
                !error->message.contains(QStringLiteral("folder"))) {
                qWarning("%s", error ? qPrintable(error->message) : "opened");
                return false;
            }
            return true;
        });
        if (outcome == Outcome::Unavailable) {
            QSKIP("cannot drop root to test file permissions");
        }
        QCOMPARE(outcome, Outcome::Passed);
        // The one row can still be read, which shows that the refusal was not due to a broken
        // file.
        QCOMPARE(rowCount(path_), 1);
    }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
};

QTEST_MAIN(OddBooksTest)
#include "tst_oddbooks.moc"
