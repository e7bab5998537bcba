/*
 * Drives a data control through refreshes and checks two things: which callbacks it fires, in what
 * order, and which records it holds afterwards. Callbacks end up as short strings in log_, "leave
 * ..." before a record is given up and "at ..." after a new position is taken, so comparing the
 * log checks order and count together. A test sets a record source or database name, which takes
 * effect at the next refresh, and then looks at the record set, the open file or the notes on
 * disk. A failed refresh is expected to leave all of that as it was.
 */
#include "RecordSetFixture.h"

using namespace orlenta::engine;
using namespace orlenta::testing;

// QObject has to stay first in the base list, because moc requires it there. The members used
// below without a declaration, such as data_, log_ and dir_, come from the fixture.
class TestDataControl : public QObject, RecordSetFixture {
    Q_OBJECT

  private slots:
    void init() { openBook(); }
    void cleanup() { closeBook(); }

    void handlerMayRefreshAnEmptySelection() {
        standOn(3);
        // The reader's view does this: an empty selection is replaced by the whole table.
        data_->onReposition = [this] {
            log_ << QStringLiteral("at ") + describe(data_->recordset());
            if (data_->recordset().isEmpty()) {
                // This refresh runs inside the callback of the outer one, so the control has to
                // bear re-entry. It ends after one level, because the whole table is not empty and
                // the second call skips this branch.
                data_->setRecordSource(QStringLiteral("tblMain"));
                QVERIFY(data_->refresh().ok());
            }
        };
        data_->setRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE body LIKE '*zebra*'"));
        QVERIFY(data_->refresh().ok());
        // There is no second "leave" entry, because the empty selection between the two refreshes
        // has no current record to give up.
        QCOMPARE(log_, (QStringList{"leave ID 3", "at empty", "at ID 1"}));
        QCOMPARE(data_->recordset().recordCount(), 6);
    }

    void refreshLeavesTheCurrentRecord_data() {
        QTest::addColumn<QString>("standing");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("on a record") << "ID 4" << QStringList{"leave ID 4", "at ID 1"};
        // Past the end there is no record to leave, so only the arrival on ID 1 is expected.
        QTest::newRow("after the last") << "EOF" << QStringList{"at ID 1"};
    }

    void refreshLeavesTheCurrentRecord() {
        QFETCH(QString, standing);
        QFETCH(QStringList, expected);
        if (standing == "EOF") {
            data_->recordset().moveLast();
            data_->recordset().moveNext();
        } else {
            // The ID is fixed, so any value of standing other than "EOF" ends up here, and a new
            // data row has to expect "leave ID 4".
            standOn(4);
        }
        // Drops whatever the positioning above has logged, so that the comparison sees the refresh
        // alone.
        log_.clear();
        QVERIFY(data_->refresh().ok());
        QCOMPARE(log_, expected);
    }

    void readingOrderFollowsId() {
        const QString path = dir_->filePath(QStringLiteral("order.mdb"));
        // The rows are written as 30, 10, 20, so reading them back in the order of insertion would
        // not give the expected 10, 20, 30.
        QVERIFY(writeFixtureBook(path, {FixtureRow{30, 5, {}, QStringLiteral("c"), {}},
                                        FixtureRow{10, 3, {}, QStringLiteral("a"), {}},
                                        FixtureRow{20, 4, {}, QStringLiteral("b"), {}}}));
        data_ = makeControl(path);
        QVERIFY(data_->refresh().ok());
        QCOMPARE(walk(data_->recordset()), (QList<qint64>{10, 20, 30}));
    }

    void recordSources_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QList<qint64>>("ids");
        const QString select = QStringLiteral("SELECT * FROM tblMain WHERE ");
        QTest::newRow("table") << "tblMain" << QList<qint64>{1, 2, 3, 4, 5, 6};
        QTest::newRow("LIKE") << select + lamp << QList<qint64>{1, 3, 5};
        QTest::newRow("AND") << select + lamp + " AND body LIKE '*candle*'" << QList<qint64>{3};
        QTest::newRow("OR") << select + "body LIKE '*candle*' OR body LIKE '*quiet*'"
                            << QList<qint64>{3, 4};
        // Record 6 is not in the lamp row above, so it can only come in through the part after OR.
        // Were OR to bind first, the lamp condition would apply to everything and the result could
        // hold only IDs from 1, 3 and 5.
        QTest::newRow("AND before OR")
            << select + lamp + " AND body LIKE '*the*' OR body LIKE '*end*'" << QList<qint64>{1, 6};
    }

    void recordSources() {
        QFETCH(QString, source);
        QFETCH(QList<qint64>, ids);
        data_->setRecordSource(source);
        QVERIFY(data_->refresh().ok());
        // The refresh stands on the first record and notifies once.
        QCOMPARE(log_.filter("at "), QStringList{"at ID " + QString::number(ids.first())});
        data_->recordset().moveLast();
        QCOMPARE(data_->recordset().recordCount(), static_cast<int>(ids.size()));
        // The walk is called while the last record is current and still has to return the full
        // list from the first ID on.
        QCOMPARE(walk(data_->recordset()), ids);
    }

    void failedRefreshKeepsTheRecordSet_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("file");
        // Tells the two kinds of failure apart: with false the file opens and the source is at
        // fault, with true the file itself cannot be opened. Only the second kind may set
        // openError().
        QTest::addColumn<bool>("openFailed");
        QTest::newRow("unknown table") << "SELECT * FROM tblOther"
                                       << "tavi.mdb" << false;
        QTest::newRow("bad condition") << "SELECT * FROM tblMain WHERE body LIKE"
                                       << "tavi.mdb" << false;
        QTest::newRow("missing file") << "tblMain"
                                      << "nowhere.mdb" << true;
        QTest::newRow("not a book") << "tblMain"
                                    << "plain.txt" << true;
    }

    void failedRefreshKeepsTheRecordSet() {
        QFETCH(QString, source);
        QFETCH(QString, file);
        QFETCH(bool, openFailed);
        QFile plain(dir_->filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("just text\n") > 0);
        plain.close();
        // Starts from the three lamp records instead of the whole table of six, so that a count of
        // 3 after the failure shows the old selection was kept.
        data_->setRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE ") + lamp);
        QVERIFY(data_->refresh().ok());
        standOn(3);
        // Kept only to compare identity later: the control must still hold the same file object,
        // not a reopened one.
        const BookFile* openFile = data_->file();
        log_.clear();

        data_->setRecordSource(source);
        data_->setDatabaseName(dir_->filePath(file));
        const Result<void> refreshed = data_->refresh();
        QVERIFY(!refreshed.ok());
        QVERIFY(!refreshed.message().isEmpty());
        QCOMPARE(data_->openError().has_value(), openFailed);
        // Not even a "leave" may be logged, so the refresh has to know that the new file and
        // source work before it announces that the current record is given up.
        QVERIFY(log_.isEmpty());
        QCOMPARE(data_->file(), openFile);
        QCOMPARE(data_->recordset().recordCount(), 3);
        QCOMPARE(describe(data_->recordset()), QStringLiteral("ID 3"));

        // Once the cause is gone the next refresh works and forgets the error.
        data_->setRecordSource(QStringLiteral("tblMain"));
        data_->setDatabaseName(path_);
        QVERIFY(data_->refresh().ok());
        QVERIFY(!data_->openError());
        QCOMPARE(data_->recordset().recordCount(), 6);
    }

    void newNameOpensTheNewFileAfterLeaving() {
        const QString second = dir_->filePath(QStringLiteral("second.mdb"));
        QVERIFY(writeFixtureBook(second, simpleRows(2)));
        standOn(4);
        // The note binding writes the pending note through the file it came from.
        data_->onBeforeLeave = [this] {
            // Runs during the refresh, when the new name is already set. file() and recordset()
            // must still be the old ones here, or the note would go into second.mdb.
            QVERIFY(data_->file()->writeNote(data_->recordset().currentRow(), "pending").ok());
        };
        data_->setDatabaseName(second);
        QVERIFY(data_->refresh().ok());
        QCOMPARE(data_->file()->path(), second);
        QCOMPARE(data_->recordset().recordCount(), 2);
        const auto left = readNoteFromFile(path_, 4);
        QVERIFY(left && *left == QStringLiteral("pending"));
        // The outer optional says the record could be read, the inner one whether it has a note.
        // Record 1 of the new file must exist and have none, so the pending note did not follow
        // the control there.
        const auto arrived = readNoteFromFile(second, 1);
        QVERIFY(arrived && !arrived->has_value());
    }
};

QTEST_GUILESS_MAIN(TestDataControl)
#include "tst_datacontrol.moc"
