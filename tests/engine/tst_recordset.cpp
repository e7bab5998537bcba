/*
 * Drives a RecordSet through moves, finds, bookmarks and field reads, and compares where it ends
 * up and what it reported on the way. Reports reach the tests through log_, as "leave ..." lines
 * for a record being left and "at ..." lines for an arrival. Tests with a _data twin run once per
 * row of it. Many tests first stand on a known record, then act, then compare the whole log, so
 * leftovers from the setup have to be cleared before the action under test.
 */
#include "RecordSetFixture.h"

using namespace orlenta::engine;
using namespace orlenta::testing;

// QObject has to stay the first base, as moc requires. The fixture is a private base, and its
// data_, log_ and path_ are used here directly.
class TestRecordSet : public QObject, RecordSetFixture {
    Q_OBJECT

  private slots:
    // QtTest runs this pair around every data row, not just every function, so no row depends on
    // where an earlier one left the record set.
    void init() { openBook(); }
    void cleanup() { closeBook(); }

    // Scripts start on ID 1, which is why a single "next" gives ID 2. Six records take positions 0
    // to 5, with BOF at -1 and EOF at 6, so "last, next, next" goes 5, 6, 6.
    void moves_data() {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("position");

        QTest::newRow("first") << QStringList{"first"} << "ID 1" << 0;
        QTest::newRow("next") << QStringList{"next"} << "ID 2" << 1;
        QTest::newRow("last") << QStringList{"last"} << "ID 6" << 5;
        QTest::newRow("past the last") << QStringList{"last", "next"} << "EOF" << 6;
        QTest::newRow("next at EOF stays") << QStringList{"last", "next", "next"} << "EOF" << 6;
        QTest::newRow("back from EOF") << QStringList{"last", "next", "previous"} << "ID 6" << 5;
        QTest::newRow("before the first") << QStringList{"previous"} << "BOF" << -1;
        QTest::newRow("previous at BOF stays")
            << QStringList{"previous", "previous"} << "BOF" << -1;
        QTest::newRow("forward from BOF") << QStringList{"previous", "next"} << "ID 1" << 0;
    }

    void moves() {
        QFETCH(QStringList, script);
        QFETCH(QString, expected);
        QFETCH(int, position);
        RecordSet& set = data_->recordset();
        for (const QString& op : script) {
            move(set, op);
        }
        QCOMPARE(describe(set), expected);
        QCOMPARE(set.position(), position);
        QCOMPARE(set.bof(), expected == "BOF");
        QCOMPARE(set.eof(), expected == "EOF");
        // Every move notifies, even one that cannot go further.
        QCOMPARE(log_.filter("at ").size(), script.size());
    }

    // With no records, BOF and EOF hold together and the position stays -1 whatever move is tried.
    void emptySelection() {
        data_->setRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE ID = 99"));
        QVERIFY(data_->refresh().ok());
        // Drops what the refresh logged, so that the "leave" check at the end sees only the moves
        // and finds below.
        log_.clear();
        RecordSet& set = data_->recordset();
        QCOMPARE(set.recordCount(), 0);
        for (const char* op : {"first", "next", "last", "previous"}) {
            move(set, op);
            QVERIFY(set.bof() && set.eof());
            QCOMPARE(set.position(), -1);
        }
        QVERIFY(set.current() == nullptr);
        QCOMPARE(set.currentRow(), -1);
        QCOMPARE(set.field(u"body").message(), QStringLiteral("No current record."));
        // Finding nothing is a success with noMatch set, even when there is nothing to search. An
        // error is kept for criteria that cannot be used.
        QVERIFY(set.findFirst(lamp).ok());
        QVERIFY(set.noMatch());
        // A bookmark taken without a current record is refused even by the record set that gave
        // it.
        QVERIFY(!set.setBookmark(set.bookmark()).ok());
        QVERIFY(log_.filter("leave").isEmpty());
    }

    // The expected lists imply that lamp matches IDs 1, 3 and 5. Next and previous begin beside
    // the current record, so next from 1 gives 3, while first and last search the whole set.
    void finds_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("first") << "first" << 4 << lamp << QStringList{"leave ID 4", "at ID 1"};
        // The match is already current, so there is no "leave" line, yet the arrival is still
        // reported.
        QTest::newRow("first on the match") << "first" << 1 << lamp << QStringList{"at ID 1"};
        QTest::newRow("next skips the current")
            << "next" << 1 << lamp << QStringList{"leave ID 1", "at ID 3"};
        QTest::newRow("next from a non-match")
            << "next" << 4 << lamp << QStringList{"leave ID 4", "at ID 5"};
        // A find without a match stays where it is: no "leave", and one "at" line that carries the
        // "no match" mark.
        QTest::newRow("next past the last")
            << "next" << 5 << lamp << QStringList{"at ID 5 no match"};
        QTest::newRow("previous") << "previous" << 5 << lamp
                                  << QStringList{"leave ID 5", "at ID 3"};
        QTest::newRow("previous before the first")
            << "previous" << 1 << lamp << QStringList{"at ID 1 no match"};
        QTest::newRow("last") << "last" << 1 << lamp << QStringList{"leave ID 1", "at ID 5"};
        QTest::newRow("by ID") << "first" << 1 << "ID = 4" << QStringList{"leave ID 1", "at ID 4"};
        QTest::newRow("nothing matches")
            << "last" << 2 << "body LIKE '*zebra*'" << QStringList{"at ID 2 no match"};
    }

    void finds() {
        QFETCH(QString, op);
        QFETCH(int, from);
        QFETCH(QString, criteria);
        QFETCH(QStringList, expected);
        standOn(from);
        RecordSet& set = data_->recordset();
        const Result<void> found = find(set, op, criteria);
        QVERIFY2(found.ok(), qPrintable(found.message()));
        // The whole log is compared, so this holds only if standOn leaves nothing in it.
        QCOMPARE(log_, expected);
        QCOMPARE(set.noMatch(), expected.last().endsWith("no match"));
    }

    void failedFindIsReportedOnce_data() {
        QTest::addColumn<QString>("op");
        for (const char* op : {"next", "previous", "first", "last", "bookmark", "refresh"}) {
            QTest::newRow(op) << op;
        }
    }

    // The no-match state lasts until the next successful move, bookmark or refresh. Each row first
    // fails a find on ID 3, then checks that its operation clears the flag before the handler
    // runs, since the handler's own log line must not say "no match".
    void failedFindIsReportedOnce() {
        QFETCH(QString, op);
        standOn(3);
        RecordSet& set = data_->recordset();
        const Bookmark mark = set.bookmark();
        QVERIFY(set.findNext(QStringLiteral("body LIKE '*zebra*'")).ok());
        QCOMPARE(log_, QStringList{"at ID 3 no match"});
        log_.clear();
        if (op == "bookmark") {
            // The mark is for ID 3, where the set already stands, so returning to the same record
            // also has to clear the flag.
            QVERIFY(set.setBookmark(mark).ok());
        } else if (op == "refresh") {
            QVERIFY(data_->refresh().ok());
        } else {
            move(set, op);
        }
        // The record set is asked for again, so that after a refresh the check reads the one the
        // control holds now.
        QVERIFY(!data_->recordset().noMatch());
        // Without this check an empty log would pass the next one.
        QVERIFY(!log_.filter("at ").isEmpty());
        QVERIFY(log_.filter("at ").filter("no match").isEmpty());
    }

    void badCriteriaChangeNothing_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("criteria");
        for (const char* op : {"first", "next", "previous", "last"}) {
            QTest::addRow("%s, LIKE without pattern", op) << op << "body LIKE";
        }
        QTest::newRow("unclosed parenthesis") << "next"
                                              << "(page = 3";
    }

    // Criteria that fail to parse must leave everything as it was, including the no-match flag of
    // the find before. The flag is set beforehand so that a wrongly cleared one shows up in
    // describe().
    void badCriteriaChangeNothing() {
        QFETCH(QString, op);
        QFETCH(QString, criteria);
        standOn(3);
        RecordSet& set = data_->recordset();
        QVERIFY(set.findNext(QStringLiteral("ID = 99")).ok());  // noMatch is now set
        log_.clear();
        const Result<void> found = find(set, op, criteria);
        QVERIFY(!found.ok());
        QVERIFY(!found.message().isEmpty());
        QVERIFY(log_.isEmpty());
        QCOMPARE(describe(set), QStringLiteral("ID 3 no match"));
    }

    void bookmarkRoundTrip() {
        standOn(4);
        RecordSet& set = data_->recordset();
        const Bookmark mark = set.bookmark();
        set.moveFirst();
        log_.clear();
        QVERIFY(set.setBookmark(mark).ok());
        // The outer parentheses keep the preprocessor from splitting the macro's arguments at the
        // comma inside the braces.
        QCOMPARE(log_, (QStringList{"leave ID 1", "at ID 4"}));
    }

    void foreignBookmarksAreRefused_data() {
        QTest::addColumn<QString>("source");
        for (const char* source : {"other record set", "before refresh", "no record", "empty"}) {
            QTest::newRow(source) << source;
        }
    }

    // A bookmark is good only for the record set that made it, and only until a refresh. In the
    // "empty" row no branch runs, so the default-constructed mark is tried.
    void foreignBookmarksAreRefused() {
        QFETCH(QString, source);
        Bookmark mark;
        // Opened on the same path, so the bookmark is refused for its origin and not because the
        // records differ.
        auto other = makeControl(path_);
        if (source == "other record set") {
            QVERIFY(other->refresh().ok());
            other->recordset().moveLast();
            mark = other->recordset().bookmark();
        } else if (source == "before refresh") {
            standOn(5);
            mark = data_->recordset().bookmark();
            QVERIFY(data_->refresh().ok());
        } else if (source == "no record") {
            data_->recordset().moveLast();
            data_->recordset().moveNext();
            // Taken at EOF, one step past the last record.
            mark = data_->recordset().bookmark();
            data_->recordset().moveFirst();
        }
        standOn(2);
        log_.clear();
        const Result<void> assigned = data_->recordset().setBookmark(mark);
        QVERIFY(!assigned.ok());
        QVERIFY(!assigned.message().isEmpty());
        QVERIFY(log_.isEmpty());
        QCOMPARE(describe(data_->recordset()), QStringLiteral("ID 2"));
    }

    // A move made inside the handler must complete properly: from ID 3, moveFirst arrives at ID 1,
    // and the nested moveNext leaves it for ID 2.
    void handlerMayMoveAgain() {
        standOn(3);
        int notifications = 0;
        data_->onReposition = [this, &notifications] {
            log_ << QStringLiteral("at ") + describe(data_->recordset());
            // Only the first notification moves on. As a move at EOF notifies too, an
            // unconditional moveNext here would never stop recursing.
            if (++notifications == 1) {
                data_->recordset().moveNext();
            }
        };
        data_->recordset().moveFirst();
        QCOMPARE(log_, (QStringList{"leave ID 3", "at ID 1", "leave ID 1", "at ID 2"}));
        QCOMPARE(describe(data_->recordset()), QStringLiteral("ID 2"));
    }

    void handlerMayReplaceItself() {
        // A one-shot handler swaps itself out and carries on with what it captured.
        const QString label = QStringLiteral("first arrival at ");
        data_->onReposition = [this, label] {
            // This replaces the stored handler while it is running, and the next line still reads
            // the captured label. The control therefore has to keep the running closure alive
            // until it returns.
            data_->onReposition = [this] { log_ << QStringLiteral("later"); };
            log_ << label + describe(data_->recordset());
        };
        data_->recordset().moveNext();
        data_->recordset().moveNext();
        QCOMPARE(log_, (QStringList{"leave ID 1", "first arrival at ID 2", "leave ID 2", "later"}));
    }

    // Names match in any letter case. NULL comes back as a null QVariant, an empty text as a
    // non-null one, and numbers as qint64.
    void fieldsByName_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("NULL note") << 1 << "note" << QVariant();
        QTest::newRow("empty note") << 2 << "NOTE" << QVariant(QString(""));
        QTest::newRow("note") << 3 << "Note" << QVariant(QStringLiteral("Check this."));
        QTest::newRow("body") << 1 << "Body" << QVariant(QStringLiteral("The lamp is lit."));
        QTest::newRow("NULL roman") << 3 << "roman" << QVariant();
        QTest::newRow("empty roman") << 2 << "ROMAN" << QVariant(QString(""));
        QTest::newRow("page") << 5 << "page" << QVariant(qint64(5));
        QTest::newRow("ID") << 4 << "id" << QVariant(qint64(4));
    }

    void fieldsByName() {
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(QVariant, expected);
        standOn(id);
        const Result<QVariant> value = data_->recordset().field(name);
        QVERIFY2(value.ok(), qPrintable(value.message()));
        // Compared separately because a null QString equals an empty one, so equality alone could
        // miss a NULL turned into "".
        QCOMPARE(value.value().isNull(), expected.isNull());
        QCOMPARE(value.value(), expected);
    }

    void unknownField() {
        // A record is current here, so the error concerns the name and not the "No current
        // record." case.
        const Result<QVariant> value = data_->recordset().field(u"colour");
        QCOMPARE(value.message(), QStringLiteral("Unknown field 'colour'"));
    }
};

QTEST_GUILESS_MAIN(TestRecordSet)
#include "tst_recordset.moc"
