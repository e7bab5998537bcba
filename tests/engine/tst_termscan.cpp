// The one pass for a query of many terms gives what the plainest matcher, asked row by row,
// gives: over rows longer than a block of the pass, and over enough rows that the pass
// chooses its probes by their texts.
#include "QueryCheck.h"
#include "engine/criteria/Criteria.h"
#include "engine/text/VectorScan.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

using namespace orlenta::engine;
using namespace orlenta::testing;

namespace {

// Rows longer than a block of the vector pass, each holding one of the texts at its start,
// at its end (its last bytes past the last whole block) or twice in the middle, with rows of
// filler alone between them.
BookTable longRowsBook() {
    const QString filler = QStringLiteral("the dark barn and mill, whose cat naps by it ");
    const QStringList texts{"x",        "qz",      "été", "ÉTÉ à", "thatthat", "prefix1",
                            "prefixes", "prefix2", "d n", "é",     "lantern"};
    std::vector<Section> rows;
    qint64 id = 1;
    const auto add = [&rows, &id](const QString& body) {
        rows.push_back({id++, 3, std::nullopt, body, std::nullopt});
    };
    for (const QString& text : texts) {
        add(filler + filler + text);
        add(text + filler + filler);
        add(filler + text + text + filler);
        add(filler.left(30) + text);
        add(filler + filler);
    }
    return BookTable(std::move(rows));
}

// Many short rows side by side, of every length up to a few blocks of the pass, which reads
// on from one row into the next: each row starts with the end of a term and ends with the
// start of one, so that a term runs across nearly every row end; some rows hold a whole
// term at their start, at their end or twice, the last one at the column's very end. NULL,
// empty and wide rows (beyond Latin-1) break the rows lying side by side.
BookTable sideBySideBook() {
    const QString filler = QStringLiteral("the barn and mill, whose cat naps by it; ");
    const QStringList starts{"tern", "té ", "z", "n ", "ntern", "x", "TÉ"};
    const QStringList ends{"lan", " é", "q", " d", "lante", "été", "d"};
    const QStringList whole{"lantern", "qz", "x", "d n", "été"};
    std::vector<Section> rows;
    qint64 id = 1;
    const auto add = [&rows, &id](std::optional<QString> body) {
        rows.push_back({id++, 3, std::nullopt, std::move(body), std::nullopt});
    };
    constexpr int kRows = 700;
    for (int i = 0; i < kRows; ++i) {
        QString body = starts[i % starts.size()] + filler.repeated(4).left(i % 150);
        if (i % 13 == 0) {
            body = whole[(i / 13) % whole.size()] + body;
        } else if (i % 17 == 0) {
            body += whole[(i / 17) % whole.size()];
        } else if (i % 19 == 0) {
            body.insert(body.size() / 2, whole[(i / 19) % whole.size()].repeated(2));
        }
        body += ends[(i / 3) % ends.size()];
        if (i % 97 == 50) {
            add(std::nullopt);
            add(QString());
        } else if (i % 89 == 40) {
            body += QStringLiteral("Ω");
        }
        add(body);
    }
    add(filler + QStringLiteral("lantern"));
    return BookTable(std::move(rows));
}

}  // namespace

class TestTermScan : public QObject {
    Q_OBJECT

  private slots:
    // The one pass over rows longer than a block: terms of one to three bytes among longer
    // ones, found at a row's last bytes, twice in a row, with accents, seven sharing a
    // prefix, and an AND left with one term to look for; with the vector scans and with the
    // plain loops.
    void termsInLongRowsMatchTheReference_data() {
        const QStringList ors{"OR", "OR", "OR", "OR", "OR", "OR"};
        const QStringList ands{"AND", "AND", "AND", "AND", "AND", "AND"};
        addRowsBothWays({
            {"one byte at the end OR", {"x", "lantern", "zzzz"}, ors.mid(0, 2)},
            {"one and two bytes AND", {"x", "qz", "barn"}, ands.mid(0, 2)},
            {"one to three bytes", {"x", "qz", "été", "é", "d n"}, {"OR", "AND", "OR", "AND"}},
            {"two hits in a row", {"thatthat", "that", "tt"}, {"AND", "OR"}},
            {"accents", {"ÉTÉ à", "été", "é", "té à"}, ors.mid(0, 3)},
            {"accents that must be probed", {"été", "naps by it été", "prefix1"}, ors.mid(0, 2)},
            {"seven sharing a prefix OR",
             {"prefix1", "prefix2", "prefixes", "prefix3", "prefixe", "prefi", "prefix9"},
             ors},
            {"seven sharing a prefix AND",
             {"pre", "pref", "prefi", "prefix", "prefix1", "prefixe", "p"},
             ands},
            {"one left to look for", {"the", "dark", "cat", "lantern"}, ands.mid(0, 3)},
            {"one left of an OR", {"qqqq", "zzzz", "x"}, {"AND", "OR"}},
        });
    }
    void termsInLongRowsMatchTheReference() { checkFetchedQuery(longRowsBook()); }

    // Many rows in one pass that reads across their ends: a term split by a row end is in
    // neither row; terms of one to three bytes, at a row's last bytes and twice in one row,
    // with accents kept and ignored; an AND whose terms are absent from some rows only.
    void rowsSideBySideMatchTheReference_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QStringList>("joins");
        QTest::addColumn<bool>("ignoreAccents");
        const struct {
            const char* name;
            QStringList terms;
            QStringList joins;
        } queries[] = {
            {"split by a row end", {"lantern", "qz", "lanter"}, {"OR", "OR"}},
            {"split and whole", {"lantern", "ntern"}, {"AND"}},
            {"one to three bytes", {"x", "qz", "d n", "z"}, {"OR", "AND", "OR"}},
            {"accents", {"été", "é", "té"}, {"OR", "AND"}},
            {"absent from some rows AND",
             {"the", "barn", "naps", "lantern", "it"},
             {"AND", "AND", "AND", "AND"}},
            {"common words AND",
             {"the", "and", "cat", "by", "it", "mill", "n"},
             {"AND", "AND", "AND", "AND", "AND", "AND"}},
            {"twice in a row", {"qzqz", "xx", "d nd n", "lanternlantern"}, {"OR", "OR", "OR"}},
        };
        for (const auto& query : queries) {
            for (const bool ignore : {false, true}) {
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, accents %2")
                        .arg(QString::fromUtf8(query.name),
                             ignore ? QStringLiteral("ignored") : QStringLiteral("kept"))))
                    << query.terms << query.joins << ignore;
            }
        }
    }
    void rowsSideBySideMatchTheReference() {
        QFETCH(QStringList, terms);
        QFETCH(QStringList, joins);
        QFETCH(bool, ignoreAccents);
        const BookTable table = sideBySideBook();
        for (const bool vectors : {true, false}) {
            allowVectorScans(vectors);
            const auto restore = qScopeGuard([] { allowVectorScans(true); });
            checkQuery(table, terms, joins, ignoreAccents ? AccentRule::Ignored : AccentRule::Kept);
        }
    }

    // A scan of many rows studies their first texts in full to choose the places it probes,
    // which then need not suit every term: with the vector scans and the plain loops.
    void manyRowsMatchTheReference() {
        QRandomGenerator random(2107);
        const QString letters = QStringLiteral("abcé ");
        const BookTable table = randomBook(random, letters, 4200, 40);
        for (const bool vectors : {true, false}) {
            allowVectorScans(vectors);
            const auto restore = qScopeGuard([] { allowVectorScans(true); });
            for (int round = 0; round < 8; ++round) {
                QStringList terms, joins;
                randomQuery(random, letters, terms, joins);
                checkQuery(table, terms, joins);
                if (QTest::currentTestFailed()) {
                    qWarning() << "terms" << terms << joins << vectors;
                    return;
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestTermScan)
#include "tst_termscan.moc"
