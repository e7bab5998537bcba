/*
 * Checks that criteria and record sources given as text are read into the right rows, or refused
 * with the exact message. The data functions pair a text with the expected IDs or message; the
 * test functions parse it and run an accepted result over a small table built in memory. The
 * row-selecting tests go through one helper that compares the row-by-row answer with those of
 * allMatches, firstMatch and lastMatch. Tests build their own tables, so a note changed in one
 * cannot affect another. The last test sets random texts against Qt's own case-insensitive search.
 */
#include "engine/criteria/Criteria.h"
#include "engine/criteria/Pattern.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace orlenta::engine;

namespace {

using Ids = QList<qint64>;

// Rows out of ID order, NULLs beside empty texts, a negative ID and accented text.
BookTable fixtureBook() {
    // Values stand in the order ID, page, roman, body, note. The table is expected to hold the
    // rows by ascending ID, so ID -2, written last, is row 0 and ID 5, written first, is row 5.
    // The expected lists further down rest on these values, so a changed row can alter many of
    // them.
    return BookTable({
        {5, 12, QStringLiteral("SECOND"), QStringLiteral("gamma only"), std::nullopt},
        {1, 3, QStringLiteral("THE FIRST DIVISION"), QStringLiteral("It's a fine day."),
         std::nullopt},
        {2, 3, std::nullopt, QStringLiteral("Alpha and beta."), QStringLiteral("my Beta note")},
        {3, 4, QString(""), QStringLiteral("Beta gamma \"quoted\" word"), QString("")},
        {4, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("Éclair du matin")},
        {-2, 57, QStringLiteral("Négatif"), QStringLiteral("Below zero"), QStringLiteral("x")},
    });
}

// Asks row by row, so the IDs come out in table order. Without a criterion it takes each row, as
// for a record source that has no WHERE part.
QList<qint64> matchingIds(const BookTable& table, const std::optional<Criterion>& criterion) {
    QList<qint64> ids;
    for (int row = 0; row < table.size(); ++row) {
        if (!criterion || criterion->matches(table, row)) {
            ids << table.at(row).id;
        }
    }
    return ids;
}

QList<qint64> idsOf(const BookTable& table, const std::vector<int>& rows) {
    QList<qint64> ids;
    for (int row : rows) {
        ids << table.at(row).id;
    }
    return ids;
}

// Every way of asking over many rows gives what asking row by row gives.
void checkEveryWayOfAsking(const BookTable& table, const Criterion& criterion,
                           const Ids& expected) {
    QCOMPARE(matchingIds(table, criterion), expected);
    QCOMPARE(idsOf(table, criterion.allMatches(table)), expected);
    // The span given covers the whole table; a negative result stands for no match.
    const int first = criterion.firstMatch(table, 0, table.size());
    // No match is compared as an empty optional, since -2 is a real ID here and a negative number
    // could not stand for none. The emptiness test also keeps first() from being called on an
    // empty list, which Qt does not allow.
    QCOMPARE(first < 0 ? std::optional<qint64>() : table.at(first).id,
             expected.isEmpty() ? std::optional<qint64>() : expected.first());
    const int last = criterion.lastMatch(table, 0, table.size());
    QCOMPARE(last < 0 ? std::optional<qint64>() : table.at(last).id,
             expected.isEmpty() ? std::optional<qint64>() : expected.last());
}

const QList<qint64> kAll{-2, 1, 2, 3, 4, 5};

}  // namespace

class TestCriteria : public QObject {
    Q_OBJECT

  private slots:
    void selectsRows_data() {
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<Ids>("expected");
        // The forms the program builds.
        QTest::newRow("page, no blank after =") << "page =57" << Ids{-2};
        QTest::newRow("page with several rows") << "page = 3" << Ids{1, 2};
        QTest::newRow("division title") << "ROMAN = 'SECOND'" << Ids{5};
        QTest::newRow("identifier") << "ID = 3" << Ids{3};
        QTest::newRow("identifier, leading blank") << " ID = 3" << Ids{3};
        // Two apostrophes inside single quotes stand for one, so the pattern is *it's* and finds
        // the "It's" of ID 1.
        QTest::newRow("find with doubled apostrophe") << "body LIKE '*it''s*'" << Ids{1};
        QTest::newRow("note find") << "note LIKE '*beta*'" << Ids{2};
        QTest::newRow("note find, accent in other case") << "note LIKE '*éCLAIR*'" << Ids{4};
        // Names, literals and comparisons.
        QTest::newRow("names without case") << "BODY like '*BETA*'" << Ids{2, 3};
        QTest::newRow("bracketed name") << "[page] = 12" << Ids{5};
        QTest::newRow("text compared without case") << "roman = 'second'" << Ids{5};
        QTest::newRow("accented text compared without case") << "Roman = 'NÉGATIF'" << Ids{-2};
        QTest::newRow("empty text is not NULL") << "roman = ''" << Ids{3};
        QTest::newRow("negative number") << "ID = -2" << Ids{-2};
        QTest::newRow("decimal equal to whole") << "id = 3.0" << Ids{3};
        QTest::newRow("decimal between") << "page = 3.5" << Ids{};
        // A number against a quoted text is not an error and is not converted: it matches no row,
        // here and the other way round below.
        QTest::newRow("number field, text literal") << "ID = '3'" << Ids{};
        QTest::newRow("text field, number literal") << "roman = 3" << Ids{};
        // The pages other than 3 are 57, 4 and 12. ID 4 has a NULL page, so the comparison is
        // unknown and the row is left out.
        QTest::newRow("not equal skips NULL") << "page <> 3" << Ids{-2, 3, 5};
        QTest::newRow("less") << "page < 4" << Ids{1, 2};
        QTest::newRow("less or equal") << "page <= 4" << Ids{1, 2, 3};
        QTest::newRow("greater") << "page > 4" << Ids{-2, 5};
        QTest::newRow("greater or equal") << "page >= 12" << Ids{-2, 5};
        // "second" is above "s" because a longer text comes after its own beginning; "the first
        // division" is above it by its first letter, and "négatif" is below.
        QTest::newRow("text ordering") << "roman > 'S'" << Ids{1, 5};
        QTest::newRow("is null") << "roman Is Null" << Ids{2, 4};
        QTest::newRow("is not null") << "roman IS NOT NULL" << Ids{-2, 1, 3, 5};
        QTest::newRow("like on a number") << "page LIKE '5*'" << Ids{-2};
        // # stands for one digit and the sign is matched as a character, so -2 fits.
        QTest::newRow("like on a negative number") << "ID LIKE '-#'" << Ids{-2};
        QTest::newRow("like star skips NULL") << "body LIKE '*'" << Ids{-2, 1, 2, 3, 5};
        QTest::newRow("double quotes doubled") << "body LIKE \"*\"\"quoted\"\"*\"" << Ids{3};
        QTest::newRow("double quotes inside single") << "body LIKE '*\"quoted\"*'" << Ids{3};
        QTest::newRow("apostrophe inside double") << "body like \"*it's*\"" << Ids{1};
        // Precedence: x = gamma {3,5}, y = only {5}, z = alpha {2}.
        QTest::newRow("x AND y OR z")
            << "body LIKE '*gamma*' AND body LIKE '*only*' OR body LIKE '*alpha*'" << Ids{2, 5};
        // Taken from left to right this would be (z OR x) AND y, which is {2, 3, 5} cut down to
        // {5}. AND binds tighter, so y narrows x alone and ID 2 stays.
        QTest::newRow("z OR x AND y")
            << "body LIKE '*alpha*' OR body LIKE '*gamma*' AND body LIKE '*only*'" << Ids{2, 5};
        QTest::newRow("parentheses regroup")
            << "(body LIKE '*alpha*' OR body LIKE '*gamma*') AND body LIKE '*only*'" << Ids{5};
        // If NOT took in the whole AND, it would negate a condition that no row fulfils, and IDs
        // -2, 1, 2, 3 and 5 would match.
        QTest::newRow("NOT binds tighter than AND")
            << "NOT body LIKE '*gamma*' AND body LIKE '*alpha*'" << Ids{2};
        QTest::newRow("NOT of a group")
            << "NOT (body LIKE '*gamma*' OR body LIKE '*alpha*')" << Ids{-2, 1};
        QTest::newRow("double NOT") << "not not body LIKE '*gamma*'" << Ids{3, 5};
        // NULL stays unknown under NOT.
        QTest::newRow("NOT LIKE skips NULL") << "NOT note LIKE '*beta*'" << Ids{-2, 3, 4};
        QTest::newRow("NOT LIKE form") << "note NOT LIKE '*beta*'" << Ids{-2, 3, 4};
        QTest::newRow("NOT equal skips NULL") << "NOT roman = 'SECOND'" << Ids{-2, 1, 3};
        // The NULL roman of ID 2 makes the first term unknown, but its page is 3, and one true
        // term is enough for OR.
        QTest::newRow("unknown OR true") << "roman = 'SECOND' OR page = 3" << Ids{1, 2, 5};
        QTest::newRow("mixed fields") << "page = 3 AND roman Is Null" << Ids{2};
    }
    void selectsRows() {
        QFETCH(QString, criteria);
        QFETCH(Ids, expected);
        const BookTable table = fixtureBook();
        const Result<Criterion> parsed = Criterion::parse(criteria);
        QVERIFY2(parsed.ok(), qPrintable(parsed.message()));
        checkEveryWayOfAsking(table, parsed.value(), expected);
    }

    // A NULL body, an empty one and one all in capitals (held as a plain copy, not as folded
    // bytes and capitals) each answer as themselves, whether NULL is asked of the row or of
    // its folded copy.
    void nullEmptyAndCapitalBodies_data() {
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<Ids>("expected");
        QTest::newRow("is null") << "body IS NULL" << Ids{1};
        QTest::newRow("is not null") << "body IS NOT NULL" << Ids{2, 3, 4};
        QTest::newRow("equal to empty") << "body = ''" << Ids{2};
        QTest::newRow("greater than empty") << "body > ''" << Ids{3, 4};
        QTest::newRow("like anything") << "body LIKE '*'" << Ids{2, 3, 4};
        QTest::newRow("like empty") << "body LIKE ''" << Ids{2};
        QTest::newRow("contains, found in capitals") << "body LIKE '*capitals*'" << Ids{3, 4};
        QTest::newRow("not contains") << "NOT body LIKE '*only*'" << Ids{2, 4};
        QTest::newRow("capitals compared folded") << "body = 'only capitals'" << Ids{3};
        // IS NULL answers true or false, not unknown, so ID 1 is taken by the first term though
        // the second is unknown for it.
        QTest::newRow("or with a null term") << "body IS NULL OR body LIKE '*mixed*'" << Ids{1, 4};
        // For ID 1 the group is unknown AND true, which is unknown, and so is its NOT. ID 3 makes
        // the group true and drops out; for IDs 2 and 4 the LIKE is false, so NOT makes them
        // match.
        QTest::newRow("and, unknown on NULL") << "NOT (body LIKE '*only*' AND ID > 0)" << Ids{2, 4};
    }
    void nullEmptyAndCapitalBodies() {
        QFETCH(QString, criteria);
        QFETCH(Ids, expected);
        const BookTable table({
            {1, 1, std::nullopt, std::nullopt, std::nullopt},
            {2, 1, std::nullopt, QString(""), std::nullopt},
            {3, 1, std::nullopt, QStringLiteral("ONLY CAPITALS"), std::nullopt},
            {4, 1, std::nullopt, QStringLiteral("Mixed capitals, a longer text"), std::nullopt},
        });
        // Makes sure the rows really cover both ways of holding a body. The argument is a row, not
        // an ID: rows 2 and 3 are IDs 3 and 4.
        QCOMPARE(table.at(2).body.form(), CompactText::Form::Latin1);
        QCOMPARE(table.at(3).body.form(), CompactText::Form::Folded);
        const Result<Criterion> parsed = Criterion::parse(criteria);
        QVERIFY2(parsed.ok(), qPrintable(parsed.message()));
        checkEveryWayOfAsking(table, parsed.value(), expected);
    }

    void rejectsCriteria_data() {
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QString>("message");
        const QString syntax = QStringLiteral("Syntax error in criteria: ");
        QTest::newRow("empty") << "" << syntax + "expected a field name at character 1.";
        QTest::newRow("no field") << "= 5" << syntax + "expected a field name at character 1.";
        QTest::newRow("keyword as field")
            << "and = 1" << syntax + "expected a field name at character 1.";
        // Positions count from 1, and where something is absent at the end they point one past the
        // last character: this text has 12, so the message says 13.
        QTest::newRow("dangling AND")
            << "page = 5 AND" << syntax + "expected a field name at character 13.";
        QTest::newRow("no literal")
            << "page =" << syntax + "expected a number or a quoted text at character 7.";
        QTest::newRow("no operator")
            << "page 5" << syntax + "expected a comparison operator, LIKE or IS at character 6.";
        // The position is that of the opening quote, character 9, rather than the end of the text
        // where the closing one is missed.
        QTest::newRow("unterminated")
            << "roman = 'abc" << syntax + "unterminated quoted text starting at character 9.";
        QTest::newRow("unterminated double")
            << "body LIKE \"*a" << syntax + "unterminated quoted text starting at character 11.";
        QTest::newRow("trailing garbage")
            << "page = 5 extra" << syntax + "unexpected 'extra' at character 10.";
        QTest::newRow("unclosed parenthesis")
            << "(page = 5" << syntax + "expected ')' at character 10.";
        QTest::newRow("stray character")
            << "page = 5;" << syntax + "unexpected character ';' at character 9.";
        QTest::newRow("like without text")
            << "body LIKE 5" << syntax + "expected a quoted pattern at character 11.";
        QTest::newRow("is without null")
            << "roman is 5" << syntax + "expected NULL at character 10.";
        QTest::newRow("not without like")
            << "note NOT = 'x'" << syntax + "expected LIKE at character 10.";
        QTest::newRow("unknown field") << "bogus = 1"
                                       << "Unknown field 'bogus' in criteria.";
        // The position here counts within the pattern, not the criteria: in *[a* the bracket is
        // character 2.
        QTest::newRow("invalid pattern")
            << "body LIKE '*[a*'"
            << "Invalid pattern string: the bracket opened at character 2 is never closed.";
        QTest::newRow("reversed range")
            << "note LIKE '[z-a]'"
            << "Invalid pattern string: the range z-a at character 2 runs backwards.";
    }
    void rejectsCriteria() {
        QFETCH(QString, criteria);
        QFETCH(QString, message);
        const Result<Criterion> parsed = Criterion::parse(criteria);
        QVERIFY(!parsed.ok());
        QCOMPARE(parsed.message(), message);
    }

    // Input the program never builds but the engine must survive: deep nesting is refused
    // with a message, long flat chains work, and nothing exhausts the stack.
    void deepInputIsRefusedOrHandled_data() {
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("matchesAll");
        const auto repeat = [](const char* piece, int times) {
            return QString::fromLatin1(piece).repeated(times);
        };
        QTest::newRow("256 parentheses")
            << repeat("(", 256) + "ID <> 99" + repeat(")", 256) << true << true;
        QTest::newRow("10,000 parentheses")
            << repeat("(", 10000) + "ID <> 99" + repeat(")", 10000) << false << false;
        // An even number of NOTs cancels out, so ID <> 99 is left and holds for the whole table,
        // where no ID is 99 or NULL.
        QTest::newRow("256 NOTs") << repeat("NOT ", 256) + "ID <> 99" << true << true;
        QTest::newRow("100,000 NOTs") << repeat("NOT ", 100000) + "ID <> 99" << false << false;
        // One term and 99,999 more. They stand side by side on one level, so the nesting limit
        // must not refuse them; a walk that recursed once for each term could use up the stack.
        QTest::newRow("100,000-term AND chain")
            << "ID <> 99" + repeat(" AND ID <> 99", 99999) << true << true;
        // One term, 99,998 more and a last one make 100,000. Only the last is true, so no row can
        // match until the end of the chain is reached.
        QTest::newRow("100,000-term OR chain")
            << "ID = 99" + repeat(" OR ID = 99", 99998) + " OR ID <> 99" << true << true;
        QTest::newRow("chains inside parentheses")
            << repeat("(ID <> 99 AND ", 200) + "ID <> 99" + repeat(")", 200) << true << true;
    }
    void deepInputIsRefusedOrHandled() {
        QFETCH(QString, criteria);
        QFETCH(bool, accepted);
        QFETCH(bool, matchesAll);
        const BookTable table = fixtureBook();
        Result<Criterion> parsed = Criterion::parse(criteria);
        QCOMPARE(parsed.ok(), accepted);
        if (!accepted) {
            QVERIFY2(parsed.message().startsWith(QStringLiteral("Syntax error in criteria: nested "
                                                                "more than 256 levels deep")),
                     qPrintable(parsed.message()));
            // The same criteria inside a SELECT must be refused too, since a record source can
            // carry them as well.
            const Result<RecordSource> source =
                parseRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE ") + criteria);
            QVERIFY(!source.ok());
            return;
        }
        QCOMPARE(matchingIds(table, parsed.value()), matchesAll ? kAll : Ids{});
    }

    void readsRecordSources_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Ids>("expected");
        // A bare table name gives no condition, so the where part is empty and matchingIds takes
        // the whole table.
        QTest::newRow("table name") << "tblMain" << kAll;
        QTest::newRow("table name, other case and blanks") << "  TBLMAIN  " << kAll;
        QTest::newRow("bracketed table name") << "[tblMain]" << kAll;
        QTest::newRow("select all") << "SELECT * FROM tblMain" << kAll;
        QTest::newRow("keywords in lower case")
            << "select * from tblmain where page = 3" << Ids{1, 2};
        QTest::newRow("query as built")
            << "SELECT * FROM tblMain WHERE body LIKE \"*gamma*\" AND body LIKE \"*only*\" OR body "
               "LIKE \"*alpha*\""
            << Ids{2, 5};
        // The field list does not affect which rows match. ID 3 is not among them, as its note is
        // empty and not NULL.
        QTest::newRow("field list")
            << "SELECT ID, body FROM tblMain WHERE note Is Null" << Ids{1, 5};
        QTest::newRow("doubled double quotes")
            << "SELECT * FROM tblMain WHERE body LIKE \"*\"\"quoted\"\"*\"" << Ids{3};
    }
    void readsRecordSources() {
        QFETCH(QString, source);
        QFETCH(Ids, expected);
        const BookTable table = fixtureBook();
        const Result<RecordSource> parsed = parseRecordSource(source);
        QVERIFY2(parsed.ok(), qPrintable(parsed.message()));
        QCOMPARE(matchingIds(table, parsed.value().where), expected);
    }

    void rejectsRecordSources_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("message");
        const QString select = QStringLiteral("Syntax error in SELECT statement: ");
        QTest::newRow("empty") << "  "
                               << "The record source is empty.";
        QTest::newRow("unknown table") << "tblOther"
                                       << "Unknown table 'tblOther'.";
        QTest::newRow("unknown table in select") << "SELECT * FROM tblOther"
                                                 << "Unknown table 'tblOther'.";
        QTest::newRow("table name and more")
            << "tblMain extra"
            << "Syntax error in record source: unexpected 'extra' at character 9.";
        QTest::newRow("no fields")
            << "SELECT FROM tblMain" << select + "expected '*' or a field name at character 8.";
        QTest::newRow("unknown field") << "SELECT bogus FROM tblMain"
                                       << "Unknown field 'bogus' in SELECT statement.";
        QTest::newRow("no FROM") << "SELECT * tblMain" << select + "expected FROM at character 10.";
        QTest::newRow("no table") << "SELECT * FROM"
                                  << select + "expected a table name at character 14.";
        QTest::newRow("trailing clause")
            << "SELECT * FROM tblMain ORDER BY ID"
            << select + "expected WHERE or the end of the statement at character 23.";
        QTest::newRow("empty WHERE")
            << "SELECT * FROM tblMain WHERE"
            << "Syntax error in criteria: expected a field name at character 28.";
        // The criteria start at character 29 and the quote is their 11th character, so its place
        // in the statement is 39.
        QTest::newRow("position counts from the statement")
            << "SELECT * FROM tblMain WHERE body LIKE \"*a"
            << "Syntax error in criteria: unterminated quoted text starting at character 39.";
        // A position inside a pattern is still counted from the pattern's own start, even within a
        // SELECT.
        QTest::newRow("invalid pattern in WHERE")
            << "SELECT * FROM tblMain WHERE body LIKE \"[\""
            << "Invalid pattern string: the bracket opened at character 1 is never closed.";
    }
    void rejectsRecordSources() {
        QFETCH(QString, source);
        QFETCH(QString, message);
        const Result<RecordSource> parsed = parseRecordSource(source);
        QVERIFY(!parsed.ok());
        QCOMPARE(parsed.message(), message);
    }

    void copiesOutliveTheOriginal() {
        const BookTable table = fixtureBook();
        std::optional<Criterion> copy;
        {
            // parsed ends with this block, so copy must hold or share what it needs without it.
            const Result<Criterion> parsed = Criterion::parse(QStringLiteral("page = 3"));
            QVERIFY(parsed.ok());
            copy = parsed.value();
        }
        // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(matchingIds(table, copy), (Ids{1, 2}));
    }

    void findsANoteWrittenAfterTheFirstScan() {
        BookTable table = fixtureBook();
        const Criterion criterion =
            Criterion::parse(QStringLiteral("note LIKE '*Harbour*'")).value();
        QCOMPARE(matchingIds(table, criterion), Ids{});
        // One criterion serves the three scans, so the note's folded copy, and whatever is used to
        // skip rows, must follow each setNote. The row is looked up because ID 5 is written first
        // in the fixture but lies at row 5.
        table.setNote(table.rowOfId(5), QStringLiteral("Down by the HARBOUR."));
        QCOMPARE(matchingIds(table, criterion), Ids{5});
        table.setNote(table.rowOfId(5), std::nullopt);
        QCOMPARE(matchingIds(table, criterion), Ids{});
    }

    // The scan skips rows by their pairs of characters; it must never skip one that
    // matches. Random texts over a few letters in both cases, compared with a plain search.
    void skippingNeverLosesAMatch() {
        // The fixed seed gives the same texts on each run, so a failure can be repeated.
        QRandomGenerator random(7);
        // None of these is a wildcard, so a needle made of them stands for itself in the pattern.
        // With so few letters, short needles turn up often enough to test both answers.
        const QString letters = QStringLiteral("aAbBéÉ '");
        std::vector<Section> rows;
        for (int i = 0; i < 400; ++i) {
            QString body;
            // The upper bound is left out, so lengths run from 0 to 59 and empty bodies can occur.
            const int length = random.bounded(0, 60);
            for (int k = 0; k < length; ++k) {
                body.append(letters[random.bounded(letters.size())]);
            }
            rows.push_back({i, 3, std::nullopt, body, std::nullopt});
        }
        const BookTable table(std::move(rows));
        for (int round = 0; round < 200; ++round) {
            QString needle;
            // From 1 to 4 characters; a needle of one has no pair to skip rows by.
            const int length = random.bounded(1, 5);
            for (int k = 0; k < length; ++k) {
                needle.append(letters[random.bounded(letters.size())]);
            }
            QString literal = needle;
            // The apostrophe has to be doubled inside the quoted literal, so a'b goes in as a''b;
            // needle itself stays as it is for the plain search.
            literal.replace(u'\'', QStringLiteral("''"));
            const Criterion criterion =
                Criterion::parse(QStringLiteral("body LIKE '*%1*'").arg(literal)).value();
            for (int row = 0; row < table.size(); ++row) {
                const bool expected = table.at(row).body->contains(needle, Qt::CaseInsensitive);
                QCOMPARE(criterion.matches(table, row), expected);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestCriteria)
#include "tst_criteria.moc"
