// Composing the page: what it holds, its caption, the cut, the find-text selection.
#include "AppHarness.h"

#include "core/FlagScope.h"
#include "reader/DataNavigator.h"
#include "reader/MoveFrame.h"
#include "reader/PageComposer.h"
#include "reader/ReadingFrame.h"
#include "search/FindFrame.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;

namespace {

// IDs run from 1 in list order, whatever the pages, which may repeat. The label goes to section 1
// alone, and each body carries its ID, so a test can tell from the page text which section it
// begins with.
std::vector<FixtureRow> rowsOnPages(const std::vector<qint64>& pages,
                                    std::optional<QString> firstRoman = std::nullopt) {
    std::vector<FixtureRow> rows;
    qint64 id = 1;
    for (qint64 page : pages) {
        rows.push_back({id, page, id == 1 ? firstRoman : std::nullopt,
                        QStringLiteral("Body %1.").arg(id), std::nullopt});
        ++id;
    }
    return rows;
}

}  // namespace

class CompositionTest : public QObject {
    Q_OBJECT
  private slots:
    void captionNamesTheBookPages_data() {
        QTest::addColumn<QList<qint64>>("pages");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("startId");
        QTest::addColumn<QString>("roman");
        QTest::addColumn<QString>("caption");
        // The second number comes from the section after those shown: five sections on page 12
        // fill the screen, and the sixth, on 13, gives pp.12-13. In the next row the sixth is on
        // 12 as well, so a single page is named.
        QTest::newRow("five on 12 then 13")
            << QList<qint64>{12, 12, 12, 12, 12, 13} << 5 << 1 << QString() << "Orlenta  pp.12-13";
        QTest::newRow("five on 12 then 12")
            << QList<qint64>{12, 12, 12, 12, 12, 12} << 5 << 1 << QString() << "Orlenta  p.12";
        QTest::newRow("with a section label")
            << QList<qint64>{12, 12, 12, 12, 12, 13} << 5 << 1 << "THE GARDEN OF PATIENCE"
            << "Orlenta - Section: THE GARDEN OF PATIENCE  pp.12-13";
        QTest::newRow("one per page, next later")
            << QList<qint64>{3, 4, 5} << 1 << 1 << QString() << "Orlenta  pp.3-4";
        // Starting at section 4 of 5, only pages 6 and 7 are left to show, fewer than the four
        // asked for, so the range ends with the last section itself.
        QTest::newRow("second to last, four per page")
            << QList<qint64>{3, 4, 5, 6, 7} << 4 << 4 << QString() << "Orlenta  pp.6-7";
        QTest::newRow("last section alone")
            << QList<qint64>{3, 4, 5} << 4 << 3 << QString() << "Orlenta  p.5";
    }
    void captionNamesTheBookPages() {
        QFETCH(QList<qint64>, pages);
        QFETCH(int, perPage);
        QFETCH(int, startId);
        QFETCH(QString, roman);
        QFETCH(QString, caption);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=" + QByteArray::number(perPage) +
                              "\n");
        // An empty label becomes nullopt, so that row has no label at all and not an empty one.
        QVERIFY(app.startWith(rowsOnPages({pages.begin(), pages.end()},
                                          roman.isEmpty() ? std::nullopt : std::optional(roman))));
        QVERIFY(app.records().findFirst(QStringLiteral("ID = %1").arg(startId)));
        QCOMPARE(app.caption(), caption);
        QCOMPARE(app.currentId(), startId);  // composition returns to the first section shown
    }

    void queryCaptionNamesOnlyTheFirstPage() {
        AppHarness app;
        QVERIFY(app.startWith(rowsOnPages({3, 4, 5, 6})));
        // Only the flag is set; the record source is still the whole book. The missing page range
        // in the caption therefore comes from InQuery alone.
        app.core->InQuery = true;
        app.window().WriteTextToScreen();
        QCOMPARE(app.caption(), QStringLiteral("Orlenta  p.3"));
    }

    void longPagesAreCutWithTheWarning_data() {
        QTest::addColumn<int>("bodyLength");
        QTest::addColumn<bool>("cut");
        // The page adds CR LF CR LF after the one body: 31496 + 4 is exactly the limit.
        QTest::newRow("exactly the limit") << 31496 << false;
        QTest::newRow("one over") << 31497 << true;
        QTest::newRow("forty thousand") << 40000 << true;
    }
    void longPagesAreCutWithTheWarning() {
        QFETCH(int, bodyLength);
        QFETCH(bool, cut);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        // With one paragraph per page the second body stays off the screen, so the text length
        // depends on the first body alone.
        QVERIFY(app.startWith(
            {{1, 3, std::nullopt, QString(bodyLength, QLatin1Char('x')), std::nullopt},
             {2, 4, std::nullopt, QStringLiteral("next"), std::nullopt}}));
        const QString page = app.pageText();
        if (!cut) {
            QCOMPARE(page.size(), 31500);
            QVERIFY(!page.contains(QStringLiteral("WARNING")));
            return;
        }
        // The warning comes on top of the 31500 characters that are kept, so a cut page is longer
        // than the limit by the length of this tail.
        const QString tail =
            QStringLiteral("\r\n\r\n-----------------\r\n") + reader::kTruncationWarning;
        QCOMPARE(page.size(), 31500 + tail.size());
        QVERIFY(page.endsWith(tail));
        // For a body of 31497 the cut falls inside the closing line breaks: the body, CR LF and
        // one more CR remain. For 40000 only the first 31500 letters do.
        QCOMPARE(page.left(31500),
                 (QString(bodyLength, QLatin1Char('x')) + QStringLiteral("\r\n\r\n")).left(31500));
    }

    void findTextIsSelectedOnTheNewPage_data() {
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        // Positions count CR and LF as a character each. In "First", CR LF, "line one" the l is at
        // 7 and the first "ne" at 9.
        QTest::newRow("two letters, inside") << "ne" << 9 << 2;
        QTest::newRow("other case") << "LINE" << 7 << 4;
        // A match at position 0 is left unselected and gives the same 0 and 0 as text that isn't
        // there.
        QTest::newRow("at the very start") << "Fi" << 0 << 0;
        // The letter does occur, at 9, but a single letter is too short to be selected.
        QTest::newRow("one letter") << "n" << 0 << 0;
        QTest::newRow("not on the page") << "zebra" << 0 << 0;
    }
    void findTextIsSelectedOnTheNewPage() {
        QFETCH(QString, find);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(
            {{1, 3, std::nullopt, QStringLiteral("Start."), std::nullopt},
             {2, 3, std::nullopt, QStringLiteral("First\r\nline one"), std::nullopt}}));
        // The text is only put in the box, with no Return pressed. The selection has to come from
        // composing section 2 after moveNext.
        app.window().famTextToLookFor->txtFind->setText(find);
        app.records().moveNext();
        platform::TextBox* text = app.window().famHidden->txtMain;
        QCOMPARE(text->selStart(), selStart);
        QCOMPARE(text->selLength(), selLength);
        if (selLength > 0) {
            QCOMPARE(text->selText().toLower(), find.toLower());
        }
    }

    void navigatorButtonsComposeThePage_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("startId");
        QTest::addColumn<int>("landsOn");
        // Two sections are shown per page, yet Next goes from 1 to 2 and not to 3: the buttons
        // move by one section, not by a screenful.
        QTest::newRow("next") << int(reader::DataNavigator::Next) << 1 << 2;
        QTest::newRow("next at the last stays") << int(reader::DataNavigator::Next) << 4 << 4;
        QTest::newRow("previous") << int(reader::DataNavigator::Previous) << 3 << 2;
        QTest::newRow("previous at the first stays")
            << int(reader::DataNavigator::Previous) << 1 << 1;
        QTest::newRow("first") << int(reader::DataNavigator::First) << 3 << 1;
        QTest::newRow("last") << int(reader::DataNavigator::Last) << 1 << 4;
    }
    void navigatorButtonsComposeThePage() {
        QFETCH(int, button);
        QFETCH(int, startId);
        QFETCH(int, landsOn);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=2\n");
        QVERIFY(app.startWith(rowsOnPages({3, 4, 5, 6})));
        QVERIFY(app.records().findFirst(QStringLiteral("ID = %1").arg(startId)));
        // Read after findFirst, since that composes a page too and would spoil the count.
        const int before = app.window().composer().compositionCount();
        QTest::mouseClick(
            app.window().famMove->datMain->button(reader::DataNavigator::Button(button)),
            Qt::LeftButton);
        QCOMPARE(app.currentId(), landsOn);
        // One composition is expected even where the button can't move, as with Next on section 4.
        QCOMPARE(app.window().composer().compositionCount(), before + 1);
        QVERIFY(app.pageText().startsWith(QStringLiteral("Body %1.").arg(landsOn)));
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void compositionAskedForDuringTheWalkComposesOnce() {
        AppHarness app;
        QVERIFY(app.startWith(rowsOnPages({3, 4, 5, 6, 7})));
        int nested = 0;
        // The program's own handler is kept and called first, so the page is still composed as
        // usual; the wrapper only adds a nested request while WritingPage is set.
        const auto original = app.window().data().onReposition;
        app.window().data().onReposition = [&] {
            original();
            if (app.core->WritingPage) {
                ++nested;
                app.window().WriteTextToScreen();  // must return at once
            }
        };
        const int before = app.window().composer().compositionCount();
        app.records().moveNext();
        // Shows that the nested calls were really made during the walk. Without this the count
        // below could pass with no nested request at all.
        QVERIFY(nested >= 4);
        QCOMPARE(app.window().composer().compositionCount(), before + 1);
        QCOMPARE(app.currentId(), 2);
        QVERIFY(app.pageText().startsWith(QStringLiteral("Body 2.")));
    }

    void emptySelectionBringsBackTheWholeBook() {
        AppHarness app;
        QVERIFY(app.startWith(rowsOnPages({3, 4, 5, 6, 7})));
        // Leaves section 1 first, so that ending on it below proves a return to the start of the
        // book.
        app.records().moveLast();
        app.core->InQuery = true;
        app.window().data().setRecordSource(
            QStringLiteral("SELECT * FROM tblMain WHERE body LIKE \"*nothing here*\""));
        // The refresh reports success although nothing matches: the empty selection is dealt with
        // on the way, by the message and the return to tblMain.
        QVERIFY(app.window().data().refresh());
        QCOMPARE(
            app.scripted.messages.texts(),
            QStringList{
                "There were no paragraphs with the text you chose. Try other text, or less text."});
        QCOMPARE(app.window().data().recordSource(), QStringLiteral("tblMain"));
        QCOMPARE(app.core->InQuery, false);
        QCOMPARE(app.currentId(), 1);
        QCOMPARE(app.caption(), QStringLiteral("Orlenta  pp.3-7"));
    }

    void failedFindIsReportedOnceAndKeepsThePage() {
        AppHarness app;
        QVERIFY(app.startWith(rowsOnPages({3, 4, 5, 6, 7})));
        const QString page = app.pageText();
        const int composed = app.window().composer().compositionCount();
        // A search without a match still returns true; the miss shows only in the message. The
        // fixture's IDs end at 5, so 99 can't be found.
        QVERIFY(app.records().findFirst(QStringLiteral("ID = 99")));
        QCOMPARE(app.scripted.messages.texts(),
                 QStringList{"No more text found with your attributes."});
        QCOMPARE(app.window().composer().compositionCount(), composed + 1);  // at the same place
        QCOMPARE(app.scripted.messages.shown.first().icon, platform::MessageIcon::Information);
        QCOMPARE(app.pageText(), page);
        QCOMPARE(app.currentId(), 1);
    }

    void failedPageSearchIsSilent() {
        AppHarness app;
        QVERIFY(app.startWith(rowsOnPages({3, 4, 5})));
        {
            // A miss like the one in the test above, except that SeekingPage is set. The block
            // ends the FlagScope before the checks, and the outcome is left in PageFound instead
            // of a message.
            const core::FlagScope seeking(app.core->SeekingPage);
            QVERIFY(app.records().findFirst(QStringLiteral("page =99")));
        }
        QVERIFY(app.scripted.messages.shown.isEmpty());
        QCOMPARE(app.core->PageFound, false);
    }
};

QTEST_MAIN(CompositionTest)
#include "tst_composition.moc"
