// A book arrives in two steps: its first rows at once, the rest from a worker. Moving
// within the first rows waits for nothing; every operation that needs the whole book
// waits for the rest (and says so) and then sees all of it, never a part.
#include "BookFileFixture.h"
#include "LoadGate.h"
#include "RecordSetFixture.h"

#include <QScopeGuard>

using namespace orlenta::engine;
using namespace orlenta::testing;

namespace {

// With 300 sections and 10 first rows, 290 are left to the worker. The IDs run from 1 to 300, so
// the row of a section is its ID less one.
constexpr int kSections = 300;
constexpr int kFirstRows = 10;

using Gate = LoadGate;

}  // namespace

// Each test starts with the first rows in and the worker held at a gate. The wait hook opens that
// gate, so a wait releases the very worker it waits for, and the counters show whether an
// operation waited at all.
class TestBookLoading : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        path_ = dir_->filePath(QStringLiteral("tavi.mdb"));
        std::vector<FixtureRow> rows = simpleRows(kSections);
        // Rows 249 and 199, with IDs 250 and 200, lie well beyond the first ten, so finding their
        // texts needs the part that the worker reads.
        rows[249].body = QStringLiteral("The lamp at the far end.");
        rows[199].note = QStringLiteral("Ask about the Harbour.");
        QVERIFY(writeFixtureBook(path_, rows));
        gate_ = std::make_unique<Gate>();
        // Qt Test uses one object for all the tests, so the counters must be set back by hand.
        waitsBegun_ = 0;
        waitsEnded_ = 0;

        BookOpening opening;
        opening.load.firstRows = kFirstRows;
        Gate* gate = gate_.get();
        opening.load.afterFirstRows = [gate] { gate->waitAtMost(); };
        // Called with true as a wait begins and false as it ends. Opening the gate at the start is
        // essential: the worker stands at it, and the wait would otherwise be for a worker that
        // cannot go on.
        opening.watch.onWait = [this, gate](bool waiting) {
            if (waiting) {
                ++waitsBegun_;
                gate->open();
            } else {
                ++waitsEnded_;
            }
        };
        data_ = std::make_unique<DataControl>();
        data_->setDatabaseName(path_);
        data_->setOpening(opening);
        QVERIFY(data_->refresh().ok());
    }
    void cleanup() {
        gate_->open();  // a test that failed must not leave the worker stuck
        // The data control goes before the gate, because both hooks it was given hold a bare
        // pointer to the gate.
        data_.reset();
        gate_.reset();
        dir_.reset();
    }

    void theFirstPageWaitsForNothing() {
        RecordSet& records = data_->recordset();
        QVERIFY(!records.isEmpty());
        QCOMPARE(records.current()->id, 1);
        // Nine moves lead from ID 1 to ID 10, the last of the first rows. One more would need the
        // rest, which is the "next" case further down.
        for (int i = 0; i < kFirstRows - 1; ++i) {
            records.moveNext();
        }
        QCOMPARE(records.current()->id, kFirstRows);
        QVERIFY(!records.eof());
        records.moveFirst();
        QVERIFY(records.setBookmark(records.bookmark()).ok());
        QCOMPARE(waitsBegun_, 0);
        // The book is still incomplete, so all the moves above were answered from the first rows
        // alone.
        QVERIFY(!data_->file()->table().isComplete());
    }

    void wholeBookOperationsWaitAndSeeAll_data() {
        QTest::addColumn<QString>("operation");
        QTest::newRow("RecordCount") << "count";
        QTest::newRow("MoveLast") << "last";
        QTest::newRow("FindFirst beyond the first rows") << "find";
        QTest::newRow("FindLast") << "find last";
        QTest::newRow("MoveNext past the first rows") << "next";
        QTest::newRow("a query") << "query";
        QTest::newRow("look-up by ID") << "id";
        QTest::newRow("a note written") << "note";
    }
    void wholeBookOperationsWaitAndSeeAll() {
        QFETCH(QString, operation);
        RecordSet& records = data_->recordset();
        if (operation == "count") {
            QCOMPARE(records.recordCount(), kSections);
        } else if (operation == "last") {
            records.moveLast();
            QCOMPARE(records.current()->id, kSections);
            records.moveNext();
            QVERIFY(records.eof());
        } else if (operation == "find") {
            QVERIFY(records.findFirst(lamp).ok());
            QVERIFY(records.lastFindMatched());
            QCOMPARE(records.current()->id, 250);
        } else if (operation == "find last") {
            QVERIFY(records.findLast(QStringLiteral("body LIKE '*Section*'")).ok());
            QCOMPARE(records.current()->id, kSections);
        } else if (operation == "next") {
            // The tenth move steps from ID 10 to ID 11 and has to wait. The count after it finds
            // the book complete and must not wait again.
            for (int i = 0; i < kFirstRows; ++i) {
                records.moveNext();
            }
            QCOMPARE(records.current()->id, kFirstRows + 1);
            QCOMPARE(records.recordCount(), kSections);
        } else if (operation == "query") {
            data_->setRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE ") + lamp);
            QVERIFY(data_->refresh().ok());
            QCOMPARE(data_->recordset().recordCount(), 1);
            QCOMPARE(data_->recordset().current()->id, 250);
        } else if (operation == "id") {
            QCOMPARE(data_->file()->table().rowOfId(290), 289);
        } else if (operation == "note") {
            // Row 0 has been in memory from the start, yet writing its note counts as an operation
            // on the whole book and waits like the others.
            QVERIFY(data_->file()->writeNote(0, QStringLiteral("kept")).ok());
            QCOMPARE(readNoteFromFile(path_, 1), onDisk(QStringLiteral("kept")));
        }
        // Exactly one wait, begun and ended, whichever operation ran; the further calls inside a
        // branch add none.
        QCOMPARE(waitsBegun_, 1);
        QCOMPARE(waitsEnded_, 1);
        QVERIFY(data_->file()->table().isComplete());
        QCOMPARE(data_->file()->table().size(), kSections);
        QCOMPARE(data_->file()->table().at(kSections - 1).id, kSections);
        // The rows read first were kept, not replaced.
        QCOMPARE(data_->file()->table().at(0).body, QStringLiteral("Section 1."));
    }

    // The notes are folded with the rest, and a note written changes the folded copy.
    void notesArriveFoldedAndFollowWrites() {
        RecordSet& records = data_->recordset();
        const QString harbour = QStringLiteral("note LIKE '*harbour*'");
        QVERIFY(records.findFirst(harbour).ok());
        QCOMPARE(records.current()->id, 200);
        QVERIFY(data_->file()->writeNote(199, QStringLiteral("The RIVER instead.")).ok());
        // Finding nothing is not an error: the call still succeeds, and lastFindMatched tells the
        // outcome.
        QVERIFY(records.findFirst(harbour).ok());
        QVERIFY(!records.lastFindMatched());
        QVERIFY(records.findFirst(QStringLiteral("note LIKE '*river*'")).ok());
        QCOMPARE(records.current()->id, 200);
        QVERIFY(data_->file()->writeNote(199, std::nullopt).ok());
        QVERIFY(records.findFirst(QStringLiteral("note LIKE '*river*'")).ok());
        QVERIFY(!records.lastFindMatched());
    }

    // A book closed while its rest is still being read stops the worker cleanly.
    void closingWhileLoadingStopsTheWorker() {
        QVERIFY(!data_->file()->table().isComplete());
        // The gate is opened just before the close, so the worker may be anywhere in its reading
        // when the book goes. Closing must not pass through the wait hook, hence the count of 0.
        gate_->open();
        data_.reset();
        QCOMPARE(waitsBegun_, 0);
    }

    // The wait hook is handed the rest; a wait begun inside it takes the book, a wake asked
    // for once the rest is in comes at once, and the outer operation sees the whole book.
    void aWaitHookMayLetAWaitInsideItTakeTheBook() {
        Gate gate;
        BookOpening opening;
        opening.load.firstRows = kFirstRows;
        opening.load.afterFirstRows = [&gate] { gate.waitAtMost(); };
        DataControl data;
        const auto openAtLast = qScopeGuard([&gate] { gate.open(); });  // before data goes
        int hooks = 0;
        int woken = 0;
        int innerSize = 0;
        // The find begins a wait and calls this hook, which asks for the table's size and so
        // begins a second wait inside the first. That second call opens the gate and stays until
        // the rest is in. The inner wait then takes the book, size gives 300, and the find goes on
        // with a complete table: two hooks, one wake.
        opening.watch.waitFor = [&](PendingBook& rest) {
            if (++hooks == 1) {
                innerSize = data.file()->table().size();
                return;
            }
            gate.open();
            while (!rest.isDone()) {
                std::this_thread::yield();
            }
            rest.whenDone([&woken] { ++woken; });
        };
        data.setDatabaseName(path_);
        data.setOpening(opening);
        QVERIFY(data.refresh().ok());
        QVERIFY(data.recordset().findFirst(lamp).ok());
        QCOMPARE(data.recordset().current()->id, 250);
        QCOMPARE(hooks, 2);
        QCOMPARE(woken, 1);
        QCOMPARE(innerSize, kSections);
        QVERIFY(data.file()->table().isComplete());
    }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
    // Declared before data_, so it is also destroyed after it, as the hooks require.
    std::unique_ptr<Gate> gate_;
    std::unique_ptr<DataControl> data_;
    int waitsBegun_ = 0;
    int waitsEnded_ = 0;
};

QTEST_APPLESS_MAIN(TestBookLoading)
#include "tst_bookloading.moc"
