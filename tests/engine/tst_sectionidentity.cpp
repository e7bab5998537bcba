// Every book, whatever file it came from, tells its sections apart: no two rows share an
// identity, so a note kept for one section is never taken for another's.
#include "BookFileFixture.h"
#include "JetFile.h"

#include <QTemporaryDir>

#include <set>

using namespace orlenta::engine;
using namespace orlenta::testing;

namespace {

// IDs are written as 3, 1, 2, so the order of writing differs from the ID order the test expects.
// Each page is its ID plus 2 (3, 4, 5), hence unique, which lets one of the schemas below use page
// as its primary key.
const char* const kRows =
    "INSERT INTO %1 (ID, page, roman, body, note) VALUES (3,5,'','c',NULL),(1,3,'','a',NULL),"
    "(2,4,'','b',NULL);";

// The table named here must be a real one: SQLite refuses an INSERT into a view that has no
// trigger for it, so the view's case passes the table beneath it.
QByteArray withRows(const char* schema, const char* table = "tblMain") {
    return QByteArray(schema) + QString::fromLatin1(kRows).arg(QLatin1String(table)).toUtf8();
}

QByteArray oldFormatBook(JetVersion version) {
    JetTable table = jetBookTable();
    table.version = version;
    // The same IDs and pages as in kRows, in the same order of writing, so one set of checks
    // serves both kinds of file.
    for (const qint64 id : {3, 1, 2}) {
        table.rows.push_back({id, id + 2, QString(), QStringLiteral("Body."), JetValue()});
    }
    return buildJetFile(table);
}

}  // namespace

class SectionIdentityTest : public QObject {
    Q_OBJECT
  private slots:
    void noTwoSectionsShareAnIdentity_data() {
        // Each row fills just one of the two byte columns; the test chooses how to make and open
        // the file by whether oldFormat is empty.
        QTest::addColumn<QByteArray>("schema");  // SQL, or empty for the old-format file
        QTest::addColumn<QByteArray>("oldFormat");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("a plain table")
            << withRows("CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, page, roman, body, note);")
            << QByteArray() << false;
        QTest::newRow("without row identities, ID the key")
            << withRows(
                   "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, page, roman, body, note) "
                   "WITHOUT ROWID;")
            << QByteArray() << false;
        // Here ID is an ordinary column that nothing in the schema keeps unique, and the book is
        // expected to be read-only, unlike the case above where ID is the key.
        QTest::newRow("without row identities, another key")
            << withRows(
                   "CREATE TABLE tblMain (ID, page, roman, body, note, PRIMARY KEY (page)) "
                   "WITHOUT ROWID;")
            << QByteArray() << true;
        QTest::newRow("a view")
            << withRows(
                   "CREATE TABLE tblBody (ID INTEGER PRIMARY KEY, page, roman, body, note);"
                   "CREATE VIEW tblMain AS SELECT * FROM tblBody;",
                   "tblBody")
            << QByteArray() << true;
        QTest::newRow("old format, Jet 4")
            << QByteArray() << oldFormatBook(JetVersion::Jet4) << true;
        QTest::newRow("old format, Jet 3")
            << QByteArray() << oldFormatBook(JetVersion::Jet3) << true;
    }
    void noTwoSectionsShareAnIdentity() {
        QFETCH(QByteArray, schema);
        QFETCH(QByteArray, oldFormat);
        QFETCH(bool, readOnly);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.mdb"));
        std::unique_ptr<BookFile> book;
        if (oldFormat.isEmpty()) {
            QVERIFY(makeSqliteFile(path, schema.constData()));
            book = takeBook(BookFile::open(path));
        } else {
            QVERIFY(writeBytes(path, oldFormat));
            book = takeBook(BookFile::openOldFormat(path));
        }
        QVERIFY(book);
        QCOMPARE(book->isReadOnly(), readOnly);
        const BookTable& table = book->table();
        QCOMPARE(table.size(), 3);
        std::set<qint64> identities;
        for (int row = 0; row < table.size(); ++row) {
            // Written as 3, 1, 2, the sections must stand as 1, 2, 3: row 0 holds ID 1.
            QCOMPARE(table.at(row).id, row + 1);
            identities.insert(table.at(row).rowId);
            // The way back must hold too: an identity shared by two rows could lead to only one of
            // them, and the other would fail here.
            QCOMPARE(book->rowOfRowId(table.at(row).rowId), row);
        }
        // A set drops duplicates, so identities such as 1, 1, 2 would leave a size of 2.
        QCOMPARE(identities.size(), size_t(3));
    }
};

QTEST_MAIN(SectionIdentityTest)
#include "tst_sectionidentity.moc"
