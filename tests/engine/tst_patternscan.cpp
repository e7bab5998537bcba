// Scans down a column for patterns with wildcards and for queries of many terms give what
// the plainest matcher, asked row by row, gives.
#include "QueryCheck.h"
#include "ReferenceLike.h"
#include "engine/criteria/Criteria.h"
#include "engine/text/VectorScan.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

using namespace orlenta::engine;
using namespace orlenta::testing;

namespace {

using Rows = std::vector<int>;

// Sections side by side, so that a scan reads them as one stretch: hits at the start and
// the end of a text, two in a row, one across the end of a text into the next, accented
// capitals, a text beyond Latin-1 among narrow ones, NULL, empty and one-letter texts.
BookTable fixtureBook() {
    const std::vector<std::optional<QString>> bodies{
        QStringLiteral("that is the thing"),
        QStringLiteral("said this: that"),
        QStringLiteral("thit thot"),
        QStringLiteral("ends in th"),
        QStringLiteral("at the start"),
        std::nullopt,
        QString(),
        QStringLiteral("t"),
        QStringLiteral("ÉTÉ À PARIS, été à paris"),
        QStringLiteral("Ωmega: that 42 thing"),
        QStringLiteral("room 7b, cab 3a"),
        QStringLiteral("xhe, she, the"),
        QStringLiteral("thatthat"),
        QStringLiteral("a"),
        QStringLiteral("The That THAT"),
    };
    std::vector<Section> rows;
    qint64 id = 1;
    for (const std::optional<QString>& body : bodies) {
        rows.push_back({id++, 3, std::nullopt, body, std::nullopt});
    }
    return BookTable(std::move(rows));
}

Rows referenceRows(const BookTable& table, const QString& pattern, int first, int end) {
    Rows rows;
    for (int row = first; row < end; ++row) {
        const Section& section = table.at(row);
        if (section.body && referenceLike(pattern, *section.body).value_or(false)) {
            rows.push_back(row);
        }
    }
    return rows;
}

// allMatches over the whole table, and firstMatch and lastMatch over it and over ranges
// that start and end inside it.
void checkAgainstReference(const BookTable& table, const QString& pattern) {
    const Result<Criterion> parsed = Criterion::parse(likeOf(QStringLiteral("body"), pattern));
    QVERIFY2(parsed.ok(), qPrintable(pattern));
    const Criterion& criterion = parsed.value();
    const int n = table.size();
    QCOMPARE(criterion.allMatches(table), referenceRows(table, pattern, 0, n));
    for (const auto& [first, end] : {std::pair{0, n}, {1, n}, {n / 3, n - n / 3}, {2, 3}}) {
        const Rows expected = referenceRows(table, pattern, first, end);
        QCOMPARE(criterion.firstMatch(table, first, end), expected.empty() ? -1 : expected.front());
        QCOMPARE(criterion.lastMatch(table, first, end), expected.empty() ? -1 : expected.back());
    }
}

}  // namespace

class TestPatternScan : public QObject {
    Q_OBJECT

  private slots:
    void wildcardsMatchTheReference_data() {
        QTest::addColumn<QString>("pattern");
        for (const char* pattern : {
                 "*th?t*",     "*th?t th?t*", "*th?t*th?t*",
                 "th?t*",      "*th",         "*?h?*",
                 "*t?e*",      "*#*",         "*# th*",
                 "*#[a-c]*",   "*[a-c]*",     "*[!x]he*",
                 "*[st]he*",   "*[!t]hat*",   "*[a-z]#*",
                 "*???*",      "?",           "*?*",
                 "t",          "*é?é*",       "*É?É*",
                 "*À ?ARIS*",  "*ω?ega*",     "*Ω*th?t*",
                 "*tha?tha*",  "*at?th*",     "*h*t*",
                 "th*th",      "*that*that*", "*the?*",
                 "*s th*",     "[!x]hat*",    "*th?t th?t th?t*",
                 "*[t]h[a]t*", "*the ?hing*", "*a?*b*",
             }) {
            QTest::newRow(pattern) << QString::fromUtf8(pattern);
        }
    }
    void wildcardsMatchTheReference() {
        QFETCH(QString, pattern);
        checkAgainstReference(fixtureBook(), pattern);
    }

    // Many sections, so that the scan's stretches, its pair signatures and the windows of
    // a backward search all come into play: random texts and random patterns over a few
    // letters, in both cases and beyond Latin-1.
    void randomPatternsMatchTheReference() {
        QRandomGenerator random(26);
        const QString letters = QStringLiteral("aAbBéÉ1 Ω");
        std::vector<Section> rows;
        for (int i = 0; i < 600; ++i) {
            const bool null = random.bounded(8) == 0;
            rows.push_back({i, 3, std::nullopt,
                            null ? std::optional<QString>()
                                 : std::optional<QString>(randomText(random, letters, 0, 40)),
                            std::nullopt});
        }
        const BookTable table(std::move(rows));
        const QStringList pieces{
            QStringLiteral("a"),    QStringLiteral("b"), QStringLiteral("é"),
            QStringLiteral("Ω"),    QStringLiteral(" "), QStringLiteral("?"),
            QStringLiteral("#"),    QStringLiteral("*"), QStringLiteral("[a-b]"),
            QStringLiteral("[!a]"), QStringLiteral("B"), QStringLiteral("1")};
        for (int round = 0; round < 300; ++round) {
            QString pattern = round % 2 == 0 ? QStringLiteral("*") : QString();
            const int length = random.bounded(1, 6);
            for (int k = 0; k < length; ++k) {
                pattern += pieces[random.bounded(pieces.size())];
            }
            if (round % 3 != 0) {
                pattern += QStringLiteral("*");
            }
            checkAgainstReference(table, pattern);
            if (QTest::currentTestFailed()) {
                qWarning() << "pattern" << pattern;
                return;
            }
        }
    }

    void queriesMatchTheReference_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QStringList>("joins");
        const QStringList ors{"OR", "OR", "OR", "OR", "OR", "OR", "OR"};
        const QStringList ands{"AND", "AND", "AND", "AND", "AND", "AND", "AND"};
        QTest::newRow("two OR") << QStringList{"that", "zebra"} << ors.mid(0, 1);
        QTest::newRow("seven OR, one long, one letter")
            << QStringList{"qq", "thing", "t", "été à", "paris, été", "42", "xhe, she, the"}
            << ors.mid(0, 6);
        QTest::newRow("seven AND")
            << QStringList{"t", "h", "a", "th", "at", "hat", "that"} << ands.mid(0, 6);
        QTest::newRow("AND before OR") << QStringList{"that", "thing", "ÉTÉ", "zz", "room"}
                                       << QStringList{"AND", "OR", "AND", "OR"};
        QTest::newRow("beyond Latin-1")
            << QStringList{"Ωmega", "ω", "42 th"} << QStringList{"AND", "OR"};
        QTest::newRow("across the end of a text")
            << QStringList{"the thingsaid", "thatthit", "thot ends"} << ors.mid(0, 2);
        QTest::newRow("at both ends") << QStringList{"that is", "paris", "the"} << ands.mid(0, 2);
        QTest::newRow("eight terms") << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"} << ors;
        QTest::newRow("nine terms, asked row by row")
            << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "that"} << ors + ands.mid(0, 1);
    }
    void queriesMatchTheReference() {
        QFETCH(QStringList, terms);
        QFETCH(QStringList, joins);
        checkQuery(fixtureBook(), terms, joins);
    }

    // Long random texts, so that the pass looks at whole blocks, the block that overlaps the
    // end of a text, and texts shorter than a block.
    void randomQueriesMatchTheReference() {
        QRandomGenerator random(1926);
        const QString letters = QStringLiteral("abcé ");
        const BookTable table = randomBook(random, letters, 300, 120);
        for (int round = 0; round < 100; ++round) {
            QStringList terms, joins;
            randomQuery(random, letters, terms, joins);
            checkQuery(table, terms, joins);
            if (QTest::currentTestFailed()) {
                qWarning() << "terms" << terms << joins;
                return;
            }
        }
    }

    // Terms with wildcards, sets and accents, some found twice in a row, joined as the
    // query dialog joins them; with the vector scans and with the plain loops that
    // processors without them take.
    void queriesOfPatternTermsMatchTheReference_data() {
        addRowsBothWays({
            {"? and * OR", {"th?t", "th*g", "a?", "*"}, {"OR", "OR", "OR"}},
            {"# AND plain", {"#", "th"}, {"AND"}},
            {"sets", {"[a-c]ab", "[!x]he", "[st]he"}, {"OR", "AND"}},
            {"accents", {"é?é", "À ?ARIS", "ÉTÉ"}, {"AND", "OR"}},
            {"two hits in a row", {"thatthat", "that", "th?tth?t"}, {"AND", "OR"}},
            {"plain and patterns mixed",
             {"that", "zz", "[!t]hat", "# th", "the", "ω?ega", "a"},
             {"OR", "OR", "AND", "OR", "AND", "OR"}},
        });
    }
    void queriesOfPatternTermsMatchTheReference() { checkFetchedQuery(fixtureBook()); }

    // The plain loops that processors without AVX2 take give what the reference gives, over
    // texts long enough for whole blocks, the block that overlaps a text's end and texts
    // shorter than a block: the one pass for many terms, and the scans for patterns.
    void thePlainLoopsMatchTheReference() {
        allowVectorScans(false);
        const auto restore = qScopeGuard([] { allowVectorScans(true); });
        QRandomGenerator random(2027);
        const QString letters = QStringLiteral("abcé ");
        const BookTable table = randomBook(random, letters, 200, 200);
        for (int round = 0; round < 60; ++round) {
            QStringList terms, joins;
            randomQuery(random, letters, terms, joins);
            checkQuery(table, terms, joins);
            checkAgainstReference(table, QStringLiteral("*") + terms[0] + QStringLiteral("?*"));
            if (QTest::currentTestFailed()) {
                qWarning() << "terms" << terms << joins;
                return;
            }
        }
    }

    // A long segment with wildcards is checked over its whole row once, not at each hit.
    void longSegmentsMatchTheReference() {
        std::vector<Section> rows;
        const QString near = QStringLiteral("a1").repeated(200);
        rows.push_back({1, 3, std::nullopt, near, std::nullopt});
        rows.push_back({2, 3, std::nullopt, near + QStringLiteral("b"), std::nullopt});
        rows.push_back({3, 3, std::nullopt, QStringLiteral("b") + near, std::nullopt});
        const BookTable table(std::move(rows));
        const QString segment = QStringLiteral("a#").repeated(30);
        checkAgainstReference(table, QStringLiteral("*") + segment + QStringLiteral("b*"));
        checkAgainstReference(table, QStringLiteral("*") + segment + QStringLiteral("*"));
        checkAgainstReference(table, QStringLiteral("b*") + segment + QStringLiteral("*"));
    }
};

QTEST_APPLESS_MAIN(TestPatternScan)
#include "tst_patternscan.moc"
