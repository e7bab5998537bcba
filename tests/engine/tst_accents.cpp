// Ignoring accents: the pattern matcher, the column scans and the query pass against a
// plain reference (decompose, strip the marks, then match), with accents kept and ignored.
#include "ReferenceLike.h"
#include "engine/criteria/Criteria.h"
#include "engine/criteria/Pattern.h"
#include "engine/text/AccentFold.h"
#include "engine/text/CaseFold.h"

#include <QtTest>

using namespace orlenta::engine;

namespace {

// A text's place in the list gives its ID, the first being 1. Adding or moving a text shifts the
// IDs, but the tests that use the whole list work out their expectations from it.
const QStringList kTexts = {
    QStringLiteral("L'éternité passe"), QStringLiteral("eternite"),
    QStringLiteral("ÉTERNITÉ"),         QStringLiteral("Grünwald"),
    QStringLiteral("GRUNWALD"),         QStringLiteral("Grunwald and Grünwald"),
    QStringLiteral("café 7 crème"),     QStringLiteral("Ça va, Dvořák"),
    QStringLiteral("straße œuvre"),     QStringLiteral("éternitéeternite"),
    QStringLiteral("xternité"),         QStringLiteral("plain prose, no marks"),
    QStringLiteral("àbc ábc"),          QStringLiteral("Ångström Ærø"),
};

// Fills either the note or the body and leaves the other unset, so a criterion that searched the
// wrong field would find nothing.
BookTable bookOf(bool inNote) {
    std::vector<Section> rows;
    for (qsizetype i = 0; i < kTexts.size(); ++i) {
        Section section;
        section.id = i + 1;
        if (inNote) {
            section.note = kTexts[i];
        } else {
            section.body = kTexts[i];
        }
        rows.push_back(std::move(section));
    }
    return BookTable(std::move(rows));
}

// Matches come back as row positions counted from 0, and the ID is one more: row 0 is ID 1.
QList<qint64> idsOf(const std::vector<int>& rows) {
    QList<qint64> ids;
    for (const int row : rows) {
        ids << row + 1;
    }
    return ids;
}

}  // namespace

class AccentsTest : public QObject {
    Q_OBJECT
  private slots:
    void foldKeepsOffsetsAndLettersWithoutAccents_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("latin-1") << QStringLiteral("ÉtÉ Ça ÿ") << QStringLiteral("ete ca y");
        // The letter ł has no decomposed form and stays, while ó and ź lose their marks. Each
        // expected text is as long as its source, so a position found in the folded text also
        // holds in the original.
        QTest::newRow("extended-a")
            << QStringLiteral("Dvořák Łódź") << QStringLiteral("dvorak łodz");
        QTest::newRow("no base letter") << QStringLiteral("ß æ Œ ø") << QStringLiteral("ß æ œ ø");
        // The ệ carries two marks, a circumflex and a dot below, and both have to go.
        QTest::newRow("vietnamese") << QStringLiteral("Việt") << QStringLiteral("viet");
    }
    void foldKeepsOffsetsAndLettersWithoutAccents() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldForSearch(text, AccentRule::Ignored), folded);
        QCOMPARE(foldForSearch(text, AccentRule::Kept), foldCase(text));
    }

    // Every way a criterion is answered (the whole-text matcher, the scan of a plain text,
    // the fast wildcard path, row by row under NOT, the query pass over several terms)
    // against the reference, on the body and on the note, accents kept and ignored.
    void criteriaAgreeWithTheReference_data() {
        QTest::addColumn<QStringList>("patterns");
        const auto row = [](const char* name, QStringList patterns) {
            QTest::newRow(name) << patterns;
        };
        row("plain", {QStringLiteral("*eternite*")});
        row("accented pattern", {QStringLiteral("*éternité*")});
        row("capitals", {QStringLiteral("*GRÜNWALD*")});
        row("question mark", {QStringLiteral("*gr?nwald*")});
        row("star inside", {QStringLiteral("*e*nit*")});
        row("digit", {QStringLiteral("*e # c*")});
        row("range", {QStringLiteral("*[a-c]bc*")});
        row("accented range", {QStringLiteral("*[à-á]bc*"), QStringLiteral("*[A-é]bc*")});
        row("negated set", {QStringLiteral("*[!x]ternit*")});
        row("accented set", {QStringLiteral("*[éè]ternit*")});
        // Without a star at both ends the pattern is tied to the start or end of the text. So
        // eternit? takes "eternite" but not "éternitéeternite".
        row("anchored", {QStringLiteral("eternit?"), QStringLiteral("ça*")});
        // One text holds the word twice with nothing between, so the second hit has to begin right
        // where the first one ends. With accents kept only its second half matches, and the
        // pattern with two words finds nothing there.
        row("two hits in a row",
            {QStringLiteral("*eternite*"), QStringLiteral("*eternite*eternite*")});
        // Neither ß nor œ breaks up into a base letter and a mark, so strasse does not find
        // "straße" even with accents ignored.
        row("no base letter", {QStringLiteral("*strasse*"), QStringLiteral("*œuvre*")});
        row("query of terms", {QStringLiteral("*eternite*"), QStringLiteral("*grunwald*"),
                               QStringLiteral("*dvorak*")});
    }
    void criteriaAgreeWithTheReference() {
        QFETCH(QStringList, patterns);
        // Each data row runs four times: on the body and on the note, with accents kept and
        // ignored.
        for (const bool inNote : {false, true}) {
            const BookTable table = bookOf(inNote);
            const QString field = inNote ? QStringLiteral("note") : QStringLiteral("body");
            for (const AccentRule rule : {AccentRule::Kept, AccentRule::Ignored}) {
                const QString on =
                    rule == AccentRule::Kept ? QStringLiteral("kept") : QStringLiteral("ignored");
                QStringList terms;
                QList<qint64> anyExpected;
                for (const QString& pattern : patterns) {
                    // Gives for example body LIKE '*eternite*'. The pattern goes between the
                    // quotes as it is, so the patterns in the data must not hold an apostrophe.
                    terms << field + QStringLiteral(" LIKE '") + pattern + QLatin1Char('\'');
                    QList<qint64> expected;
                    for (qsizetype i = 0; i < kTexts.size(); ++i) {
                        const bool match =
                            orlenta::testing::referenceLike(pattern, kTexts[i], rule).value();
                        const Result<LikePattern> compiled = LikePattern::compile(pattern, rule);
                        QVERIFY(compiled);
                        // The matcher is checked text by text before the table is searched, so a
                        // failure further down points at the search and not at the pattern.
                        QVERIFY2(compiled.value().matches(kTexts[i]) == match,
                                 qPrintable(pattern + u' ' + kTexts[i] + u' ' + on));
                        if (match) {
                            expected << i + 1;
                            // A text that several patterns match enters once, as the OR of the
                            // terms gives a row only once.
                            if (!anyExpected.contains(i + 1)) {
                                anyExpected << i + 1;
                            }
                        }
                    }
                    const Result<Criterion> alone = Criterion::parse(terms.back(), rule);
                    QVERIFY(alone);
                    const QString where = terms.back() + u' ' + on;
                    QVERIFY2(idsOf(alone.value().allMatches(table)) == expected, qPrintable(where));
                    // A search without a hit gives row -1, and adding one turns that into 0. One
                    // comparison thus serves both cases, as IDs begin at 1.
                    QCOMPARE(alone.value().firstMatch(table, 0, table.size()) + 1,
                             expected.isEmpty() ? 0 : expected.front());
                    QCOMPARE(alone.value().lastMatch(table, 0, table.size()) + 1,
                             expected.isEmpty() ? 0 : expected.back());
                    // NOT is answered row by row, without the scans.
                    const Result<Criterion> negated =
                        Criterion::parse(QStringLiteral("NOT ") + terms.back(), rule);
                    // The field searched is filled in every row, so the criterion and its NOT must
                    // share out all 14 texts. For *eternite* with accents ignored, texts 1, 2, 3
                    // and 10 match and NOT must give the other 10.
                    QCOMPARE(qsizetype(negated.value().allMatches(table).size()) + expected.size(),
                             kTexts.size());
                }
                // The IDs were gathered pattern by pattern, which for the query of terms gives 1,
                // 2, 3, 10 and then 4, 5, 6, 8. The table is searched in row order, so they are
                // sorted before the comparison.
                std::sort(anyExpected.begin(), anyExpected.end());
                const Result<Criterion> any =
                    Criterion::parse(terms.join(QStringLiteral(" OR ")), rule);
                QVERIFY(any);
                QVERIFY2(idsOf(any.value().allMatches(table)) == anyExpected,
                         qPrintable(terms.join(u' ') + u' ' + on));
            }
        }
    }

    // A note changed after the accent-free column was made is searched as it is now.
    void aChangedNoteIsSearchedAsItIsNow() {
        BookTable table = bookOf(true);
        const Result<Criterion> found =
            Criterion::parse(QStringLiteral("note LIKE '*zoe*'"), AccentRule::Ignored);
        // This search must come before the change: it makes the table prepare what a later search
        // could wrongly reuse.
        QVERIFY(found.value().allMatches(table).empty());
        // The 1 is a row position, so the note that changes is that of ID 2.
        table.setNote(1, QStringLiteral("Zoé"));
        QCOMPARE(idsOf(found.value().allMatches(table)), QList<qint64>{2});
        // The way back is checked as well, since a search that only added new hits would still
        // find the old note.
        table.setNote(1, QStringLiteral("nobody"));
        QVERIFY(found.value().allMatches(table).empty());
    }
};

// The engine code tested here needs no application object.
QTEST_APPLESS_MAIN(AccentsTest)
#include "tst_accents.moc"
