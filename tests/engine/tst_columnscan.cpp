// Finds scan the sections that lie side by side in the folded copy as one stretch. Whatever
// the stretch, a find must give what a plain case-insensitive search of each section alone
// gives: the same row, the same offset, never a hit made of the end of one section and the
// start of the next.
#include "FixtureBook.h"
#include "engine/criteria/Criteria.h"
#include "engine/records/RecordSet.h"
#include "engine/table/BookTable.h"
#include "engine/text/CaseFold.h"
#include "engine/text/ColumnScan.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace orlenta;
using namespace orlenta::engine;

namespace {

// A null string in a list stands for a NULL body.
std::optional<QString> bodyOf(const QString& text) {
    return text.isNull() ? std::nullopt : std::optional<QString>(text);
}

// The reference: each section alone, folded by Qt, searched plainly.
ColumnHit plainFind(const QStringList& texts, const QString& needle, int row, int from, int end) {
    const QString wanted = needle.toCaseFolded();
    for (; row < end; ++row, from = 0) {
        const qsizetype at = texts[row].toCaseFolded().indexOf(wanted, from);
        if (!texts[row].isNull() && at >= 0) {
            return {row, at};
        }
    }
    return {};
}

QString randomText(QRandomGenerator& random, int length, const QString& alphabet) {
    QString text;
    for (int i = 0; i < length; ++i) {
        text.append(alphabet[random.bounded(static_cast<int>(alphabet.size()))]);
    }
    return text;
}

// Sections of every length from 0 to 70 and a few longer ones, on a small alphabet so that
// near misses and hits across the ends of sections abound.
QStringList everyLength(quint32 seed, const QString& alphabet, const QString& wideEvery = {}) {
    QRandomGenerator random(seed);
    QStringList texts;
    for (int length = 0; length <= 70; ++length) {
        texts << randomText(random, length, alphabet);
        if (!wideEvery.isEmpty() && length % 5 == 3) {
            texts.back() += wideEvery;  // 16-bit now, between byte sections
        }
    }
    for (int length : {127, 128, 129, 255, 256, 257, 300}) {
        texts << randomText(random, length, alphabet);
    }
    return texts;
}

}  // namespace

class TestColumnScan : public QObject {
    Q_OBJECT

  private slots:
    void findsWhatEachSectionAloneHolds_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("needles");
        // "the the" would be found in "abc the" + " the xyz" read end to end.
        QTest::newRow("across the end of a section")
            << QStringList{"abc the", " the xyz", "abcd the", " the", "the", " the", "x the the"}
            << QStringList{"the the", "the th", "e the", "x the the"};
        QTest::newRow("first and last byte of a section")
            << QStringList{"q" + QString(40, u'a'), QString(33, u'a') + "q", "q", "aq", "qa"}
            << QStringList{"q", "qa", "aq", "aaq"};
        QTest::newRow("lengths 0 to 70, bytes")
            << everyLength(7, QStringLiteral("ab e"))
            << QStringList{"a", "b e", "ab", "ee", "abeab", "e a b", "aaaa"};
        QTest::newRow("lengths 0 to 70, other case and accents")
            << everyLength(8, QStringLiteral("AéÉ e"))
            << QStringList{"é", "Aé", "ÉÉ", "e a", "é é"};
        QTest::newRow("narrow and wide sections mixed")
            << everyLength(9, QStringLiteral("ab e"), QStringLiteral("Ω"))
            << QStringList{"a", "b e", "ω", "aω", "ωa", "eΩ", "abeab"};
        QTest::newRow("NULL and empty sections between")
            << QStringList{"the end", QString(), "", " of it", QString(), "", "the e", "nd of it"}
            << QStringList{"the end", "end of", "of it", "d of", "the"};
        // Long sections the pair signature rules out break the stretch; short ones are read
        // through.
        QTest::newRow("sections the signature rules out")
            << QStringList{QString(300, u'a'),       "qz", QString(20, u'b'),
                           QString(300, u'b') + "q", "z",  "xqzx",
                           QString(400, u'z'),       "qz"}
            << QStringList{"qz", "bq", "zx", "q"};
        QTest::newRow("Latin-1 needle, wide sections only")
            << QStringList{"Ωab", "abΩ", "Ω", "ωAB"} << QStringList{"ab", "ωa", "bω"};
    }
    void findsWhatEachSectionAloneHolds() {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, needles);
        const int n = static_cast<int>(texts.size());
        std::vector<Section> sections;
        for (int i = 0; i < n; ++i) {
            sections.push_back({i + 1, 1, std::nullopt, bodyOf(texts[i]), std::nullopt});
        }
        const BookTable table(sections);
        FoldedColumn column;
        column.build(static_cast<size_t>(n), [&](size_t i) { return &sections[i].body; });

        for (const QString& needle : needles) {
            const Criterion criterion = Criterion::parse(ContainsCriterion("body", needle)).value();
            const SubstringSearcher searcher(foldCase(needle).toStdU16String());
            std::vector<int> holding;
            for (int row = 0; row < n; ++row) {
                if (plainFind(texts, needle, row, 0, row + 1).found()) {
                    holding.push_back(row);
                }
            }
            QCOMPARE(criterion.allMatches(table), holding);
            for (int first = 0; first <= n; ++first) {
                for (int end : {n, (first + n) / 2}) {
                    const QString where =
                        QStringLiteral("%1 in rows %2..%3").arg(needle).arg(first).arg(end);
                    QCOMPARE(criterion.firstMatch(table, first, end),
                             static_cast<int>(plainFind(texts, needle, first, 0, end).row));
                    int last = end - 1;
                    while (last >= first && !plainFind(texts, needle, last, 0, last + 1).found()) {
                        --last;
                    }
                    QCOMPARE(criterion.lastMatch(table, first, end), last >= first ? last : -1);
                    // Every holding row in one scan, going on after each hit.
                    std::vector<size_t> every, expectedEvery;
                    forEachRowContaining(column, searcher, size_t(first), size_t(end),
                                         [&every](size_t row) { every.push_back(row); });
                    for (int row : holding) {
                        if (row >= first && row < end) {
                            expectedEvery.push_back(size_t(row));
                        }
                    }
                    QVERIFY2(every == expectedEvery, qPrintable(where));
                    if (first == n) {
                        continue;
                    }
                    // From the middle of the first section, and from its every end.
                    const int length = static_cast<int>(texts[first].size());
                    for (int from : {0, 1, length / 2, length - 1, length}) {
                        const ColumnHit expected = plainFind(texts, needle, first, from, end);
                        const ColumnHit hit =
                            findInColumn(column, searcher, size_t(first), size_t(end), from);
                        QVERIFY2(hit.row == expected.row && hit.offset == expected.offset,
                                 qPrintable(where + QStringLiteral(" from %1: %2,%3 not %4,%5")
                                                        .arg(from)
                                                        .arg(hit.row)
                                                        .arg(hit.offset)
                                                        .arg(expected.row)
                                                        .arg(expected.offset)));
                    }
                }
            }
        }
    }

    // Long texts take the widest scan, which aligns its loads as it goes: every start
    // alignment, and needles whose probes fall anywhere in the block.
    void longTextsAgreeAtEveryAlignment() {
        QRandomGenerator random(12);
        for (int round = 0; round < 200; ++round) {
            const QString text =
                randomText(random, random.bounded(200, 1400), QStringLiteral("ab e"));
            const QString needle =
                randomText(random, random.bounded(1, 14), QStringLiteral("ab e"));
            const SubstringSearcher searcher(needle.toStdU16String());
            const int shift = random.bounded(0, 32);
            const int from = random.bounded(0, 64);
            const qsizetype expected = text.indexOf(needle, from);

            QByteArray bytes(shift, 'x');
            bytes += text.toLatin1();
            const auto* narrow = reinterpret_cast<const unsigned char*>(bytes.constData()) + shift;
            QCOMPARE(searcher.findNarrow(narrow, text.size(), from), expected);
            const QString wide = QString(shift, u'x') + text;
            QCOMPARE(searcher.find(QStringView(wide).mid(shift), from), expected);
        }
    }

    // The last match is looked for in windows of rows back from the end, growing as they
    // go: a hit on either side of any window's edge, and several in one window.
    void lastMatchAcrossWindows_data() {
        QTest::addColumn<QList<int>>("holding");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << QList<int>{} << 9000 << -1;
        QTest::newRow("first row only") << QList<int>{0} << 9000 << 0;
        QTest::newRow("the last row") << QList<int>{5, 8999} << 9000 << 8999;
        QTest::newRow("either side of the first window's edge")
            << QList<int>{8935, 8936} << 9000 << 8936;
        QTest::newRow("just before the first window") << QList<int>{8935} << 9000 << 8935;
        QTest::newRow("far back, beyond the longest window") << QList<int>{17, 18} << 9000 << 18;
        QTest::newRow("hits past the end are not seen") << QList<int>{100, 4000} << 4000 << 100;
    }
    void lastMatchAcrossWindows() {
        QFETCH(QList<int>, holding);
        QFETCH(int, end);
        QFETCH(int, expected);
        std::vector<Section> sections;
        for (int i = 0; i < 9000; ++i) {
            sections.push_back({i + 1, 1, std::nullopt,
                                holding.contains(i) ? QStringLiteral("a Lantern here")
                                                    : QStringLiteral("nothing much"),
                                std::nullopt});
        }
        const BookTable table(std::move(sections));
        const Criterion criterion = Criterion::parse(ContainsCriterion("body", "lantern")).value();
        QCOMPARE(criterion.lastMatch(table, 0, end), expected);
        QCOMPARE(criterion.lastMatch(table, expected + 1, end), -1);
    }

    // A changed note is folded again at the end of the arena, away from its neighbours; the
    // stretch must not read its old text in its place.
    void aChangedNoteIsFoundWhereItNowIs() {
        std::vector<Section> sections;
        for (int i = 0; i < 40; ++i) {
            sections.push_back({i + 1, 1, std::nullopt, QStringLiteral("body"),
                                QStringLiteral("old note %1").arg(i)});
        }
        BookTable table(sections);
        const Criterion old = Criterion::parse(ContainsCriterion("note", "old note 2")).value();
        QCOMPARE(old.firstMatch(table, 0, 40), 2);
        table.setNote(2, QStringLiteral("new"));
        table.setNote(3, std::nullopt);
        QCOMPARE(old.firstMatch(table, 0, 40), 20);
        const Criterion changed = Criterion::parse(ContainsCriterion("note", "new")).value();
        QCOMPARE(changed.firstMatch(table, 0, 40), 2);
        QCOMPARE(changed.firstMatch(table, 3, 40), -1);
        const Criterion across = Criterion::parse(ContainsCriterion("note", "1old")).value();
        QCOMPARE(across.firstMatch(table, 0, 40), -1);
    }

    // Find next walks the same sections in the same order over the whole book and over a
    // selection with a gap in it; find previous too.
    void findNextVisitsEveryHoldingSection_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("whole book") << kWholeTable;
        QTest::newRow("selection with gaps")
            << QStringLiteral("SELECT * FROM tblMain WHERE ID <> 12 AND ID <> 13 AND ID <> 30");
    }
    void findNextVisitsEveryHoldingSection() {
        QFETCH(QString, source);
        QRandomGenerator random(11);
        std::vector<testing::FixtureRow> rows;
        for (int i = 1; i <= 60; ++i) {
            const int length = random.bounded(0, 90);
            rows.push_back({i, 1, std::nullopt,
                            i % 17 == 0 ? std::nullopt
                                        : std::optional<QString>(
                                              randomText(random, length, QStringLiteral("tHe "))),
                            std::nullopt});
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.mdb"));
        QVERIFY(testing::writeFixtureBook(path, rows));
        DataControl data;
        data.setDatabaseName(path);
        data.setRecordSource(source);
        QVERIFY(data.refresh().ok());
        RecordSet& records = data.recordset();

        const QString needle = QStringLiteral("he t");
        const QString criterion = ContainsCriterion("body", needle);
        QList<qint64> expected, forward, backward;
        for (records.moveFirst(); !records.eof(); records.moveNext()) {
            const std::optional<QString>& body = records.current()->body;
            if (body && body->toCaseFolded().contains(needle.toCaseFolded())) {
                expected << records.current()->id;
            }
        }
        QVERIFY(expected.size() > 3);
        QVERIFY(records.findFirst(criterion).ok());
        while (records.lastFindMatched()) {
            forward << records.current()->id;
            QVERIFY(records.findNext(criterion).ok());
        }
        QVERIFY(records.findLast(criterion).ok());
        while (records.lastFindMatched()) {
            backward.prepend(records.current()->id);
            QVERIFY(records.findPrevious(criterion).ok());
        }
        QCOMPARE(forward, expected);
        QCOMPARE(backward, expected);
    }
};

QTEST_GUILESS_MAIN(TestColumnScan)
#include "tst_columnscan.moc"
