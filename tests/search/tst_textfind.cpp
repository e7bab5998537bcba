// The find box and its buttons: stepping through a page, moving between sections, the
// whole-word blanks, the no-more and empty-text messages, Enter, bad patterns, queries.
#include "AppHarness.h"

#include "platform/TextBox.h"
#include "reader/PageComposer.h"
#include "reader/ReadingFrame.h"
#include "search/FindFrame.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;

namespace {

const QString kNoMoreText = QStringLiteral("No more text found with your attributes.");
const QString kNoMoreParagraphs =
    QStringLiteral("There were no more paragraphs found containing your search text.");
const QString kEmptyText = QStringLiteral("Please enter some text to first look for.");

using Button = search::FindButton::Item;
using enum search::FindButton::Item;

// Numbers the sections from 1 in the order of the bodies, so an id expected in a test is the
// position of its body in the list.
std::vector<FixtureRow> rowsWithBodies(const QStringList& bodies) {
    std::vector<FixtureRow> rows;
    qint64 id = 1;
    for (const QString& body : bodies) {
        rows.push_back({id, 2 + id, std::nullopt, body, std::nullopt});
        ++id;
    }
    return rows;
}

// Shown two sections a page: occurrences after a line break inside a body and in the
// second section of a page.
std::vector<FixtureRow> lampBook() {
    return rowsWithBodies({"Opening words.", "The lamp and the lamp\r\nand a lamp again.",
                           "Its lamp glows.", "Nothing here.", "Nothing either.",
                           "A lamp once more."});
}

// Sections 6 to 10 have "light" at the body start, before a full stop, before a comma, at the body
// end and between two blanks. A whole-word search can match just the last of these, section 10.
std::vector<FixtureRow> variedBook() {
    return rowsWithBodies({"Opening.", "Lamp oil begins here.", "Then it's time.",
                           "Un bel \u00e9t\u00e9 arrive.", "A quiet word.", "Light shines.",
                           "All is light.", "The light, bright.", "The last light",
                           "The light is here.", "FIN DE L'\u00c9T\u00c9."});
}

// Drives the find box the way a reader would and reads the results from the page. It holds a
// reference, so the harness must outlive it.
struct Finder {
    AppHarness& app;

    QLineEdit* box() const { return app.window().famTextToLookFor->txtFind; }
    platform::TextBox& page() const { return *app.window().famHidden->txtMain; }
    // Replaces the text and then clicks an option button: index 0 is whole word, index 1 any part.
    // The search itself waits for click or Enter.
    void type(const QString& text, bool wholeWord = false) const {
        box()->setText(text);
        QTest::mouseClick(app.window().famTextToLookFor->optFind[wholeWord ? 0 : 1],
                          Qt::LeftButton);
    }
    void click(Button button) const {
        QTest::mouseClick(app.window().famTextToLookFor->cmdFind[button], Qt::LeftButton);
    }
    // A page composed again with the same text looks unchanged, so tests compare this count to
    // show that no composition took place.
    int compositions() const { return app.window().composer().compositionCount(); }
};

}  // namespace

class TextFindTest : public QObject {
    Q_OBJECT
  private slots:
    void nextStepsThroughThePageThenOntoLaterSections() {
        AppHarness app;
        // Written before startWith, so the book opens with two sections a page.
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=2\n");
        QVERIFY(app.startWith(lampBook()));
        Finder find{app};
        // Typed in capitals while the page has small letters: the search disregards case, and the
        // selected text keeps the spelling of the page.
        find.type(QStringLiteral("LAMP"));
        struct Step {
            qint64 id;
            int selStart;
        };
        // 29 lies after the CR LF of section 2, 48 after the blank line between sections.
        const std::vector<Step> steps = {{2, 4}, {2, 17}, {2, 29}, {2, 48}, {3, 4}, {6, 2}};
        // The occurrence in section 3 is met twice. At 48 it is in the second section of the page
        // that starts with section 2, whose id stays current. The next click finds nothing more on
        // that page and moves to section 3, where the same word is at 4. After that sections 4 and
        // 5 have no match, so 6 follows.
        for (const Step& step : steps) {
            find.click(Next);
            QCOMPARE(app.currentId(), step.id);
            QCOMPARE(find.page().selStart(), step.selStart);
            QCOMPARE(find.page().selLength(), 4);
            QCOMPARE(find.page().selText(), QStringLiteral("lamp"));
        }
        QVERIFY(app.scripted.messages.shown.isEmpty());
        QVERIFY(app.pageText().startsWith(QStringLiteral("A lamp once more.")));
    }

    void buttonsLandOnTheSectionAndSelectTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<int>("button");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<QString>("selText");
        QTest::addColumn<QString>("box");
        // QTest checks a streamed value against the type of its column, hence the int casts for
        // the buttons and the LL on the ids. The selection starts at 5, after "Then ".
        QTest::newRow("apostrophe") << "it's" << false << int(Next) << 3LL << 5 << "it's"
                                    << "it's";
        // Case is disregarded for accented letters too. "Un bel " takes up positions 0 to 6, so
        // the word starts at 7.
        QTest::newRow("accented, capitals found in small letters")
            << "\u00c9T\u00c9" << false << int(Next) << 4LL << 7 << "\u00e9t\u00e9"
            << "\u00c9T\u00c9";
        QTest::newRow("accented, small letters found in capitals")
            << "\u00e9t\u00e9" << false << int(Last) << 11LL << 9 << "\u00c9T\u00c9"
            << "\u00e9t\u00e9";
        QTest::newRow("one character is selected") << "q" << false << int(Next) << 5LL << 2 << "q"
                                                   << "q";
        // Section 2 begins with the word. The find still moves there, but a match at position 0
        // leaves the selection empty.
        QTest::newRow("page start is not selected")
            << "lamp" << false << int(Next) << 2LL << 0 << ""
            << "lamp";
        // The trimmed text is also written back to the box, as the last column shows.
        QTest::newRow("blanks around are trimmed")
            << "  quiet " << false << int(First) << 5LL << 2 << "quiet"
            << "quiet";
        QTest::newRow("any part finds the body start")
            << "light" << false << int(Next) << 6LL << 0 << ""
            << "light";
        // Misses the body start, the full stop, the comma and the body end.
        QTest::newRow("whole word between blanks only")
            << "light" << true << int(Next) << 10LL << 3 << " light "
            << " light ";
        // The typed blanks are trimmed before one is put on each side, so two trailing blanks
        // become one.
        QTest::newRow("whole word, blanks typed already")
            << " light  " << true << int(Last) << 10LL << 3 << " light "
            << " light ";
    }
    void buttonsLandOnTheSectionAndSelectTheText() {
        QFETCH(QString, text);
        QFETCH(bool, wholeWord);
        QFETCH(int, button);
        QFETCH(qint64, id);
        QFETCH(int, selStart);
        QFETCH(QString, selText);
        QFETCH(QString, box);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(variedBook()));
        Finder find{app};
        find.type(text, wholeWord);
        find.click(Button(button));
        QCOMPARE(app.currentId(), id);
        QCOMPARE(find.box()->text(), box);
        QCOMPARE(find.page().selStart(), selStart);
        QCOMPARE(find.page().selText(), selText);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    // The first search leaves " light " in the box and the later ones start from that. Without
    // trimming first, the second would look for two blanks on each side and find nothing.
    void wholeWordBlanksNeverAccumulate() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(variedBook()));
        Finder find{app};
        find.type(QStringLiteral("light"), true);
        for (int i = 0; i < 3; ++i) {
            find.click(First);
            QCOMPARE(find.box()->text(), QStringLiteral(" light "));
            QCOMPARE(app.currentId(), 10);
        }
    }

    // The two words share the blank at 11. The first match covers 7 to 11, and the next search
    // starts on its last character, so it can use that blank again. Starting at 12 would miss the
    // second word.
    void equalWholeWordsOneBlankApartAreFoundInTurn() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(rowsWithBodies({"Opening.", "We read the the page.", "End."})));
        Finder find{app};
        find.type(QStringLiteral("the"), true);
        find.click(Next);
        QCOMPARE(app.currentId(), 2);
        QCOMPARE(find.page().selStart(), 7);
        find.click(Next);
        QCOMPARE(app.currentId(), 2);
        QCOMPARE(find.page().selStart(), 11);
        QCOMPARE(find.page().selText(), QStringLiteral(" the "));
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void nextSearchesOnFromTheLastCharacterOfTheSelection() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        // "anan" occurs at 2, 4 and 6. The first selection covers 2 to 5, so the next search
        // starts at 5 and reaches 6.
        QVERIFY(app.startWith(rowsWithBodies({"Opening.", "Xbanananana", "End."})));
        Finder find{app};
        find.type(QStringLiteral("anan"));
        find.click(Next);
        QCOMPARE(find.page().selStart(), 2);
        // The next search starts at the selection's last character, so the overlapping
        // occurrence at 4 is stepped over.
        find.click(Next);
        QCOMPARE(app.currentId(), 2);
        QCOMPARE(find.page().selStart(), 6);
        QCOMPARE(find.page().selText(), QStringLiteral("anan"));
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void previousLandsOnAnEarlierSection() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(variedBook()));
        // Moves the records directly to section 11, which has no "light", so that Previous has
        // sections to go back through.
        app.records().moveLast();
        Finder find{app};
        find.type(QStringLiteral("light"));
        find.click(Previous);
        QCOMPARE(app.currentId(), 10);
        // An any-part search matches the bare word, so it starts at 4, one past the blank where
        // the whole-word match begins.
        QCOMPARE(find.page().selStart(), 4);
        QCOMPARE(find.page().selText(), QStringLiteral("light"));
        find.click(Previous);
        QCOMPARE(app.currentId(), 9);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    // First lands on section 2 and Last on section 4, the two ends of the matches; the second
    // press then has nowhere to go.
    void noFurtherSectionKeepsThePage_data() {
        QTest::addColumn<int>("arriveBy");
        QTest::addColumn<int>("thenPress");
        QTest::addColumn<qint64>("id");
        QTest::newRow("previous on the first match") << int(First) << int(Previous) << 2LL;
        QTest::newRow("next past the last match") << int(Last) << int(Next) << 4LL;
    }
    void noFurtherSectionKeepsThePage() {
        QFETCH(int, arriveBy);
        QFETCH(int, thenPress);
        QFETCH(qint64, id);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(
            rowsWithBodies({"Opening.", "A rose.", "Middle.", "Another rose.", "End."})));
        Finder find{app};
        find.type(QStringLiteral("rose"));
        find.click(Button(arriveBy));
        QCOMPARE(app.currentId(), id);
        // Taken after the first press has landed, so the comparisons below show what the failed
        // press alone did.
        const QString page = app.pageText();
        const QString caption = app.caption();
        find.click(Button(thenPress));
        // A failed search gives both messages, in this order. The list is in parentheses because
        // the macro would otherwise split its arguments at the comma between the braces.
        QCOMPARE(app.scripted.messages.texts(), (QStringList{kNoMoreText, kNoMoreParagraphs}));
        for (const testing::ShownMessage& shown : app.scripted.messages.shown) {
            QCOMPARE(shown.caption, QStringLiteral("Orlenta"));
            QCOMPARE(shown.icon, platform::MessageIcon::Information);
        }
        QCOMPARE(app.currentId(), id);
        QCOMPARE(app.pageText(), page);
        QCOMPARE(app.caption(), caption);
        // The failed search must not leave the record set marked as without a match, since the
        // reader is still on a valid section.
        QCOMPARE(app.records().noMatch(), false);
    }

    void emptyTextIsRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("box");
        QTest::newRow("empty, click") << "" << false << false << "";
        // Three blanks trim to nothing, and whole word then adds one on each side, which leaves
        // two in the box. The text still counts as empty.
        QTest::newRow("blanks, whole word, click") << "   " << true << false << "  ";
        QTest::newRow("empty, Enter") << "" << false << true << "";
        // With any part chosen nothing is added after trimming, so the box ends up empty.
        QTest::newRow("blanks, Enter") << "  " << false << true << "";
    }
    void emptyTextIsRefused() {
        QFETCH(QString, text);
        QFETCH(bool, wholeWord);
        QFETCH(bool, byEnter);
        QFETCH(QString, box);
        AppHarness app;
        QVERIFY(app.startWith(lampBook()));
        Finder find{app};
        find.type(text, wholeWord);
        // The window has to be active for the focus check below to find a widget.
        QVERIFY(testing::activate(&app.window()));
        const QString page = app.pageText();
        // Compared again after the press: the same page text alone would not rule out that the
        // page had been composed a second time.
        const int compositions = find.compositions();
        if (byEnter) {
            QTest::keyClick(find.box(), Qt::Key_Return);
        } else {
            find.click(Next);
        }
        QCOMPARE(app.scripted.messages.texts(), QStringList{kEmptyText});
        QCOMPARE(QApplication::focusWidget(), find.box());  // ready for the text asked for
        QCOMPARE(app.scripted.messages.shown.first().icon, platform::MessageIcon::Information);
        QCOMPARE(app.scripted.messages.shown.first().caption, QStringLiteral("Orlenta"));
        QCOMPARE(find.box()->text(), box);
        QCOMPARE(app.currentId(), 1);
        QCOMPARE(app.pageText(), page);
        QCOMPARE(find.compositions(), compositions);
    }

    void enterPressesNextAndHidesTheSelection_data() {
        QTest::addColumn<int>("key");
        // Qt has separate key codes for the main key and the one on the keypad, so both are tried.
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void enterPressesNextAndHidesTheSelection() {
        QFETCH(int, key);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=2\n");
        QVERIFY(app.startWith(lampBook()));
        Finder find{app};
        // Typed key by key rather than through Finder::type, so the option buttons stay as the
        // window sets them at the start.
        QTest::keyClicks(find.box(), QStringLiteral("lamp"));
        QTest::keyClick(find.box(), Qt::Key(key));
        // Enter moves to the same place as a first click on Next, section 2 at 4, but leaves a
        // selection of length 0.
        QCOMPARE(app.currentId(), 2);
        QCOMPARE(find.page().selStart(), 4);
        QCOMPARE(find.page().selLength(), 0);
        // The hidden occurrence is still the find position.
        QTest::keyClick(find.box(), Qt::Key(key));
        QCOMPARE(find.page().selStart(), 17);
        QCOMPARE(find.page().selLength(), 0);
        // The button continues from the hidden position at 17 and, unlike Enter, shows its
        // selection, four characters at 29.
        find.click(Next);
        QCOMPARE(find.page().selStart(), 29);
        QCOMPARE(find.page().selLength(), 4);
        // Any key in the box hides the selection and keeps the position.
        QTest::keyClick(find.box(), Qt::Key_End);
        QCOMPARE(find.page().selStart(), 29);
        QCOMPARE(find.page().selLength(), 0);
        QCOMPARE(find.box()->text(), QStringLiteral("lamp"));
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void patternTheMatcherCannotTakeIsReported_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("message");  // positions in the text as the reader typed it
        const QString unclosed = QStringLiteral(
            "Invalid pattern string: the bracket opened at character %1 is never "
            "closed.");
        const QString backwards =
            QStringLiteral("Invalid pattern string: the range %1 at character %2 runs backwards.");
        QTest::newRow("unclosed bracket, next") << "[lamp" << false << int(Next) << unclosed.arg(1);
        // The text searched for has a blank in front, which would put the bracket at character 2.
        // The message has to give 1, its place in what was typed.
        QTest::newRow("unclosed bracket, whole word")
            << "[" << true << int(Next) << unclosed.arg(1);
        // A range that breaks off also counts as an unclosed bracket, reported at the bracket,
        // character 2, and not at the range.
        QTest::newRow("unclosed range") << "l[a-" << false << int(First) << unclosed.arg(2);
        // A reversed range is reported at its first letter, here the z after the bracket.
        // Positions count from 1.
        QTest::newRow("reversed range, first")
            << "[z-a]" << false << int(First) << backwards.arg(QStringLiteral("z-a")).arg(2);
        // The p is character 3 of the typed text; the added blank would make it 4.
        QTest::newRow("reversed range, last, whole word")
            << "l[p-a]mp" << true << int(Last) << backwards.arg(QStringLiteral("p-a")).arg(3);
    }
    void patternTheMatcherCannotTakeIsReported() {
        QFETCH(QString, text);
        QFETCH(bool, wholeWord);
        QFETCH(int, button);
        QFETCH(QString, message);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(lampBook()));
        // Starting from section 3 makes an unwanted move visible: First or Last would otherwise
        // have left the position at one end of the book or its matches.
        QVERIFY(app.records().findFirst(QStringLiteral("ID = 3")));
        Finder find{app};
        find.type(text, wholeWord);
        QVERIFY(testing::activate(&app.window()));
        const QString page = app.pageText();
        const int compositions = find.compositions();
        find.click(Button(button));
        QCOMPARE(app.scripted.messages.texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget(), find.box());  // where the text is mended
        // A bad pattern is shown with the exclamation icon, while empty text and a search without
        // result use the information icon.
        QCOMPARE(app.scripted.messages.shown.first().icon, platform::MessageIcon::Exclamation);
        QCOMPARE(app.scripted.messages.shown.first().caption, QStringLiteral("Orlenta"));
        QCOMPARE(app.currentId(), 3);
        QCOMPARE(app.pageText(), page);
        QCOMPARE(find.compositions(), compositions);
    }

    // Sections 1, 3 and 5 mention the river and sections 2 to 6 a lamp, so within the query the
    // finds can land on just 3 and 5.
    void queryLimitsTheFinds() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(
            rowsWithBodies({"Opening by the river.", "A lamp.", "A lamp by the river.",
                            "Another lamp.", "A lamp by the river again.", "Last lamp."})));
        // The query is set up by hand, flag and record source together, without going through the
        // dialog. The statement has the form BuildQuerySql gives for the single term "river".
        app.core->InQuery = true;
        app.window().data().setRecordSource(
            QStringLiteral("SELECT * FROM tblMain WHERE body LIKE \"*river*\""));
        QVERIFY(app.window().data().refresh());
        // After the refresh the position is on the first record of the query.
        QCOMPARE(app.currentId(), 1);
        Finder find{app};
        find.type(QStringLiteral("lamp"));
        find.click(Next);
        QCOMPARE(app.currentId(), 3);
        find.click(Next);
        QCOMPARE(app.currentId(), 5);
        // First goes to 3, not to section 2, which has a lamp but no river.
        find.click(First);
        QCOMPARE(app.currentId(), 3);
        find.click(Last);
        QCOMPARE(app.currentId(), 5);
        QVERIFY(app.scripted.messages.shown.isEmpty());
        // Section 6 has a lamp too but lies outside the query, so the search ends at 5 with the
        // usual two messages.
        find.click(Next);
        QCOMPARE(app.scripted.messages.texts(), (QStringList{kNoMoreText, kNoMoreParagraphs}));
        QCOMPARE(app.currentId(), 5);
        // Running out of matches does not end the query.
        QVERIFY(app.core->InQuery);
    }
};

QTEST_MAIN(TextFindTest)
#include "tst_textfind.moc"
