// The folded copy that finds scan: bytes where the fold stays within Latin-1, 16-bit units
// elsewhere. Either form must find exactly what a plain case-insensitive search finds.
#include "engine/criteria/Criteria.h"
#include "engine/criteria/Pattern.h"
#include "engine/table/BookTable.h"
#include "engine/text/CaseFold.h"
#include "engine/text/CompactFold.h"
#include "engine/text/TextArena.h"

#include <QtTest>

using namespace orlenta::engine;

namespace {

// The 59-character sentence is added 85 times, which makes 5,015 characters, so ZÉPHYR starts at
// offset 5,032. A find for it has to get through the long run before it, and ZEPHYR, without the
// accent, must fail.
QString longSection() {
    QString text;
    while (text.size() < 5000) {
        text += QStringLiteral("The lamp by the Door was lit at dusk, and the road ran on. ");
    }
    return text + QStringLiteral("At the very end: ZÉPHYR.");
}

// The reference: both sides folded by Qt, then a plain search.
bool plainlyContains(const QString& text, const QString& needle) {
    return text.toCaseFolded().contains(needle.toCaseFolded());
}

}  // namespace

class TestCompactFold : public QObject {
    Q_OBJECT

  private slots:
    void agreesWithAPlainCaseInsensitiveSearch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QStringList>("needles");
        // The needle "t" is a single character and so has no pair to prefilter by.
        QTest::newRow("ASCII") << QStringLiteral("The Lamp of THE house; the end.") << true
                               << QStringList{"lamp", "LAMP", "the end", "house;", "lamps", "t"};
        // Folding changes case and leaves accents alone, so "facade" must not be found in
        // "façade".
        QTest::newRow("Latin-1") << QStringLiteral("L'ÉTÉ à Zürich, Ñandú et façade.") << true
                                 << QStringList{"été",    "ÉTÉ",    "zürich", "ÑANDÚ",
                                                "facade", "Façade", "à z"};
        // Ÿ lies beyond Latin-1 but folds into it.
        QTest::newRow("folds into Latin-1")
            << QStringLiteral("Ÿes, ŸVES") << true << QStringList{"ÿes", "ÿves", "yes"};
        // A few Greek letters make the whole copy wide, the English words with it, so "plain" must
        // be found among 16-bit units.
        QTest::newRow("Greek") << QStringLiteral("Η ΣΟΦΊΑ και η σοφία, and plain words") << false
                               << QStringList{"σοφία", "ΣΟΦΊΑ", "plain", "και η", "sofia"};
        // U+10400 folds to U+10428. In UTF-16 that is D801 DC00 to D801 DC28, so the case
        // difference lies in the second half of a surrogate pair, and the two halves have to be
        // folded together.
        QTest::newRow("beyond the BMP")
            << QStringLiteral("Deseret \U00010400\U00010401 and more") << false
            << QStringList{QStringLiteral("\U00010428\U00010429"), QStringLiteral("\U00010400"),
                           "deseret", "more", "less"};
        QTest::newRow("long section")
            << longSection() << true
            << QStringList{"zéphyr", "ZEPHYR", "the door", "dusk, and", "lamp by the window"};
        // The first wide character comes after more than 5,000 narrow ones, so the width cannot be
        // settled from the start of the text.
        QTest::newRow("long, wide at the end")
            << longSection() + QStringLiteral(" ΩΜΕΓΑ") << false
            << QStringList{"ωμεγα", "zéphyr", "the door", "absent words"};
    }
    void agreesWithAPlainCaseInsensitiveSearch() {
        QFETCH(QString, text);
        QFETCH(bool, narrow);
        QFETCH(QStringList, needles);

        TextArena arena;
        std::u16string scratch;
        const FoldedText compact = foldCompact(text, arena, scratch);
        const QString wide = foldCase(text);
        QCOMPARE(compact.isNarrow(), narrow);
        QCOMPARE(compact.toString(), wide);

        const BookTable table({{1, 3, std::nullopt, text, std::nullopt}});
        QCOMPARE(table.folded(0, Field::Body).toString(), wide);
        for (const QString& needle : needles) {
            const bool expected = plainlyContains(text, needle);
            // None of the needles contains a wildcard, so between two stars it stands for itself
            // and the answer must equal the plain search.
            const LikePattern pattern =
                LikePattern::compile(QStringLiteral("*") + needle + QStringLiteral("*")).value();
            QVERIFY2(pattern.matchesFolded(compact) == expected, qPrintable(needle));
            QVERIFY2(pattern.matchesFolded(QStringView(wide)) == expected, qPrintable(needle));
            // A pattern of the general kind takes the other path through the matcher.
            const LikePattern general =
                LikePattern::compile(QStringLiteral("*") + needle + QStringLiteral("*[!#]*"))
                    .value();
            // The plain search is no guide here, as the bracket needs one more character after the
            // needle. "ωμεγα" ends its text, so it is contained there and yet this pattern fails;
            // the answer on the wide copy is the reference instead.
            const bool generalExpected = general.matchesFolded(QStringView(wide));
            QVERIFY2(general.matchesFolded(compact) == generalExpected, qPrintable(needle));
            // And through a whole find, with the pair prefilter in front.
            const Criterion criterion = Criterion::parse(ContainsCriterion("body", needle)).value();
            QVERIFY2(criterion.matches(table, 0) == expected, qPrintable(needle));
        }
    }

    // Equality and order compare the folded texts unit by unit, whatever their width.
    void comparesAsTheWideCopyDoes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<bool>("expected");
        QTest::newRow("equal, other case") << "Été"
                                           << "body = 'ÉTÉ'" << true;
        // é is 0xE9 and z is 0x7A. The bytes must be compared as unsigned, or é would be negative
        // and come out below z.
        QTest::newRow("Latin-1 above ASCII") << "été"
                                             << "body > 'z'" << true;
        QTest::newRow("shorter is less") << "ab"
                                         << "body < 'abc'" << true;
        // Here the widths differ: a is 0x61 in one byte and σ is 0x3C3 in 16 bits, so they have to
        // be compared by value.
        QTest::newRow("wide literal") << "abc"
                                      << "body < 'σ'" << true;
        QTest::newRow("not equal") << "abc"
                                   << "body = 'abd'" << false;
    }
    void comparesAsTheWideCopyDoes() {
        QFETCH(QString, text);
        QFETCH(QString, criterion);
        QFETCH(bool, expected);
        const BookTable table({{1, 3, std::nullopt, text, std::nullopt}});
        // The texts above are narrow without exception, so the row with σ really sets a narrow
        // copy against a wide literal.
        QVERIFY(table.folded(0, Field::Body).isNarrow());
        QCOMPARE(Criterion::parse(criterion).value().matches(table, 0), expected);
    }

    // A changed note is folded again, in the width its new text needs.
    void aChangedNoteIsFoldedAgain() {
        BookTable table({{1, 3, std::nullopt, QStringLiteral("x"), QStringLiteral("Plain")}});
        QVERIFY(table.folded(0, Field::Note).isNarrow());
        table.setNote(0, QStringLiteral("ΣΟΦΊΑ"));
        QVERIFY(!table.folded(0, Field::Note).isNarrow());
        QCOMPARE(table.folded(0, Field::Note).toString(), QStringLiteral("σοφία"));
        QVERIFY(Criterion::parse(QStringLiteral("note LIKE '*Σοφία*'")).value().matches(table, 0));
        // A note set back to NULL must lose its fold too, or finds would go on matching the old
        // σοφία.
        table.setNote(0, std::nullopt);
        QVERIFY(table.folded(0, Field::Note).isEmpty());
    }

    // A one-character text shares one kept fold instead of an entry of its own; one whose
    // fold lies beyond Latin-1 is folded as any other.
    void oneCharacterTextsTakeNoEntry() {
        TextArena arena;
        std::u16string scratch;
        const FoldedText capital = foldCompact(u"I", arena, scratch);
        QCOMPARE(capital.toString(), QStringLiteral("i"));
        // The calls in this test share one arena and scratch, and capital is still compared after
        // later ones, so a later fold must not disturb it.
        QCOMPARE(foldCompact(u"I", arena, scratch).narrow(), capital.narrow());
        QCOMPARE(foldCompact(u"\u00C9", arena, scratch).toString(), QStringLiteral("\u00E9"));
        // U+00B5 is itself within Latin-1, but its fold U+03BC is not, so being one narrow
        // character is not enough for the shared fold.
        QCOMPARE(foldCompact(u"\u00B5", arena, scratch).toString(), QStringLiteral("\u03BC"));
        QCOMPARE(foldCompact(u"\u03A3", arena, scratch).toString(), QStringLiteral("\u03C3"));
        const FoldedText pair = foldCompact(u"Ix", arena, scratch);
        QVERIFY(pair.narrow() != capital.narrow());
        QCOMPARE(pair.toString(), QStringLiteral("ix"));
    }
};

QTEST_APPLESS_MAIN(TestCompactFold)
#include "tst_compactfold.moc"
