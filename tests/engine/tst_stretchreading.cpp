// A book read from its start by several connections at once, each its own stretch of the ID
// order: what arrives must be what one connection stepping every row makes, row for row, in
// the same order and folded the same, whatever IDs the file holds; a break in any stretch
// keeps exactly the rows before it; a connection that does not see the file as the first one
// does is never used; and closing the book while the stretches read ends them. A book
// opened at a section hands over the same first page at the same place as one connection
// does, then reads the whole of it in stretches to the same end: the same rows, the same
// failure where a body breaks or the place kept for the section is wrong.
#include "BookFileFixture.h"
#include "SqliteBook.h"

#include "engine/text/CompactFold.h"
#include "engine/text/TextArena.h"

#include <QThread>

#include <atomic>
#include <memory>
#include <set>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace orlenta::engine;
using namespace orlenta::testing;

namespace {

constexpr int kSections = 3000;

enum class Ids { RowId, IndexedColumn, PlainColumn };

// The IDs of a book kept as a plain column, written in an order of its own: NULLs, gaps,
// runs of one ID across the places where three and four stretches part (1000, 2000; 750,
// 1500, 2250), fractions on both sides of one, a word and bytes. A row-key ID has only gaps.
// With `broken`, that section's body breaks off (a row-key ID only).
bool writeOddIds(const QString& path, Ids ids, int broken = 0) {
    std::vector<FixtureRow> rows = rowsOfEveryKind(kSections, 300);
    if (broken > 0) {
        rows[size_t(broken - 1)].body = QString(20000, QLatin1Char('q'));
    }
    if (!writeFixtureBook(path, rows) || (broken > 0 && !breakOverflowChain(path, 'q'))) {
        return false;
    }
    OtherConnection db(path);
    if (ids == Ids::RowId) {
        return db.exec("DELETE FROM tblMain WHERE ID % 97 = 0 OR ID BETWEEN 990 AND 1010");
    }
    return db.exec(
               "BEGIN;"
               "CREATE TABLE plain (ID INTEGER, page INTEGER, roman TEXT, body TEXT, note TEXT);"
               "INSERT INTO plain SELECT * FROM tblMain ORDER BY (ID * 7919) % 3001;"
               "DROP TABLE tblMain; ALTER TABLE plain RENAME TO tblMain;"
               "UPDATE tblMain SET ID = NULL WHERE ID % 401 = 0;"
               "UPDATE tblMain SET ID = ID - 1 WHERE ID % 10 = 1;"
               "DELETE FROM tblMain WHERE ID % 97 = 0;"
               "UPDATE tblMain SET ID = 1000 WHERE ID BETWEEN 995 AND 1005;"
               "UPDATE tblMain SET ID = 2000.5 WHERE ID = 1777;"
               "UPDATE tblMain SET ID = 999.5 WHERE ID IN (555, 556);"
               "UPDATE tblMain SET ID = 'the end' WHERE ID = 2990;"
               "UPDATE tblMain SET ID = x'00ff' WHERE ID = 2991;"
               "COMMIT") &&
           (ids != Ids::IndexedColumn || db.exec("CREATE INDEX byId ON tblMain (ID)"));
}

struct Read {
    std::unique_ptr<BookFile> book;
    int readers = 0;  // the connections that read its rows
    std::optional<QString> failure;
    int firstRow = 0;  // where the rows handed over first stand
    int rowsAtHand = 0;
    std::set<qint64> rowIds;  // of every row handed over or read
};

// Opened at `startAt` where there is one, from the place `known` where there is one.
Read readWith(const QString& path, int readers, std::function<void()> afterFirstRows = {},
              std::optional<qint64> startAt = {}, std::optional<KnownPlace> known = {}) {
    Read read;
    auto used = std::make_shared<std::atomic<int>>(0);
    BookOpening opening;
    opening.load.readers = readers;
    opening.load.readersUsed = [used](int n) { used->store(n); };
    opening.load.afterFirstRows = std::move(afterFirstRows);
    opening.load.startAt = startAt;
    opening.load.knownPlace = known;
    opening.watch.onFailure = [&read](const QString& why) { read.failure = why; };
    read.book = takeBook(BookFile::open(path, 100, opening));
    if (read.book) {
        read.firstRow = read.book->table().firstRowAtHand();
        read.rowsAtHand = read.book->table().rowsAtHand();
        for (int row = read.firstRow; row < read.firstRow + read.rowsAtHand; ++row) {
            read.rowIds.insert(read.book->table().at(row).rowId);
        }
        read.book->table().complete();
        for (int row = 0; row < read.book->table().size(); ++row) {
            read.rowIds.insert(read.book->table().at(row).rowId);
        }
        read.readers = used->load();
    }
    return read;
}

// How many of these rows have a page that is not a whole number.
int pagesNotWholeAmong(const QString& path, const std::set<qint64>& rowIds) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    int count = 0;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT rowid FROM tblMain WHERE page = 2.5", -1, &statement,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            count += rowIds.count(sqlite3_column_int64(statement, 0)) ? 1 : 0;
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

// Where two readings of a book first differ, in words; empty when they are the same.
QString difference(const BookTable& one, const BookTable& other) {
    if (one.size() != other.size()) {
        return QStringLiteral("%1 rows against %2").arg(one.size()).arg(other.size());
    }
    for (int i = 0; i < one.size(); ++i) {
        const Section& a = one.at(i);
        const Section& b = other.at(i);
        if (a.rowId != b.rowId || a.id != b.id || a.page != b.page || a.roman != b.roman ||
            !(a.body == b.body) || a.note != b.note) {
            return QStringLiteral("row %1: row %2 against %3").arg(i).arg(a.rowId).arg(b.rowId);
        }
        for (const Field field : {Field::Roman, Field::Body, Field::Note}) {
            const FoldedText x = one.folded(i, field);
            const FoldedText y = other.folded(i, field);
            const BigramSignature& p = one.foldedColumn(field)->signatureOf(size_t(i));
            const BigramSignature& q = other.foldedColumn(field)->signatureOf(size_t(i));
            if (x.isNarrow() != y.isNarrow() || x.toString() != y.toString() || !p.covers(q) ||
                !q.covers(p)) {
                return QStringLiteral("row %1: field %2 folded apart").arg(i).arg(int(field));
            }
        }
    }
    return {};
}

}  // namespace

class TestStretchReading : public QObject {
    Q_OBJECT

  private slots:
    void theStretchesReadWhatOneReaderReads_data() {
        QTest::addColumn<Ids>("ids");
        QTest::addColumn<int>("readers");
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("readersUsed");
        QTest::newRow("row key, gaps") << Ids::RowId << 3 << kSections << 3;
        QTest::newRow("indexed column, three") << Ids::IndexedColumn << 3 << kSections << 3;
        QTest::newRow("indexed column, four") << Ids::IndexedColumn << 4 << kSections << 4;
        // Sorted apart from the table: one reader, as the order cannot be cut.
        QTest::newRow("column without an index") << Ids::PlainColumn << 3 << kSections << 1;
        QTest::newRow("shorter than a chunk") << Ids::IndexedColumn << 3 << 400 << 1;
    }
    void theStretchesReadWhatOneReaderReads() {
        QFETCH(Ids, ids);
        QFETCH(int, readers);
        QFETCH(int, sections);
        QFETCH(int, readersUsed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.mdb"));
        QVERIFY(writeOddIds(path, ids));
        if (sections < kSections) {
            QVERIFY(OtherConnection(path).exec(
                QStringLiteral("DELETE FROM tblMain WHERE rowid > %1").arg(sections).toUtf8()));
        }

        const Read one = readWith(path, 1);
        const Read apart = readWith(path, readers);
        QVERIFY(one.book && apart.book);
        QVERIFY(!one.failure && !apart.failure);
        QCOMPARE(one.readers, 1);
        QCOMPARE(apart.readers, readersUsed);
        QVERIFY(one.book->table().size() > sections * 9 / 10);
        const QString differs = difference(one.book->table(), apart.book->table());
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // A body that cannot be read, in the first stretch (while the others read on), in a
    // middle one or in the last: the rows before it are kept, and the reader is told, just
    // as when one connection reads every row.
    void aBreakInAnyStretchKeepsTheRowsBeforeIt_data() {
        QTest::addColumn<int>("broken");  // the ID whose body breaks off
        QTest::newRow("first stretch") << 700;
        QTest::newRow("middle stretch") << 1500;
        QTest::newRow("last stretch") << 2500;
    }
    void aBreakInAnyStretchKeepsTheRowsBeforeIt() {
        QFETCH(int, broken);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.mdb"));
        std::vector<FixtureRow> rows = rowsOfEveryKind(kSections, 300);
        rows[size_t(broken - 1)].body = QString(20000, QLatin1Char('q'));
        QVERIFY(writeFixtureBook(path, rows));
        QVERIFY(breakOverflowChain(path, 'q'));

        const Read one = readWith(path, 1);
        const Read apart = readWith(path, 3);
        QVERIFY(one.book && apart.book);
        QVERIFY(one.failure);
        QCOMPARE(apart.failure, one.failure);
        QCOMPARE(apart.book->table().size(), broken - 1);
        const QString differs = difference(one.book->table(), apart.book->table());
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // Opened at a section in the first, a middle or the last stretch (NULL IDs, words and
    // bytes among them or not), from its place counted, kept right or kept wrong, with a
    // body that breaks before the section, in its first page or after it: the first page
    // comes at the same place, and the book ends as one connection ends it, with the same
    // failure and the same sections named for a page not whole.
    void openedAtASectionTheStretchesReadWhatOneReaderReads_data() {
        QTest::addColumn<Ids>("ids");
        QTest::addColumn<qint64>("startAt");
        QTest::addColumn<int>("known");   // the place kept: 0 none, else off by known - 1
        QTest::addColumn<int>("broken");  // the ID whose body breaks off; 0: none
        QTest::addColumn<bool>("fails");
        QTest::newRow("first stretch") << Ids::RowId << qint64(600) << 0 << 0 << false;
        QTest::newRow("middle stretch") << Ids::RowId << qint64(1500) << 0 << 0 << false;
        QTest::newRow("last stretch") << Ids::RowId << qint64(2500) << 0 << 0 << false;
        QTest::newRow("a section no longer there") << Ids::RowId << qint64(1552) << 0 << 0 << false;
        QTest::newRow("past the end") << Ids::RowId << qint64(5000) << 0 << 0 << false;
        QTest::newRow("NULL IDs, first stretch")
            << Ids::IndexedColumn << qint64(300) << 0 << 0 << false;
        QTest::newRow("NULL IDs, middle stretch")
            << Ids::IndexedColumn << qint64(1500) << 0 << 0 << false;
        QTest::newRow("NULL IDs, last stretch")
            << Ids::IndexedColumn << qint64(2500) << 0 << 0 << false;
        QTest::newRow("kept right") << Ids::RowId << qint64(1500) << 1 << 0 << false;
        QTest::newRow("kept right, first stretch, NULL IDs")
            << Ids::IndexedColumn << qint64(600) << 1 << 0 << false;
        QTest::newRow("kept wrong, too few") << Ids::RowId << qint64(1500) << -99 << 0 << true;
        QTest::newRow("kept wrong, too many, NULL IDs")
            << Ids::IndexedColumn << qint64(2500) << 102 << 0 << true;
        QTest::newRow("kept wrong, first stretch") << Ids::RowId << qint64(600) << 3 << 0 << true;
        QTest::newRow("kept wrong by one, first stretch, NULL IDs")
            << Ids::IndexedColumn << qint64(300) << 2 << 0 << true;
        QTest::newRow("kept wrong, past the end") << Ids::RowId << qint64(5000) << 4 << 0 << true;
        QTest::newRow("broken before, first stretch")
            << Ids::RowId << qint64(1500) << 0 << 700 << true;
        QTest::newRow("broken before, its own stretch")
            << Ids::RowId << qint64(1500) << 0 << 1200 << true;
        QTest::newRow("broken before, first stretch, section in it")
            << Ids::RowId << qint64(600) << 0 << 300 << true;
        QTest::newRow("broken in the first page")
            << Ids::RowId << qint64(1500) << 0 << 1510 << true;
        QTest::newRow("broken after") << Ids::RowId << qint64(1500) << 0 << 2500 << true;
        QTest::newRow("broken after, in its own stretch")
            << Ids::RowId << qint64(1500) << 0 << 1800 << true;
        QTest::newRow("broken before, kept wrong")
            << Ids::RowId << qint64(1500) << -9 << 700 << true;
        QTest::newRow("broken after, kept wrong")
            << Ids::RowId << qint64(1500) << -9 << 2500 << true;
    }
    void openedAtASectionTheStretchesReadWhatOneReaderReads() {
        QFETCH(Ids, ids);
        QFETCH(qint64, startAt);
        QFETCH(int, known);
        QFETCH(int, broken);
        QFETCH(bool, fails);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.mdb"));
        QVERIFY(writeOddIds(path, ids, broken));
        // Pages not whole before the section, in its first page and after it.
        QVERIFY(OtherConnection(path).exec(
            QStringLiteral("UPDATE tblMain SET page = 2.5 WHERE ID % 500 = 3 OR ID IN (%1, %2)")
                .arg(startAt + 2)
                .arg(startAt + 4)
                .toUtf8()));
        std::optional<KnownPlace> place;
        if (known != 0) {
            const Read counted = readWith(path, 1, {}, startAt);
            const std::optional<BookFileState> state = stateOfFile(path);
            QVERIFY(state);
            place = KnownPlace{startAt, size_t(counted.firstRow + known - 1), *state};
        }

        const Read one = readWith(path, 1, {}, startAt, place);
        const Read apart = readWith(path, 3, {}, startAt, place);
        QVERIFY(one.book && apart.book);
        QCOMPARE(bool(one.failure), fails);
        QCOMPARE(apart.failure, one.failure);
        QCOMPARE(one.readers, 1);
        QVERIFY(fails || apart.readers > 1);
        QCOMPARE(apart.firstRow, one.firstRow);
        QCOMPARE(apart.rowsAtHand, one.rowsAtHand);
        const QString differs = difference(one.book->table(), apart.book->table());
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        // Each section is told of once, however often its row was read.
        const PagesNotWhole& pages = one.book->table().pagesNotWhole();
        QVERIFY(pages.count > 0);
        QCOMPARE(pages.count, pagesNotWholeAmong(path, one.rowIds));
        QCOMPARE(apart.book->table().pagesNotWhole().count, pages.count);
        QCOMPARE(apart.book->table().pagesNotWhole().firstIds, pages.firstIds);
    }

    // Between the first connection's start and the others', a writer waits to commit (its
    // lock keeps new readers out), or the file's time moves: the others are not used, and
    // the book is the one version the first connection reads.
    // Opened at a section, the others start once its first page is handed over.
    void aConnectionThatSeesTheFileOtherwiseIsNotUsed_data() {
        QTest::addColumn<bool>("writer");
        QTest::addColumn<std::optional<qint64>>("startAt");
        QTest::newRow("a writer waits to commit") << true << std::optional<qint64>();
        QTest::newRow("the file's time moved") << false << std::optional<qint64>();
        QTest::newRow("opened at a section, a writer waits to commit")
            << true << std::optional<qint64>(1500);
    }
    void aConnectionThatSeesTheFileOtherwiseIsNotUsed() {
        QFETCH(bool, writer);
        QFETCH(std::optional<qint64>, startAt);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.mdb"));
        QVERIFY(writeOddIds(path, Ids::IndexedColumn));
        const Read before = readWith(path, 1, {}, startAt);

        OtherConnection other(path);
        const Read apart = readWith(
            path, 3,
            [&] {
                if (writer) {
                    // Its commit cannot go through while the book is read: it keeps its lock.
                    QVERIFY(other.exec("BEGIN IMMEDIATE; UPDATE tblMain SET body = 'changed'"));
                    QVERIFY(!other.exec("COMMIT"));
                } else {
                    struct stat info {};
                    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
                    const timespec times[2] = {info.st_atim, {info.st_mtim.tv_sec - 60, 0}};
                    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0),
                             0);
                }
            },
            startAt);
        QVERIFY(apart.book);
        QCOMPARE(apart.readers, 1);
        QCOMPARE(apart.firstRow, before.firstRow);
        const QString differs = difference(before.book->table(), apart.book->table());
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        if (writer) {
            QVERIFY(other.exec("COMMIT"));  // the change was real, and waited for the reading
            QVERIFY(readWith(path, 3).book->table().at(0).body == QStringLiteral("changed"));
        }
    }

    // Closing the book while the stretches read ends every one of them, opened at its start
    // or at a section.
    void closingTheBookEndsTheStretches() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.mdb"));
        QVERIFY(writeOddIds(path, Ids::RowId));
        for (int i = 0; i < 10; ++i) {
            BookOpening opening;
            opening.load.readers = 3;
            if (i % 2 == 1) {
                opening.load.startAt = 1500;
            }
            auto book = takeBook(BookFile::open(path, 100, opening));
            QVERIFY(book);
            QThread::usleep(unsigned(i / 2) * 2000);
            book.reset();  // returns once all its threads have ended
        }
    }
};

QTEST_GUILESS_MAIN(TestStretchReading)
#include "tst_stretchreading.moc"
