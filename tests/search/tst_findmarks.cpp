// The marks over the page: every occurrence of the find box's text by the find's own rules,
// the find position in orange, a query's terms, and colours that show on any background.
#include "AppHarness.h"
#include "QueryFixture.h"

#include "platform/TextBox.h"
#include "reader/ReadingFrame.h"
#include "search/FindFrame.h"
#include "search/MarkColours.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;

namespace {

// Start and length count characters of the page text, where a line break is CR LF, so they can go
// straight into page().text().mid().
struct Mark {
    int start;
    int length;
    QColor background;
};

// Two sections a page; line breaks inside a body, so that positions past them count CR LF.
std::vector<FixtureRow> markBook() {
    // The first two bodies form the opening page and hold five lamps in mixed case: beside commas
    // and full stops, inside a longer word and before a line break. The later bodies leave one
    // lamp, in section 4, for the find that goes to the last match.
    const QStringList bodies = {"The lamp, the LAMP and\r\nlamplight; a lamp.",
                                "\u00c9T\u00c9 and \u00e9t\u00e9\r\n\r\nan \u00c9t\u00e9 lamp",
                                "Nothing here.",
                                "A lamp once more.",
                                "Still nothing.",
                                "Nor here."};
    std::vector<FixtureRow> rows;
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        // Identifiers run from 1 to 6 and page numbers from 3 to 8, one page to a section.
        rows.push_back({i + 1, 3 + i, std::nullopt, bodies[i], std::nullopt});
    }
    return rows;
}

// Drives the find box and reads the marks back from the editor. It keeps only a reference to the
// harness, so the harness must be declared first and outlive it.
struct Marks {
    AppHarness& app;

    platform::TextBox& page() const { return *app.window().famHidden->txtMain; }
    QLineEdit* box() const { return app.window().famTextToLookFor->txtFind; }
    void type(const QString& text, bool wholeWord = false) const {
        // Button 0 is the whole word rule and button 1 any part. The rule is clicked before the
        // text is set, so the text arrives with its rule already chosen.
        QTest::mouseClick(app.window().famTextToLookFor->optFind[wholeWord ? 0 : 1],
                          Qt::LeftButton);
        box()->setText(text);
    }
    void first() const {
        QTest::mouseClick(app.window().famTextToLookFor->cmdFind[search::FindButton::First],
                          Qt::LeftButton);
    }
    // The marks once the events that call for them are over, in the page's own positions.
    std::vector<Mark> read() const {
        QCoreApplication::processEvents();
        std::vector<Mark> marks;
        for (const QTextEdit::ExtraSelection& mark : page().editor()->extraSelections()) {
            // Both ends are converted, rather than the start alone with the editor's length added,
            // because a line break is one position in the editor and two in the page. A mark
            // running over a break would otherwise come out too short.
            const int start = page().fromEditor(mark.cursor.selectionStart());
            const int end = page().fromEditor(mark.cursor.selectionEnd());
            marks.push_back({start, end - start, mark.format.background().color()});
        }
        // The tests pick marks by index, so they are put in page order here and do not depend on
        // the order in which the editor was given them.
        std::sort(marks.begin(), marks.end(),
                  [](const Mark& a, const Mark& b) { return a.start < b.start; });
        return marks;
    }
    QStringList texts() const {
        QStringList all;
        for (const Mark& mark : read()) {
            all << page().text().mid(mark.start, mark.length);
        }
        return all;
    }
};

// The usual pair: yellow for an occurrence, orange for the find position. Backgrounds close to
// yellow or orange get other colours, which marksShowOnTheBackground checks.
const QColor kYellow(255, 255, 0);
const QColor kOrange(255, 165, 0);

}  // namespace

class FindMarksTest : public QObject {
    Q_OBJECT
  private slots:
    void everyOccurrenceByTheFindsRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("any part, case folded")
            << "lamp" << false << QStringList{"lamp", "LAMP", "lamp", "lamp", "lamp"};
        // Of the five lamps only LAMP has a blank on both sides. The others touch a comma, a full
        // stop, more letters or the line break that ends section 2, and none of these counts as
        // the edge of a word.
        QTest::newRow("whole word") << "lamp" << true << QStringList{"LAMP"};
        // The blanks around the typed word are dropped, as only the three letters are marked. The
        // capitalised word at the very start of the page has no blank before it and stays
        // unmarked.
        QTest::newRow("whole word, blanks typed") << "  the " << true << QStringList{"the"};
        QTest::newRow("accented capitals")
            << "\u00e9t\u00e9" << false
            << QStringList{"\u00c9T\u00c9", "\u00e9t\u00e9", "\u00c9t\u00e9"};
        // The first match follows a line break and the second stands before one, so the third,
        // between two blanks, is the one left.
        QTest::newRow("accented capitals, whole word")
            << "\u00c9T\u00c9" << true << QStringList{"\u00c9t\u00e9"};
        // Read as a pattern, the brackets would match every lamp on the page; the empty list shows
        // that they are compared as plain characters.
        QTest::newRow("pattern characters are text") << "l[a]mp" << false << QStringList{};
        // The page is full of blanks, yet a search text of nothing but blanks marks none of them.
        QTest::newRow("blanks only") << "   " << false << QStringList{};
    }
    void everyOccurrenceByTheFindsRules() {
        QFETCH(QString, typed);
        QFETCH(bool, wholeWord);
        QFETCH(QStringList, marked);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=2\n");
        QVERIFY(app.startWith(markBook()));
        Marks marks{app};
        marks.type(typed, wholeWord);
        QCOMPARE(marks.texts(), marked);
        for (const Mark& mark : marks.read()) {
            QCOMPARE(mark.background, kYellow);  // nothing found yet: no find position
        }
        QCOMPARE(marks.page().selLength(), 0);  // marks are never the selection
    }

    void theFindPositionIsOrangeAfterEnter() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=2\n");
        QVERIFY(app.startWith(markBook()));
        Marks marks{app};
        marks.type(QStringLiteral("lamp"));
        marks.first();
        // Four characters, three letters and a blank, stand before the first lamp.
        QCOMPARE(marks.page().selStart(), 4);
        std::vector<Mark> shown = marks.read();
        QCOMPARE(shown.size(), size_t(5));
        QCOMPARE(shown[0].background, kOrange);
        QCOMPARE(shown[1].background, kYellow);

        QTest::keyClick(marks.box(), Qt::Key_Return);  // the next one, shown only by its mark
        // Enter moves the find position without selecting anything: the start of the selection
        // goes to 14, where LAMP begins, and its length is 0. The orange mark is then the only
        // visible sign of the position.
        QCOMPARE(marks.page().selLength(), 0);
        shown = marks.read();
        QCOMPARE(shown[0].background, kYellow);
        QCOMPARE(shown[1].background, kOrange);
        QCOMPARE(shown[1].start, marks.page().selStart());
        // Past the line break, where the page's positions and the editor's differ.
        QCOMPARE(marks.page().text().mid(shown[2].start, 9), QStringLiteral("lamplight"));
        // The page's text and what is copied stay the book's own.
        QCOMPARE(app.pageText(), marks.page().text());
        // A mark made by putting an object into the document would leave this character in the
        // text.
        QVERIFY(!marks.page().text().contains(QChar::ObjectReplacementCharacter));
    }

    void marksFollowThePagesAndGoWithTheText() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=2\n");
        QVERIFY(app.startWith(markBook()));
        Marks marks{app};
        marks.type(QStringLiteral("lamp"));
        QTest::mouseClick(app.window().famTextToLookFor->cmdFind[search::FindButton::Last],
                          Qt::LeftButton);
        // The last lamp is in section 4, so the find has to turn the page, and the marks must be
        // those of the new page.
        QCOMPARE(app.currentId(), qint64(4));
        const std::vector<Mark> shown = marks.read();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].background, kOrange);  // the find selected it
        QCOMPARE(marks.page().selStart(), shown[0].start);

        // Emptying the box takes away the orange mark too, although the find had selected that
        // text.
        marks.box()->clear();
        QVERIFY(marks.read().empty());
    }

    void aQuerysTermsAreMarkedWhileItIsOn() {
        AppHarness app;
        QVERIFY(testing::queries::startOnLampBook(app));
        Marks marks{app};
        search::frmQuery* query = testing::queries::clickQuery(app);
        QVERIFY(query);
        query->txtQuery[0]->setText(QStringLiteral("LAMP"));
        // This term is in section 3 but not in section 6, so the first page shows whether the
        // marks cover both terms or just the first.
        query->txtQuery[1]->setText(QStringLiteral("section 3"));
        query->cboAndOr[0]->setCurrentIndex(1);  // OR
        QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);
        QVERIFY(app.core->InQuery);
        // Sections 3 and 6 of the selection: both terms in the first, the first in both.
        QCOMPARE(marks.texts(), (QStringList{"lamp", "section 3", "lamp"}));

        // Terms changed in the dialog but not run are not the selection's.
        query = testing::queries::clickQuery(app);
        QVERIFY(query);
        query->txtQuery[1]->setText(QStringLiteral("section 6"));
        QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Cancel], Qt::LeftButton);
        app.records().moveNext();
        QCOMPARE(app.currentId(), qint64(6));
        // Sections 6 and 9 are on the page now. Had the cancelled term been taken over, "section
        // 6" would be marked between the two lamps.
        QCOMPARE(marks.texts(), (QStringList{"lamp", "lamp"}));

        QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::UnQuery],
                          Qt::LeftButton);
        QVERIFY(!app.core->InQuery);
        QCOMPARE(marks.texts(), QStringList{});  // the book's first page has no lamp
        // The first term stays in the find box after the query ends, so the empty list above comes
        // from a page without lamps and not from an empty box.
        QCOMPARE(marks.box()->text(), QStringLiteral("LAMP"));
    }

    void marksShowOnTheBackground_data() {
        QTest::addColumn<QByteArray>("colours");
        QTest::addColumn<bool>("yellowMarks");
        QTest::newRow("default colours") << QByteArray() << true;
        QTest::newRow("white") << QByteArray("BackColor=16777215\n") << true;
        // Colours are stored with red in the lowest byte: 65535 is 0x00FFFF, full red and green.
        // In the same way 55295 gives 255, 215, 0 and 42495 gives 255, 165, 0, the very orange of
        // the find position.
        QTest::newRow("yellow") << QByteArray("BackColor=65535\n") << false;
        QTest::newRow("gold") << QByteArray("BackColor=55295\n") << false;
        QTest::newRow("orange") << QByteArray("BackColor=42495\n") << false;
    }
    void marksShowOnTheBackground() {
        QFETCH(QByteArray, colours);
        QFETCH(bool, yellowMarks);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=2\nForeColor=0\n" + colours);
        QVERIFY(app.startWith(markBook()));
        Marks marks{app};
        marks.type(QStringLiteral("lamp"));
        marks.first();
        const std::vector<Mark> shown = marks.read();
        QCOMPARE(shown.size(), size_t(5));
        const QColor background = marks.page().editor()->palette().color(QPalette::Base);
        QCOMPARE(shown[1].background == kYellow, yellowMarks);
        // The two colours change as a pair: on a yellow background the orange gives way as well,
        // and on an orange one the yellow does.
        QCOMPARE(shown[0].background == kOrange, yellowMarks);
        QVERIFY(shown[0].background != shown[1].background);
        // The ratio is asked of the replacement colours alone. Yellow stays on white, where its
        // contrast is barely above 1, so the same demand there would fail.
        if (!yellowMarks) {
            QVERIFY2(search::ContrastRatio(shown[1].background, background) > 3,
                     qPrintable(shown[1].background.name()));
            QVERIFY(search::ContrastRatio(shown[0].background, background) > 3);
        }
    }
};

QTEST_MAIN(FindMarksTest)
#include "tst_findmarks.moc"
