// The query's SQL: which terms and joins it holds, how terms are quoted, and what the
// statement selects from a book.
#include "FixtureBook.h"

#include "engine/records/RecordSet.h"
#include "search/QuerySql.h"

#include <QTemporaryDir>
#include <QTest>

using namespace orlenta;
using search::BuildQuerySql;
using search::kQueryTermCount;
using Terms = std::array<QString, kQueryTermCount>;
using Joins = std::array<QString, kQueryTermCount - 1>;

namespace {

// Fills the fixed array from the front and leaves the remaining places as null strings, so a row
// can give just the terms it cares about. The index is not checked against the array, so a row may
// hold at most kQueryTermCount terms.
Terms termsOf(const QStringList& given) {
    Terms terms;
    for (qsizetype i = 0; i < given.size(); ++i) {
        terms[static_cast<size_t>(i)] = given[i];
    }
    return terms;
}

// Works like termsOf, with one place fewer because a join stands between two terms.
Joins joinsOf(const QStringList& given) {
    Joins joins;
    // Places a row leaves out hold "AND", so BuildQuerySql gets a real join word in every place.
    joins.fill(QStringLiteral("AND"));
    for (qsizetype i = 0; i < given.size(); ++i) {
        joins[static_cast<size_t>(i)] = given[i];
    }
    return joins;
}

const QString kSelect = QStringLiteral("SELECT * FROM tblMain WHERE ");

}  // namespace

// The statement is tested from three sides: its exact text, the sections it selects when a data
// control runs it on a book file, and the terms that QueryTermsOf reads back out of it.
class QuerySqlTest : public QObject {
    Q_OBJECT
  private slots:
    void buildsTheStatement_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QStringList>("joins");
        QTest::addColumn<QString>("sql");  // empty: no statement
        QTest::newRow("first only")
            << QStringList{"x"} << QStringList{} << kSelect + "body LIKE \"*x*\"";
        // The first term decides whether there is a statement: with it empty, y and z are not used
        // and the result is nullopt.
        QTest::newRow("first empty, others filled")
            << QStringList{"", "y", "z"} << QStringList{} << QString();
        QTest::newRow("nothing at all") << QStringList{} << QStringList{} << QString();
        // Blanks count as a filled term, so two blanks end up between the stars.
        QTest::newRow("first only blanks")
            << QStringList{"  "} << QStringList{} << kSelect + "body LIKE \"*  *\"";
        QTest::newRow("terms are not trimmed")
            << QStringList{" x ", "y "} << QStringList{"OR"}
            << kSelect + "body LIKE \"* x *\" OR body LIKE \"*y *\"";
        QTest::newRow("two joined by AND") << QStringList{"x", "y"} << QStringList{"AND"}
                                           << kSelect + "body LIKE \"*x*\" AND body LIKE \"*y*\"";
        // Join i stands before term i + 1. With the second term empty its AND goes too, and z
        // brings the join directly before it, the OR.
        QTest::newRow("a gap in the middle uses the later list")
            << QStringList{"x", "", "z"} << QStringList{"AND", "OR"}
            << kSelect + "body LIKE \"*x*\" OR body LIKE \"*z*\"";
        // The terms follow one another without brackets, so the precedence of AND over OR decides
        // what a mixed query means.
        QTest::newRow("all seven")
            << QStringList{"a", "b", "c", "d", "e", "f", "g"}
            << QStringList{"AND", "OR", "OR", "AND", "AND", "OR"}
            << kSelect +
                   "body LIKE \"*a*\" AND body LIKE \"*b*\" OR body LIKE \"*c*\" OR body LIKE "
                   "\"*d*\" AND body LIKE \"*e*\" AND body LIKE \"*f*\" OR body LIKE \"*g*\"";
        // The same rule across five gaps: g takes the sixth join, OR, and the five ANDs before it
        // are dropped.
        QTest::newRow("only the last box after the first")
            << QStringList{"a", "", "", "", "", "", "g"}
            << QStringList{"AND", "AND", "AND", "AND", "AND", "OR"}
            << kSelect + "body LIKE \"*a*\" OR body LIKE \"*g*\"";
        // The literal is delimited by double quotes, so a quote inside the term has to be written
        // twice or it would end the literal early.
        QTest::newRow("double quotes are doubled") << QStringList{"say \"hi\""} << QStringList{}
                                                   << kSelect + "body LIKE \"*say \"\"hi\"\"*\"";
        QTest::newRow("apostrophes stay single")
            << QStringList{"it's"} << QStringList{} << kSelect + "body LIKE \"*it's*\"";
    }
    void buildsTheStatement() {
        QFETCH(QStringList, terms);
        QFETCH(QStringList, joins);
        QFETCH(QString, sql);
        const std::optional<QString> built = BuildQuerySql(termsOf(terms), joinsOf(joins));
        // An empty sql column stands for nullopt.
        if (sql.isEmpty()) {
            QVERIFY(!built);
        } else {
            // QVERIFY returns from the test when it fails, so the dereference below is not reached
            // without a value.
            QVERIFY(built);
            QCOMPARE(*built, sql);
        }
    }

    void selectsTheSectionsItNames_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QStringList>("joins");
        QTest::addColumn<QList<qint64>>("ids");
        // Sections 4, 5 and 6 have the cherry and 1 has both apple and banana. If OR bound first,
        // the result would be 1 and 5.
        QTest::newRow("x AND y OR z: AND binds first")
            << QStringList{"apple", "banana", "cherry"} << QStringList{"AND", "OR"}
            << QList<qint64>{1, 4, 5, 6};
        // Section 6 alone has both cherry and banana, and 1, 2 and 5 have the apple. Read strictly
        // from left to right the query would give 1 and 6.
        QTest::newRow("x OR y AND z") << QStringList{"apple", "cherry", "banana"}
                                      << QStringList{"OR", "AND"} << QList<qint64>{1, 2, 5, 6};
        QTest::newRow("a double quote")
            << QStringList{"\"stop\""} << QStringList{} << QList<qint64>{7};
        QTest::newRow("an apostrophe") << QStringList{"it's"} << QStringList{} << QList<qint64>{8};
        // Section 9 has "pie" between two blanks, while "pies." in section 10 has no blank after
        // the e.
        QTest::newRow("blanks are part of the term")
            << QStringList{" pie "} << QStringList{} << QList<qint64>{9};
        QTest::newRow("letters without regard to case")
            << QStringList{"APPLE"} << QStringList{} << QList<qint64>{1, 2, 5};
    }
    void selectsTheSectionsItNames() {
        QFETCH(QStringList, terms);
        QFETCH(QStringList, joins);
        QFETCH(QList<qint64>, ids);
        // Declared before the data control, so the control is destroyed first and the folder with
        // its book goes afterwards.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.mdb"));
        QVERIFY(testing::writeFixtureBook(
            path, {
                      {1, 3, std::nullopt, QStringLiteral("An apple and a banana."), std::nullopt},
                      {2, 3, std::nullopt, QStringLiteral("An apple alone."), std::nullopt},
                      {3, 4, std::nullopt, QStringLiteral("A banana alone."), std::nullopt},
                      {4, 4, std::nullopt, QStringLiteral("A cherry alone."), std::nullopt},
                      {5, 5, std::nullopt, QStringLiteral("An apple and a cherry."), std::nullopt},
                      {6, 5, std::nullopt, QStringLiteral("A banana and a cherry."), std::nullopt},
                      {7, 6, std::nullopt, QStringLiteral("He said \"stop\" twice."), std::nullopt},
                      {8, 6, std::nullopt, QStringLiteral("Now it's late."), std::nullopt},
                      {9, 7, std::nullopt, QStringLiteral("A pie here."), std::nullopt},
                      {10, 7, std::nullopt, QStringLiteral("Sweet pies."), std::nullopt},
                  }));
        const std::optional<QString> sql = BuildQuerySql(termsOf(terms), joinsOf(joins));
        QVERIFY(sql);
        engine::DataControl data;
        data.setDatabaseName(path);
        // The statement is used as the record source exactly as built, so this test also shows
        // that the engine can parse the quoting.
        data.setRecordSource(*sql);
        const engine::Result<void> refreshed = data.refresh();
        QVERIFY2(refreshed.ok(), qPrintable(refreshed.message()));
        QList<qint64> selected;
        engine::RecordSet& records = data.recordset();
        // The walk starts from moveFirst and so does not depend on where refresh left the
        // position.
        for (records.moveFirst(); !records.eof(); records.moveNext()) {
            selected << records.current()->id;
        }
        // The lists are compared in order, so the ids of a row must stand in the order in which
        // the records come.
        QCOMPARE(selected, ids);
    }

    // The find marks read a running query's terms back from its statement.
    void readsTheTermsBackFromTheStatement_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::newRow("one") << QStringList{"lamp"};
        // The lone star is written as three, of which one at each end must come off again, and the
        // two quotes in the last term are written as four.
        QTest::newRow("quotes and stars") << QStringList{"say \"hi\"", "*", "a\"\"b"};
        // The first term contains what looks like the end of one condition and the start of
        // another. Its quotes are doubled in the statement, which is how the reader can tell them
        // from a closing quote.
        QTest::newRow("a term that looks like the statement")
            << QStringList{"x\" OR body LIKE \"*y", " blanks "};
        QTest::newRow("gaps left out") << QStringList{"first", "", "third"};
    }
    void readsTheTermsBackFromTheStatement() {
        QFETCH(QStringList, terms);
        const std::optional<QString> sql = BuildQuerySql(termsOf(terms), joinsOf({"OR", "AND"}));
        QVERIFY(sql);
        QStringList written = terms;
        // A null QString equals an empty one, so this removes the "" entries, which the statement
        // does not contain.
        written.removeAll(QString());
        QCOMPARE(search::QueryTermsOf(*sql), written);
    }
    // A plain table name has no conditions to read, and a literal without its closing star and
    // quote gives no term rather than a partial one.
    void readsNoTermsFromOtherSources() {
        QCOMPARE(search::QueryTermsOf(QStringLiteral("tblMain")), QStringList{});
        QCOMPARE(search::QueryTermsOf(QStringLiteral("SELECT * FROM tblMain WHERE body LIKE "
                                                     "\"*open")),
                 QStringList{});
    }
};

QTEST_MAIN(QuerySqlTest)
#include "tst_querysql.moc"
