// A book whose page column holds something other than a whole number in some rows opens as
// ever, and the reader is told once which sections those are.
#include "AppHarness.h"

#include "engine/records/RecordSet.h"
#include "platform/TextBox.h"
#include "reader/ReadingFrame.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

using namespace orlenta;
using testing::AppHarness;

namespace {

bool runSql(const QString& path, const QByteArray& sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                              nullptr) == SQLITE_OK &&
              sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    return ok;
}

QStringList notices(const AppHarness& app) {
    return app.scripted.messages.texts();
}

}  // namespace

class PagesNotWholeTest : public QObject {
    Q_OBJECT
  private slots:
    // The values a page may hold that are no whole number, and those that are one in all
    // but the form the file keeps them in.
    void eachSectionWithAPageNotWholeIsNamed_data() {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<bool>("told");
        QTest::newRow("a word") << QByteArray("UPDATE tblMain SET page = 'three' WHERE ID = 2")
                                << true;
        QTest::newRow("a fraction")
            << QByteArray("UPDATE tblMain SET page = 4.5 WHERE ID = 2") << true;
        QTest::newRow("bytes") << QByteArray("UPDATE tblMain SET page = x'0102' WHERE ID = 2")
                               << true;
        QTest::newRow("a number after a word")
            << QByteArray("UPDATE tblMain SET page = '4 pages' WHERE ID = 2") << true;
        QTest::newRow("a label that is a number")
            << QByteArray("UPDATE tblMain SET roman = 5 WHERE ID = 2") << false;
        QTest::newRow("a page of no number") << QByteArray(
                                                    "UPDATE tblMain SET page = NULL "
                                                    "WHERE ID = 2")
                                             << false;
    }
    void eachSectionWithAPageNotWholeIsNamed() {
        QFETCH(QByteArray, sql);
        QFETCH(bool, told);
        AppHarness app;
        app.placeBook(testing::simpleRows(3));
        QVERIFY(runSql(app.bookPath, sql));
        QVERIFY(app.start());
        QVERIFY(app.pageText().startsWith(QStringLiteral("Section 1.")));
        if (!told) {
            // The notice is queued once the reading is done: wait for that, then one turn more.
            QTRY_VERIFY(app.window().data().file()->table().isLoaded());
            QTest::qWait(20);
            QCOMPARE(notices(app), QStringList());
            return;
        }
        QTRY_COMPARE(notices(app).size(), 1);
        QCOMPARE(notices(app),
                 QStringList{QStringLiteral("In the book file %1, the page of the section with "
                                            "ID 2 is not a whole number. The book is read as "
                                            "usual, but that section may be shown on the wrong "
                                            "page.")
                                 .arg(app.bookPath)});
        QCOMPARE(app.scripted.messages.shown[0].icon, platform::MessageIcon::Exclamation);
    }

    // In a book longer than its first page, the rows read behind it count too: the first few
    // IDs are named with how many more there are, once, and the book works as ever.
    void aLongBookNamesTheFirstFewOnceAndWorksOn() {
        AppHarness app;
        app.placeBook(testing::simpleRows(200));
        QVERIFY(runSql(app.bookPath,
                       "UPDATE tblMain SET page = 'three' WHERE ID IN (3, 10, 70, 90, 120, 150, "
                       "199); UPDATE tblMain SET roman = 5 WHERE ID = 4"));
        QVERIFY(app.start());
        QTRY_COMPARE(notices(app).size(), 1);
        QCOMPARE(notices(app)[0],
                 QStringLiteral("In the book file %1, the page of 7 sections is not a whole "
                                "number: those with ID 3, 10, 70, 90, 120 and 2 more. The book is "
                                "read as usual, but those sections may be shown on the wrong "
                                "page.")
                     .arg(app.bookPath));

        QVERIFY(app.records().findFirst(QStringLiteral("ID = 4")));
        QVERIFY(app.pageText().startsWith(QStringLiteral("Section 4.")));
        QCOMPARE(app.records().field(QStringLiteral("roman")).value(),
                 QVariant(QStringLiteral("5")));
        QVERIFY(app.records().findFirst(QStringLiteral("ID = 3")));
        QVERIFY(app.pageText().startsWith(QStringLiteral("Section 3.")));
        app.window().famHidden->txtNote->setText(QStringLiteral("kept"));
        app.records().moveLast();
        QCOMPARE(app.currentId(), qint64(200));
        QCOMPARE(*testing::readNoteFromFile(app.bookPath, 3),
                 std::optional(QStringLiteral("kept")));
        QTest::qWait(20);
        QCOMPARE(notices(app).size(), 1);
    }
};

QTEST_MAIN(PagesNotWholeTest)
#include "tst_pagesnotwhole.moc"
