/*
 * Checks case folding and LIKE-style pattern matching, from compiling the pattern text to the
 * match result. Fixed rows pin the folding, matching and error rules one by one, then two groups
 * of large inputs put a time limit on matching, and random patterns are compared with a separate
 * reference matcher. A pattern goes through LikePattern::compile, whose Result must be ok before
 * its value is used. That value is then asked about raw text or about text that foldCase has
 * already folded, and both must give the same answer.
 */
#include "ReferenceLike.h"
#include "engine/criteria/Pattern.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

using namespace orlenta::engine;

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without that ending, which then runs once per row, so the two must be
// renamed together and QFETCH must use the column names and types declared there.
class TestPattern : public QObject {
    Q_OBJECT

  private slots:
    void foldCaseFoldsLettersOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii") << "Hello, World 42!"
                               << "hello, world 42!";
        QTest::newRow("latin-1 capitals") << "ÀÉÎÕÜÇØÞ"
                                          << "àéîõüçøþ";
        // The times sign, U+00D7, lies among the Latin-1 capitals, and the division sign, U+00F7,
        // lies 0x20 above it, the same distance as from À to à. Folding by that offset alone would
        // turn one sign into the other.
        QTest::newRow("times sign is no letter") << "×÷"
                                                 << "×÷";
        // A character can leave Latin-1 when folded: U+00B5 becomes U+03BC, so a folded Latin-1
        // text may need wider characters than the original.
        QTest::newRow("micro sign folds to mu") << "µ"
                                                << "μ";
        // Full Unicode folding would give "strasse", seven characters for six. Here ß stays as it
        // is, which keeps the length.
        QTest::newRow("sharp s keeps its length") << "Straße"
                                                  << "straße";
        // Capital sigma and both small forms fold to the same σ, so a word matches whichever form
        // its last letter has.
        QTest::newRow("greek with final sigma") << "ΣΟΦΟΣ ς"
                                                << "σοφοσ σ";
        QTest::newRow("cyrillic") << "МИР"
                                  << "мир";
        // The letter takes two UTF-16 units before and after folding, so both strings are three
        // units long with the x.
        QTest::newRow("surrogate pair")
            << QString::fromUcs4(U"\U00010400x") << QString::fromUcs4(U"\U00010428x");
        // A high surrogate with no partner passes through unchanged and must not swallow the A
        // after it, which still folds.
        QTest::newRow("lone surrogate")
            << QString(QChar(0xD801)) + "A" << QString(QChar(0xD801)) + "a";
        QTest::newRow("empty") << ""
                               << "";
    }
    void foldCaseFoldsLettersOnly() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString folded = foldCase(text);
        QCOMPARE(folded, expected);
        // Sizes count UTF-16 units. Equal sizes are a rule of their own here, checked for each row
        // beside the text itself.
        QCOMPARE(folded.size(), text.size());
    }

    void matches_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("literal whole text") << "abc"
                                            << "abc" << true;
        // With no star at either end, the pattern has to cover the whole text; "contains" needs a
        // star on both sides.
        QTest::newRow("literal is not a substring match") << "abc"
                                                          << "xabcx" << false;
        QTest::newRow("letters without case") << "aBc"
                                              << "AbC" << true;
        QTest::newRow("accent in other case") << "*été*"
                                              << "L'ÉTÉ est là" << true;
        QTest::newRow("accent differs from plain") << "*ete*"
                                                   << "été" << false;
        QTest::newRow("star any run") << "a*c"
                                      << "abbbc" << true;
        QTest::newRow("star empty run") << "a*c"
                                        << "ac" << true;
        QTest::newRow("star alone on empty") << "*"
                                             << "" << true;
        QTest::newRow("contains") << "*it's*"
                                  << "Then It's done" << true;
        QTest::newRow("contains absent") << "*its*"
                                         << "it's" << false;
        QTest::newRow("contains at very end") << "*done*"
                                              << "all done" << true;
        QTest::newRow("prefix") << "the*"
                                << "The end" << true;
        QTest::newRow("prefix fails") << "the*"
                                      << "at the end" << false;
        QTest::newRow("suffix") << "*end"
                                << "the END" << true;
        // The head "ab" and the tail "ba" each need their own characters, so the shortest match
        // has four. In "aba" both ends fit when looked at singly, but they would share the b.
        QTest::newRow("head and tail must not overlap") << "ab*ba"
                                                        << "aba" << false;
        QTest::newRow("head and tail touching") << "ab*ba"
                                                << "abba" << true;
        QTest::newRow("segments in order") << "*a*b*c*"
                                           << "xaybzc" << true;
        QTest::newRow("segments out of order") << "*c*b*a*"
                                               << "xaybzc" << false;
        QTest::newRow("question one char") << "a?c"
                                           << "abc" << true;
        QTest::newRow("question needs a char") << "a?c"
                                               << "ac" << false;
        QTest::newRow("hash digit") << "p#"
                                    << "p7" << true;
        QTest::newRow("hash not letter") << "p#"
                                         << "px" << false;
        QTest::newRow("hash inside contains") << "*page ##*"
                                              << "on page 57 we" << true;
        QTest::newRow("set") << "[abc]x"
                             << "Bx" << true;
        QTest::newRow("set miss") << "[abc]x"
                                  << "dx" << false;
        QTest::newRow("range") << "[a-f]1"
                               << "e1" << true;
        QTest::newRow("range other case") << "[A-F]1"
                                          << "e1" << true;
        QTest::newRow("range miss") << "[a-f]1"
                                    << "g1" << false;
        QTest::newRow("negated set") << "[!abc]"
                                     << "d" << true;
        // Negation works on folded letters as well: A counts as a, which is in the set, so it is
        // refused.
        QTest::newRow("negated set miss") << "[!abc]"
                                          << "A" << false;
        QTest::newRow("negated range") << "[!0-9]"
                                       << "5" << false;
        QTest::newRow("literal star") << "a[*]b"
                                      << "a*b" << true;
        QTest::newRow("literal star is not a wildcard") << "a[*]b"
                                                        << "axb" << false;
        QTest::newRow("literal question") << "*[?]"
                                          << "why?" << true;
        QTest::newRow("literal question not wildcard") << "*[?]"
                                                       << "why!" << false;
        QTest::newRow("literal hash") << "[#]1"
                                      << "#1" << true;
        QTest::newRow("literal hash not digit") << "[#]1"
                                                << "21" << false;
        // The first bracket opens a set, the second is its member, and the next closing bracket
        // ends it. What remains, "x]", is literal, so the pattern matches "[x]".
        QTest::newRow("literal open bracket") << "[[]x]"
                                              << "[x]" << true;
        QTest::newRow("closing bracket alone is literal") << "a]"
                                                          << "a]" << true;
        QTest::newRow("bang outside brackets is literal") << "!a"
                                                          << "!a" << true;
        // A hyphen makes a range when it stands between two characters. First or last in the set
        // it is an ordinary member.
        QTest::newRow("hyphen first in set") << "[-a]"
                                             << "-" << true;
        QTest::newRow("hyphen last in set") << "[a-]"
                                            << "-" << true;
        // Empty brackets take up no character at all, so "a[]b" behaves like "ab". They do not
        // make the match fail.
        QTest::newRow("empty brackets match nothing") << "a[]b"
                                                      << "ab" << true;
        QTest::newRow("empty text, literal") << "a"
                                             << "" << false;
        QTest::newRow("empty text, empty pattern") << ""
                                                   << "" << true;
        QTest::newRow("empty pattern, some text") << ""
                                                  << "a" << false;
        QTest::newRow("wildcards in middle segment") << "*b?d*"
                                                     << "abcde" << true;
        // The search has to go on after a failed attempt: the first b is followed by x, which is
        // no digit, and the later "b1d" fits.
        QTest::newRow("wildcards in middle segment late") << "*b#d*"
                                                          << "abxd b1d" << true;
        // The middle segment "b?d" takes "bcd" up to the end of the text, leaving no d for the
        // tail. A segment may not reach into the characters the tail needs.
        QTest::newRow("wildcard segment bounded by tail") << "*b?d*d"
                                                          << "abcd" << false;
        QTest::newRow("line break inside text") << "*one*two*"
                                                << "one\r\ntwo" << true;
    }
    void matches() {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        const Result<LikePattern> compiled = LikePattern::compile(pattern);
        // The value is read further down, so a pattern that failed to compile has to stop the row
        // here, with its message.
        QVERIFY2(compiled.ok(), qPrintable(compiled.message()));
        QCOMPARE(compiled.value().matches(text), expected);
        QCOMPARE(compiled.value().matchesFolded(foldCase(text)), expected);
    }

    void errors_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        // Positions in the messages count from 1: the bracket in "ab[cd" has index 2 and is
        // reported as character 3.
        QTest::newRow("unclosed")
            << "ab[cd"
            << "Invalid pattern string: the bracket opened at character 3 is never closed.";
        QTest::newRow("unclosed negated")
            << "*[!"
            << "Invalid pattern string: the bracket opened at character 2 is never closed.";
        QTest::newRow("lone bracket")
            << "["
            << "Invalid pattern string: the bracket opened at character 1 is never closed.";
        // The position is that of the range's first character, not of the bracket: in "x[z-a]" the
        // z is character 3 and the bracket character 2.
        QTest::newRow("reversed range")
            << "x[z-a]"
            << "Invalid pattern string: the range z-a at character 3 runs backwards.";
    }
    void errors() {
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        const Result<LikePattern> compiled = LikePattern::compile(pattern);
        QVERIFY(!compiled.ok());
        QCOMPARE(compiled.message(), message);
    }

    // Each star could take up any run of the text, so trying all the ways to share out 200,000
    // letters would never finish in time. The first text has no b and must fail, the second ends
    // in one and must match, both within the same two seconds.
    void manyStarsStayLinear() {
        const Result<LikePattern> compiled = LikePattern::compile(u"*a*a*a*a*a*a*a*a*a*a*b");
        QVERIFY(compiled.ok());
        const QString text(200000, u'a');
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!compiled.value().matches(text));
        QVERIFY(compiled.value().matches(text + u'b'));
        QVERIFY2(timer.elapsed() < 2000, "backtracking blew up");
    }

    // Long runs of single-character wildcards between stars: the case that was text x
    // pattern. A generous guard against that, not a benchmark (bench_pattern times it).
    void wildcardRunsStayNearLinear_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        const QString as(200000, u'a');
        // The run is 2,000 characters long. Trying it afresh at each place in 200,000 letters
        // could cost some 400 million steps.
        const QString run = QStringLiteral("?a").repeated(1000);
        QTest::newRow("? run, no match") << u'*' + run + QStringLiteral("b*") << as << false;
        QTest::newRow("? run, match at the end")
            << u'*' + run + QStringLiteral("b*") << as + QStringLiteral("b") << true;
        // This run mixes sets and digits and already fits at the start of the text; the x at the
        // end is left to the last star.
        QTest::newRow("sets and digits") << u'*' + QStringLiteral("[a-c]#").repeated(1000) + u'*'
                                         << QStringLiteral("a1").repeated(100000) + u'x' << true;
        QTest::newRow("accented text")
            << u'*' + QStringLiteral("?é").repeated(1000) + QStringLiteral("b*")
            << QString(200000, u'é') << false;
    }
    void wildcardRunsStayNearLinear() {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        const Result<LikePattern> compiled = LikePattern::compile(pattern);
        QVERIFY(compiled.ok());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(compiled.value().matches(text), expected);
        QVERIFY2(timer.elapsed() < 10000, "matching took text x pattern time");
    }

    // Random patterns and texts from a small alphabet, so that matches are common, against
    // a matcher too plain to be wrong; runs long enough to reach the bit-parallel segments.
    void agreesWithAPlainReferenceMatcher() {
        // The fixed seed gives the same patterns and texts on each run, so a failure can be
        // repeated.
        QRandomGenerator random(20261220);
        const QStringList pieces{"a", "b", "A", "é", "1", "?", "#", "*", "[ab]", "[!a]", "[a-b]"};
        const QStringList letters{"a", "b", "B", "é", "É", "1", "x"};
        int compared = 0;
        for (int round = 0; round < 4000; ++round) {
            QString pattern;
            // Length counts pieces, not characters. Every fourth round draws 0 to 79 and the
            // others 0 to 11, so the long branch below, for more than 30, is reached in those
            // fourth rounds alone.
            const int length = int(random.bounded(round % 4 == 0 ? 80 : 12));
            for (int i = 0; i < length; ++i) {
                // Stars kept rare in the long patterns, so their segments grow long.
                const qsizetype piece = random.bounded(pieces.size());
                // In a long pattern a drawn star stays with a chance of one in eight and otherwise
                // becomes a question mark. The second random number is drawn just in that case, so
                // changing the condition shifts the whole sequence that follows.
                pattern += length > 30 && pieces[piece] == u"*" && random.bounded(8) != 0
                               ? QStringLiteral("?")
                               : pieces[piece];
            }
            QString text;
            const int textLength = int(random.bounded(length > 30 ? 120 : 16));
            for (int i = 0; i < textLength; ++i) {
                text += letters[random.bounded(letters.size())];
            }
            const std::optional<bool> expected = orlenta::testing::referenceLike(pattern, text);
            const Result<LikePattern> compiled = LikePattern::compile(pattern);
            // An empty optional from the reference stands for a pattern it refuses, and compile
            // must refuse the same ones.
            QCOMPARE(compiled.ok(), expected.has_value());
            if (expected) {
                QVERIFY2(compiled.value().matches(text) == *expected,
                         qPrintable(pattern + QStringLiteral(" / ") + text));
                ++compared;
            }
        }
        // Guards against a loop that passes because hardly any pattern reached the comparison.
        QVERIFY(compared > 3000);
    }

    // A copy and a moved pattern must each stand alone. The copy has to work after its source was
    // moved from, and giving the copy a new pattern must not change the moved one.
    void copiesAndMovesKeepThePattern() {
        Result<LikePattern> compiled = LikePattern::compile(u"*x?z*");
        QVERIFY(compiled.ok());
        LikePattern copy = compiled.value();
        LikePattern moved = std::move(compiled.value());
        QVERIFY(copy.matches(u"axyz"));
        QVERIFY(moved.matches(u"axyz"));
        copy = LikePattern::compile(u"q").value();
        QVERIFY(copy.matches(u"Q"));
        QVERIFY(moved.matches(u"xyz"));
    }
};

// The tests need no application object. The moc file is included after the class because Q_OBJECT
// is used in a source file, and the generated code needs the full class definition.
QTEST_APPLESS_MAIN(TestPattern)
#include "tst_pattern.moc"
