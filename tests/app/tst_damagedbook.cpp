// A book damaged deep inside, past the rows the first page needs: the reader keeps the
// sections before the damage, is told how many could be read, and works on with them.
#include "AppHarness.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;

namespace {

constexpr int kSections = 400;

std::vector<FixtureRow> longRows(int sections = kSections) {
    std::vector<FixtureRow> rows;
    for (int i = 1; i <= sections; ++i) {
        rows.push_back({i, 3 + i, std::nullopt,
                        QStringLiteral("Section %1. ").arg(i) + QString(900, QLatin1Char('w')),
                        std::nullopt});
    }
    return rows;
}

// The page of the file that holds the row with this ID: read through SQLite's own page
// numbering so the damage lands where the test means it to.
int pageHolding(const QString& path, qint64 id, int sections = kSections) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // dbstat lists each page's cells; the leaf whose rows bracket the ID is the one.
    int page = -1;
    if (sqlite3_prepare_v2(db,
                           "SELECT pageno FROM dbstat WHERE name = 'tblMain' AND pagetype = "
                           "'leaf' ORDER BY pageno",
                           -1, &statement, nullptr) == SQLITE_OK) {
        std::vector<int> leaves;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            leaves.push_back(sqlite3_column_int(statement, 0));
        }
        if (!leaves.empty()) {
            page = leaves[static_cast<size_t>(id * static_cast<qint64>(leaves.size()) /
                                              (sections + 1))];
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return page;
}

// By default the page's header turned to garbage: SQLite reports the file as damaged there.
bool damagePage(const QString& path, int page, const QByteArray& bytes = QByteArray(64, '\xff')) {
    QFile file(path);
    if (page < 2 || !file.open(QIODevice::ReadWrite)) {
        return false;
    }
    return file.seek(qint64(page - 1) * 4096) && file.write(bytes) == bytes.size();
}

}  // namespace

class DamagedBookTest : public QObject {
    Q_OBJECT
  private slots:
    void theSectionsBeforeTheDamageAreKept() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        app.placeBook(longRows());
        QVERIFY(damagePage(app.bookPath, pageHolding(app.bookPath, 300)));
        QVERIFY(app.start());
        QVERIFY(app.pageText().startsWith(QStringLiteral("Section 1.")));

        app.records().moveLast();
        const qint64 last = app.currentId();
        QVERIFY2(last > 64 && last < 300, qPrintable(QString::number(last)));
        QTRY_COMPARE(app.scripted.messages.shown.size(), 1);
        const auto& told = app.scripted.messages.shown[0];
        QCOMPARE(told.icon, platform::MessageIcon::Critical);
        QVERIFY2(told.text.contains(
                     QStringLiteral("Only its first %1 sections could be read.").arg(last)),
                 qPrintable(told.text));
        QCOMPARE(app.records().recordCount(), int(last));

        // The rest of the program works on with what was read.
        QVERIFY(app.records().findFirst(QStringLiteral("ID = 2")));
        QVERIFY(app.pageText().startsWith(QStringLiteral("Section 2.")));
    }

    // The reader hears of the damage when the reading behind the first page meets it, not
    // minutes later at the first move that needs the whole book; and only then.
    void theDamageIsToldOnceWithoutAnyMove_data() {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("page zero-filled") << QByteArray(4096, '\0');
        QTest::newRow("page header garbage") << QByteArray(64, '\xff');
    }
    void theDamageIsToldOnceWithoutAnyMove() {
        QFETCH(QByteArray, damage);
        constexpr int sections = 700;
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        app.placeBook(longRows(sections));
        QVERIFY(damagePage(app.bookPath, pageHolding(app.bookPath, 100, sections), damage));
        QVERIFY(app.start());
        QVERIFY(app.pageText().startsWith(QStringLiteral("Section 1.")));

        QTRY_COMPARE(app.scripted.messages.shown.size(), 1);
        const auto told = app.scripted.messages.shown[0];
        QCOMPARE(told.icon, platform::MessageIcon::Critical);
        QVERIFY(app.main->data().file()->table().isComplete());
        const int read = app.records().recordCount();
        QVERIFY2(read > 64 && read < 100, qPrintable(QString::number(read)));
        QVERIFY2(told.text.contains(
                     QStringLiteral("Only its first %1 sections could be read.").arg(read)),
                 qPrintable(told.text));
        QCOMPARE(app.scripted.pointer.depth, 0);

        // Moves that need the whole book now find it in, and say nothing more.
        app.records().moveLast();
        QCOMPARE(app.currentId(), qint64(read));
        QVERIFY(app.records().findFirst(QStringLiteral("ID = 2")));
        QTest::qWait(50);
        QCOMPARE(app.scripted.messages.shown.size(), 1);
    }
};

QTEST_MAIN(DamagedBookTest)
#include "tst_damagedbook.moc"
