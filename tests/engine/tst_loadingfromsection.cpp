// A book opened where the reader left off: the rows from that section on are handed over
// first, at their places in the book, while the rows before and after them are read. What
// those rows can tell is told at once; anything else waits, and sees the same places after.
#include "BookFileFixture.h"
#include "LoadGate.h"
#include "RecordSetFixture.h"
#include "SqliteBook.h"
#include "engine/book/BookFileState.h"

#include <sqlite3.h>

using namespace orlenta::engine;
using namespace orlenta::testing;

namespace {

constexpr int kSections = 300;
constexpr int kFirstRows = 10;
constexpr qint64 kMissing = 150;  // the book holds no section of this ID

}  // namespace

class TestLoadingFromSection : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        path_ = dir_->filePath(QStringLiteral("tavi.mdb"));
        std::vector<FixtureRow> rows = simpleRows(kSections);
        rows[204].body = QStringLiteral("The lamp in the window.");
        rows[189].body = QStringLiteral("The lamp on the stair.");
        rows.erase(rows.begin() + (kMissing - 1));
        QVERIFY(writeFixtureBook(path_, rows));
        gate_ = std::make_unique<LoadGate>();
        waits_ = 0;
    }
    void cleanup() {
        gate_->open();  // a test that failed must not leave the worker stuck
        data_.reset();
        gate_.reset();
        dir_.reset();
    }

    // The rows at hand answer for themselves and for the IDs they rule out; the rest waits.
    void rowsAtHandStandAtTheirPlaces_data() {
        QTest::addColumn<qint64>("startAt");
        QTest::addColumn<int>("firstRow");    // where the rows at hand begin
        QTest::addColumn<int>("rowOfStart");  // rowOfIdAtHand(startAt), answered at once
        QTest::addColumn<bool>("lastRows");   // no row follows those at hand
        QTest::newRow("far on") << qint64(200) << 198 << 198 << false;
        QTest::newRow("a section no longer there") << kMissing << 149 << -1 << false;
        QTest::newRow("near the end") << qint64(295) << 293 << 293 << true;
        QTest::newRow("past the end") << qint64(1000) << kSections - 1 << -1 << true;
    }
    void rowsAtHandStandAtTheirPlaces() {
        QFETCH(qint64, startAt);
        QFETCH(int, firstRow);
        QFETCH(int, rowOfStart);
        QFETCH(bool, lastRows);
        open(startAt);
        const BookTable& table = data_->file()->table();
        QCOMPARE(table.firstRowAtHand(), firstRow);
        QCOMPARE(table.rowOfIdAtHand(startAt), std::optional<int>(rowOfStart));
        QVERIFY(!table.rowOfIdAtHand(100));  // before them: only the rest can tell
        QVERIFY(table.hasRow(0));            // counted before they were read
        // Opened there, the record set stands there; else on the first record, unread yet.
        QCOMPARE(data_->recordset().position(), std::max(rowOfStart, 0));
        const int end = firstRow + table.rowsAtHand();
        std::vector<const Section*> handedOut;
        for (int row = firstRow; row < end; ++row) {
            handedOut.push_back(&table.at(row));
            QCOMPARE(table.at(row).id, row < kMissing - 1 ? row + 1 : row + 2);
        }
        if (lastRows) {
            QVERIFY(!table.hasRow(end));
            QCOMPARE(end, kSections - 1);
        }
        QCOMPARE(waits_, 0);
        QVERIFY(!table.isLoaded());

        // The rest comes in around them, and every row is where it was said to be.
        QCOMPARE(table.size(), kSections - 1);
        QCOMPARE(waits_, 1);
        for (int row = 0; row < table.size(); ++row) {
            QCOMPARE(table.at(row).id, row < kMissing - 1 ? row + 1 : row + 2);
        }
        for (int row = firstRow; row < end; ++row) {
            QCOMPARE(&table.at(row), handedOut[static_cast<size_t>(row - firstRow)]);
        }
        QCOMPARE(table.rowOfId(startAt), rowOfStart);
        QVERIFY(data_->recordset().findFirst(lamp).ok());
        QCOMPARE(data_->recordset().current()->id, 190);  // the folded body is in order
    }

    // A find among the rows at hand is answered from them only when they settle it: one
    // that starts before them, or may end beyond them, waits for the rest.
    void findsAtHandInTheMiddle_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<qint64>("landsOn");
        QTest::addColumn<int>("shownPast");  // records after the hit that must be at hand
        using Kind = RecordSet::FindKind;
        QTest::newRow("next, among them") << int(Kind::Next) << lamp << true << qint64(205) << 0;
        // The hit is on row 203, the last row at hand 207.
        QTest::newRow("next, its page among them")
            << int(Kind::Next) << lamp << true << qint64(205) << 4;
        QTest::newRow("next, its page beyond them")
            << int(Kind::Next) << lamp << false << qint64(200) << 5;
        QTest::newRow("next, beyond them")
            << int(Kind::Next) << QStringLiteral("body LIKE '*Section 290.*'") << false
            << qint64(200) << 0;
        QTest::newRow("first: the rows before may hold it")
            << int(Kind::First) << QStringLiteral("body LIKE '*Section 201.*'") << false
            << qint64(200) << 0;
        QTest::newRow("previous, before them")
            << int(Kind::Previous) << lamp << false << qint64(200) << 0;
        QTest::newRow("last") << int(Kind::Last) << lamp << false << qint64(200) << 0;
    }
    void findsAtHandInTheMiddle() {
        QFETCH(int, kind);
        QFETCH(QString, criteria);
        QFETCH(bool, answered);
        QFETCH(qint64, landsOn);
        QFETCH(int, shownPast);
        open(200);
        RecordSet& records = data_->recordset();
        QVERIFY(records.setBookmark(*records.bookmarkOfRow(198)).ok());
        QCOMPARE(records.position(), 198);
        const Result<RecordSet::AtHand> done =
            records.findAtHand(static_cast<RecordSet::FindKind>(kind), criteria, shownPast);
        QVERIFY(done.ok());
        QCOMPARE(done.value() == RecordSet::AtHand::Answered, answered);
        QCOMPARE(records.current()->id, landsOn);
        QCOMPARE(waits_, 0);
    }

    // A note written while the rest is arriving reaches the section it was written on.
    void aNoteDuringTheLoadLandsOnItsSection() {
        open(200);
        const int row = *data_->file()->table().rowOfIdAtHand(200);
        QVERIFY(data_->file()->writeNote(row, QStringLiteral("kept")).ok());
        QCOMPARE(readNoteFromFile(path_, 200), onDisk(QStringLiteral("kept")));
        QCOMPARE(readNoteFromFile(path_, 1), onDisk(std::nullopt));
        QCOMPARE(data_->file()->table().at(row).note, std::optional(QStringLiteral("kept")));
        QVERIFY(data_->recordset().findFirst(QStringLiteral("note LIKE '*kept*'")).ok());
        QCOMPARE(data_->recordset().current()->id, 200);
    }

    // The place kept from the last reading stands in for counting the rows before the
    // section, but only while the file is as it was: any write since, and the rows are
    // counted again. A place told wrong against an unchanged file is not hidden either.
    void aKnownPlaceIsTrustedOnlyWhileTheFileIsAsItWas_data() {
        QTest::addColumn<qint64>("knownSection");
        QTest::addColumn<int>("knownRow");
        QTest::addColumn<int>("changed");  // 0: nothing; 1: counter; 2: size; 3: modified
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<bool>("readThrough");
        QTest::newRow("as it was") << qint64(200) << 198 << 0 << 198 << true;
        QTest::newRow("as it was, told wrong") << qint64(200) << 150 << 0 << 150 << false;
        QTest::newRow("written since") << qint64(200) << 150 << 1 << 198 << true;
        QTest::newRow("grown since") << qint64(200) << 150 << 2 << 198 << true;
        QTest::newRow("touched since") << qint64(200) << 150 << 3 << 198 << true;
        QTest::newRow("kept for another section") << qint64(201) << 150 << 0 << 198 << true;
    }
    void aKnownPlaceIsTrustedOnlyWhileTheFileIsAsItWas() {
        QFETCH(qint64, knownSection);
        QFETCH(int, knownRow);
        QFETCH(int, changed);
        QFETCH(int, firstRow);
        QFETCH(bool, readThrough);
        const std::optional<BookFileState> now = stateOfFile(path_);
        QVERIFY(now);
        BookFileState kept = *now;
        kept.changeCounter -= changed == 1 ? 1 : 0;
        kept.size -= changed == 2 ? 4096 : 0;
        kept.modifiedNs -= changed == 3 ? 1 : 0;
        QStringList failures;
        open(200, KnownPlace{knownSection, size_t(knownRow), kept}, &failures);
        const BookTable& table = data_->file()->table();
        QCOMPARE(table.firstRowAtHand(), firstRow);
        QCOMPARE(table.at(firstRow).id, 200);
        table.complete();
        QCOMPARE(table.isReadThrough(), readThrough);
        QCOMPARE(failures.size(), readThrough ? 0 : 1);  // told, never taken for whole
        if (readThrough) {
            QCOMPARE(table.size(), kSections - 1);
            QCOMPARE(table.rowOfId(200), 198);
        }
    }

    // The state moves with every write to the file and with nothing else; a book kept in
    // write-ahead-log mode, whose counter stands still, has none.
    void theStateMovesWithEveryWrite() {
        auto opened = BookFile::open(path_);
        QVERIFY(std::holds_alternative<std::unique_ptr<BookFile>>(opened));
        const auto& file = std::get<std::unique_ptr<BookFile>>(opened);
        file->table().complete();
        const std::optional<BookFileState> before = file->currentState();
        QVERIFY(before);
        QCOMPARE(file->currentState(), before);
        QCOMPARE(stateOfFile(path_), before);
        QVERIFY(file->writeNote(0, QStringLiteral("a note")).ok());
        const std::optional<BookFileState> after = file->currentState();
        QVERIFY(after && after->changeCounter != before->changeCounter);
        QCOMPARE(stateOfFile(path_), after);

        OtherConnection other(path_);
        QVERIFY(other.exec("PRAGMA journal_mode=WAL"));
        QVERIFY(!stateOfFile(path_));
    }

  private:
    void open(qint64 startAt, std::optional<KnownPlace> known = std::nullopt,
              QStringList* failures = nullptr) {
        BookOpening opening;
        opening.load.firstRows = kFirstRows;
        opening.load.startAt = startAt;
        opening.load.knownPlace = known;
        if (failures) {
            opening.watch.onFailure = [failures](const QString& failure) {
                failures->append(failure);
            };
        }
        LoadGate* gate = gate_.get();
        opening.load.afterFirstRows = [gate] { gate->waitAtMost(); };
        opening.watch.onWait = [this, gate](bool waiting) {
            if (waiting) {
                ++waits_;
                gate->open();
            }
        };
        data_ = std::make_unique<DataControl>();
        data_->setDatabaseName(path_);
        data_->setOpening(opening);
        QVERIFY(data_->refresh().ok());
    }

    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
    std::unique_ptr<LoadGate> gate_;
    std::unique_ptr<DataControl> data_;
    int waits_ = 0;
};

QTEST_GUILESS_MAIN(TestLoadingFromSection)
#include "tst_loadingfromsection.moc"
