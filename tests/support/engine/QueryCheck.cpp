/*
 * Builds random tables and LIKE queries, works out by a slow reference which rows should match,
 * and compares that with what the parsed criterion answers. A query travels as two lists, the
 * terms and the joins between them; checkQuery turns them into query text for the engine, while
 * referenceQuery evaluates the same lists directly. For data-driven tests, addRowsBothWays sets up
 * the columns that checkFetchedQuery later fetches.
 */
#include "QueryCheck.h"

#include "ReferenceLike.h"
#include "engine/criteria/Criteria.h"
#include "engine/text/VectorScan.h"

#include <QScopeGuard>
#include <QtTest>

#include <algorithm>

namespace orlenta::testing {

using namespace engine;

QString likeOf(const QString& field, const QString& pattern) {
    return field + QStringLiteral(" LIKE ") + QuotedLiteral(pattern, u'\'');
}

QString randomText(QRandomGenerator& random, const QString& letters, int shortest, int longest) {
    QString text;
    // The upper bound of bounded is exclusive, hence the + 1 that lets the longest length occur.
    const int length = random.bounded(shortest, longest + 1);
    for (int k = 0; k < length; ++k) {
        text.append(letters[random.bounded(letters.size())]);
    }
    return text;
}

BookTable randomBook(QRandomGenerator& random, const QString& letters, int sections, int longest) {
    std::vector<Section> rows;
    for (int i = 0; i < sections; ++i) {
        // The shortest length is 0, so empty texts turn up beside the NULL ones.
        rows.push_back({i, 3, std::nullopt,
                        random.bounded(10) == 0
                            ? std::optional<QString>()
                            : std::optional<QString>(randomText(random, letters, 0, longest)),
                        std::nullopt});
    }
    return BookTable(std::move(rows));
}

void randomQuery(QRandomGenerator& random, const QString& letters, QStringList& terms,
                 QStringList& joins) {
    // Both lists are appended to, so they must come in empty: n terms get n - 1 joins, and joins[k
    // - 1] stands before terms[k].
    const int count = random.bounded(2, 8);
    for (int k = 0; k < count; ++k) {
        terms << randomText(random, letters, 1, 6);
        if (k > 0) {
            joins << (random.bounded(2) == 0 ? QStringLiteral("AND") : QStringLiteral("OR"));
        }
    }
}

bool referenceQuery(const std::optional<QString>& body, const QStringList& terms,
                    const QStringList& joins, AccentRule rule) {
    // A NULL body matches no query, as LIKE on NULL is never true.
    if (!body) {
        return false;
    }
    // all is the AND group being read, any tells whether an earlier group held. For a OR b AND c
    // with only a in the body, the OR moves true into any and restarts all, b turns all false, and
    // the result is still true.
    bool any = false;
    bool all = true;
    for (int k = 0; k < terms.size(); ++k) {
        if (k > 0 && joins[k - 1] == QStringLiteral("OR")) {
            any = any || all;
            all = true;
        }
        all =
            all && referenceLike(QStringLiteral("*") + terms[k] + QStringLiteral("*"), *body, rule)
                       .value_or(false);
    }
    return any || all;
}

void checkQuery(const BookTable& table, const QStringList& terms, const QStringList& joins,
                AccentRule rule) {
    QString where = likeOf(QStringLiteral("body"), QStringLiteral("*") + terms[0] + '*');
    // The later terms spell the column in capitals, so the query also needs column names to be
    // read without regard to case.
    for (int k = 1; k < terms.size(); ++k) {
        where += u' ' + joins[k - 1] + u' ' +
                 likeOf(QStringLiteral("BODY"), QStringLiteral("*") + terms[k] + '*');
    }
    const Result<Criterion> parsed = Criterion::parse(where, rule);
    // On failure this returns from the function, so value() below is only reached for a parsed
    // criterion.
    QVERIFY2(parsed.ok(), qPrintable(where));
    std::vector<int> expected;
    for (int row = 0; row < table.size(); ++row) {
        if (referenceQuery(table.at(row).body, terms, joins, rule)) {
            expected.push_back(row);
        }
    }
    const Criterion& criterion = parsed.value();
    QCOMPARE(criterion.allMatches(table), expected);
    QCOMPARE(criterion.firstMatch(table, 0, table.size()),
             expected.empty() ? -1 : expected.front());
    QCOMPARE(criterion.lastMatch(table, 0, table.size()), expected.empty() ? -1 : expected.back());
    constexpr size_t kEachEnd = 5;
    for (size_t k = 0; k < expected.size(); ++k) {
        // With 12 matches, k runs the check for 0 to 4 and 7 to 11 and skips 5 and 6. After the
        // last match the answer must be -1, even when that match is the last row and the range
        // asked is empty.
        if (k < kEachEnd || k + kEachEnd >= expected.size()) {
            QCOMPARE(criterion.firstMatch(table, expected[k] + 1, table.size()),
                     k + 1 < expected.size() ? expected[k + 1] : -1);
        }
    }
    for (int row = 0; row < table.size(); ++row) {
        QCOMPARE(criterion.matches(table, row),
                 std::find(expected.begin(), expected.end(), row) != expected.end());
    }
}

void addRowsBothWays(std::initializer_list<NamedQuery> queries) {
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QStringList>("joins");
    QTest::addColumn<bool>("vectors");
    for (const NamedQuery& query : queries) {
        for (const bool vectors : {true, false}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                QString::fromUtf8(query.name),
                vectors ? QStringLiteral("vectors") : QStringLiteral("plain loops"))))
                << query.terms << query.joins << vectors;
        }
    }
}

// The names and types fetched here must be those added in addRowsBothWays.
void checkFetchedQuery(const BookTable& table) {
    QFETCH(QStringList, terms);
    QFETCH(QStringList, joins);
    QFETCH(bool, vectors);
    allowVectorScans(vectors);
    // A failed check returns early from checkQuery; the guard turns the scans back on whichever
    // way this function is left, so later tests don't inherit the setting.
    const auto restore = qScopeGuard([] { allowVectorScans(true); });
    checkQuery(table, terms, joins);
}

}  // namespace orlenta::testing
