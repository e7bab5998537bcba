// Moving by page number with the scroll bar, its floating indicator, and by division.
#include "AppHarness.h"

#include "core/DivisionHeadings.h"
#include "core/FlagScope.h"
#include "platform/TwipGeometry.h"
#include "reader/DivisionHeadings.h"
#include "reader/GoToFrame.h"
#include "reader/MoveFrame.h"
#include "reader/PageComposer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;

namespace {

// The fixture bodies all contain "Body", so this query selects the whole book. What the tests then
// see differs because a query is active, not because sections are gone.
const QString kQuerySource = QStringLiteral("SELECT * FROM tblMain WHERE body LIKE '*Body*'");

// One section per entry, IDs from 1, with the division title where one is given.
std::vector<FixtureRow> sections(const std::vector<std::pair<qint64, const char*>>& pageAndRoman) {
    // A null title becomes nullopt, a section without a label. The order of the list decides the
    // IDs, which the tests use to say where a move lands.
    std::vector<FixtureRow> rows;
    qint64 id = 1;
    for (const auto& [page, roman] : pageAndRoman) {
        rows.push_back({id, page, roman ? std::optional(QString::fromUtf8(roman)) : std::nullopt,
                        QStringLiteral("Body %1.").arg(id), std::nullopt});
        ++id;
    }
    return rows;
}

// The gaps matter to the scroll bar tests: page 59 has two sections, 4 and 5; nothing lies between
// 59 and 100, where section 6 is; and section 7 on page 150 is the last.
std::vector<FixtureRow> pagedBook() {
    return sections({{3, nullptr},
                     {4, nullptr},
                     {56, nullptr},
                     {59, nullptr},
                     {59, nullptr},
                     {100, nullptr},
                     {150, nullptr}});
}

QScrollBar* scrollBar(AppHarness& app) {
    return app.window().famMove->hsbMain;
}

// Takes the thumb, carries it to the value and lets it go, through the slider itself.
void dragThumbTo(QScrollBar* bar, int value) {
    // With the slider down, a new position is reported as a move of the thumb, and letting go
    // emits the release. The program's handlers get the signals of a mouse drag without any pixel
    // positions being needed.
    bar->setSliderDown(true);
    bar->setSliderPosition(value);
    bar->setSliderDown(false);
}

// Asks the style where an arrow, the trough or the thumb is, since that differs between styles.
// The option is filled by hand because the bar's own way of filling it is protected; range,
// position and page step must be right, as the thumb's place and size come from them.
QRect partRect(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Puts the program in the state that a reader's query leaves: flag set, source changed, selection
// refreshed. The tests rely on standing on section 1 afterwards.
void setUpQuery(AppHarness& app) {
    app.core->InQuery = true;
    app.window().data().setRecordSource(kQuerySource);
    QVERIFY(app.window().data().refresh());
}

// Opens the list and clicks the entry, as the reader does.
void chooseDivision(QComboBox* combo, int index) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The popup may take a moment to appear, and a click before that would reach nothing; the wait
    // at the end likewise lets it close.
    QTRY_VERIFY(view->isVisible());
    const QModelIndex item = view->model()->index(index, 0);
    // A row outside the visible part has a rectangle outside the viewport, so it is scrolled into
    // view before its centre is taken.
    view->scrollTo(item);
    const QPoint at = view->visualRect(item).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!view->isVisible());
}

}  // namespace

class NavigationTest : public QObject {
    Q_OBJECT
  private slots:
    void divisionHeadingsAreTheElevenTitles() {
        const std::array<QString, 12>& headings = reader::DivisionHeadings();
        QCOMPARE(headings[1], QStringLiteral("THE OPENING OF THE WAY"));
        QCOMPARE(headings[11], QStringLiteral("THE CLOSING PRAYERS"));
        // Titles are at 1 to 11 of the twelve slots; slot 0 isn't looked at.
        for (size_t i = 1; i <= 11; ++i) {
            QVERIFY(!headings[i].contains(QLatin1Char('\'')));
            QCOMPARE(headings[i], headings[i].toUpper());
        }
    }

    void loadingSearchesNothing() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(pagedBook()));
        QScrollBar* bar = scrollBar(app);
        // The bar starts on the page of the first section, not on 0. Setting it there must not
        // start a search.
        QCOMPARE(bar->value(), 3);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 5);
        QVERIFY(app.scripted.messages.shown.isEmpty());
        QVERIFY(!app.core->SeekingPage);
        QVERIFY(app.window().cmdLocate->isHidden());
        QCOMPARE(app.currentId(), 1);
        // Exactly one composition: neither filling the division list nor setting the bar may
        // compose the page a second time.
        QCOMPARE(app.window().composer().compositionCount(), 1);
    }

    void scrollBarFindsTheFirstSectionFromThePage_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("landsOn");  // 0: the page stays as it was
        QTest::newRow("a page with sections") << 100 << 6;
        // The search goes forward from the page asked for: 57 passes over 56 and takes the first
        // of the two sections on 59, ID 4.
        QTest::newRow("57, sections only on 56 and 59") << 57 << 4;
        // From 90, page 100 is ten pages on and still within reach; from 89, in the next row, it
        // is eleven and the search gives up.
        QTest::newRow("the tenth page further") << 90 << 6;
        QTest::newRow("nothing within ten pages") << 89 << 0;
        QTest::newRow("206, nothing on or after it") << 206 << 0;
    }
    void scrollBarFindsTheFirstSectionFromThePage() {
        QFETCH(int, value);
        QFETCH(int, landsOn);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(pagedBook()));
        // Text, caption and count are taken before the drag, so that a search without a result can
        // be shown to leave them untouched.
        const QString page = app.pageText();
        const QString caption = app.caption();
        const int composed = app.window().composer().compositionCount();

        dragThumbTo(scrollBar(app), value);

        QVERIFY(app.scripted.messages.shown.isEmpty());
        QVERIFY(!app.core->SeekingPage);
        // The pointer's depth has to be back at 0 whether or not a section was found.
        QCOMPARE(app.scripted.pointer.depth, 0);
        // The bar keeps the value it was given, even when the section found is on another page:
        // asked for 57, it stays on 57 while page 59 is shown.
        QCOMPARE(scrollBar(app)->value(), value);
        QVERIFY(app.window().cmdLocate->isHidden());
        if (landsOn == 0) {
            QCOMPARE(app.currentId(), 1);
            QCOMPARE(app.pageText(), page);
            QCOMPARE(app.caption(), caption);
            QCOMPARE(app.window().composer().compositionCount(), composed);
        } else {
            QCOMPARE(app.currentId(), landsOn);
            QCOMPARE(app.pageText(), QStringLiteral("Body %1.\r\n\r\n").arg(landsOn));
        }
    }

    void arrowAndTroughStepThePages() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(testing::simpleRows(30)));  // pages 3 to 32, one section each
        QScrollBar* bar = scrollBar(app);

        // One page on, from 3 to 4. The book has one section per page from 3, so the section is
        // always the page less 2, here 2.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          partRect(bar, QStyle::SC_ScrollBarAddLine).center());
        QCOMPARE(bar->value(), 4);
        QCOMPARE(app.currentId(), 2);

        // The trough moves by the page step of 5: from 4 to 9, section 7.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          partRect(bar, QStyle::SC_ScrollBarAddPage).center());
        QCOMPARE(bar->value(), 9);
        QCOMPARE(app.currentId(), 7);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void heldArrowInAQueryRefusesOnce() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(pagedBook()));
        setUpQuery(app);
        QScrollBar* bar = scrollBar(app);
        const int before = bar->value();
        // While the box is up the button is still held, as a real message box would leave it.
        app.scripted.messages.whileShown = [](const testing::ShownMessage&) { QTest::qWait(400); };
        QTest::mousePress(bar, Qt::LeftButton, {},
                          partRect(bar, QStyle::SC_ScrollBarAddLine).center());
        app.scripted.messages.whileShown = nullptr;
        // Time for a late repeat once the message is gone, with the button still held.
        QTest::qWait(200);
        QTest::mouseRelease(bar, Qt::LeftButton, {},
                            partRect(bar, QStyle::SC_ScrollBarAddLine).center());
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        // The first step of the bar stands although the search was refused; only the reader's
        // place is unchanged.
        QCOMPARE(bar->value(), before + 1);
        QCOMPARE(app.currentId(), 1);
    }

    void scrollBarRefusesWhileAQueryIsActive() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(pagedBook()));
        setUpQuery(app);
        const int composed = app.window().composer().compositionCount();

        dragThumbTo(scrollBar(app), 100);

        QCOMPARE(app.scripted.messages.texts(),
                 QStringList{"Please press the UnQuery button to return all the paragraphs back "
                             "before using this tool."});
        QCOMPARE(app.scripted.messages.shown.first().icon, platform::MessageIcon::Information);
        QCOMPARE(app.currentId(), 1);
        // No new composition either: the refusal comes before the page is touched.
        QCOMPARE(app.window().composer().compositionCount(), composed);
        QVERIFY(!app.core->SeekingPage);
        QVERIFY(app.window().cmdLocate->isHidden());
    }

    void indicatorFollowsTheThumb_data() {
        QTest::addColumn<int>("value");
        QTest::newRow("far right") << 206;
        QTest::newRow("middle") << 100;
        // The bar is on 3 already, so setting that position reports no move. The indicator has to
        // appear from the press alone.
        QTest::newRow("taken where it stands") << 3;
    }
    void indicatorFollowsTheThumb() {
        QFETCH(int, value);
        AppHarness app;
        QVERIFY(app.startWith(pagedBook()));
        app::frmMain& w = app.window();
        QScrollBar* bar = scrollBar(app);

        bar->setSliderDown(true);
        bar->setSliderPosition(value);

        QVERIFY(w.cmdLocate->isVisible());
        QCOMPARE(w.cmdLocate->text(), QStringLiteral("Page %1").arg(value));
        const platform::TwipRect frame = platform::twipRect(w.famMove);
        const platform::TwipRect locate = platform::twipRect(w.cmdLocate);
        QCOMPARE(locate.width, 1380.0);
        QCOMPARE(locate.height, 330.0);
        // The offset grows with the page: 1380 * 1.15 = 1587 twips at 206, about 770 at 100 and 23
        // at 3. It is measured from the frame, so it holds wherever the frame stands.
        QCOMPARE(locate.left, frame.left + 1380 * 1.15 * value / 206);
        // 735 - 330 + 20 puts the top 425 twips below the frame's top, whatever the page.
        QCOMPARE(locate.top, frame.top + 735 - 330 + 20);
        QCOMPARE(app.currentId(), 1);  // no search while the thumb is held

        bar->setSliderDown(false);
        QVERIFY(w.cmdLocate->isHidden());
    }

    void mouseDragShowsPagesAndSearchesOnRelease() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(sections({{3, nullptr}, {150, nullptr}, {206, nullptr}})));
        app::frmMain& w = app.window();
        QScrollBar* bar = scrollBar(app);
        const int composed = w.composer().compositionCount();

        const QPoint grip = partRect(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        // The pointer goes 40 pixels past the right end, and the thumb stops at the maximum, 206.
        // That gives an exact page without working out which pixel stands for it.
        QTest::mouseMove(bar, QPoint(bar->width() + 40, grip.y()));
        QVERIFY(w.cmdLocate->isVisible());
        QCOMPARE(w.cmdLocate->text(), QStringLiteral("Page 206"));
        QCOMPARE(platform::twipRect(w.cmdLocate).left,
                 platform::twipRect(w.famMove).left + 1.15 * 1380);
        QCOMPARE(w.composer().compositionCount(), composed);

        // Let go at the same point outside the bar, so the release adds no movement and the search
        // is for 206, section 3.
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() + 40, grip.y()));
        QVERIFY(w.cmdLocate->isHidden());
        QCOMPARE(bar->value(), 206);
        QCOMPARE(app.currentId(), 3);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void divisionListJumpsToTheDivision_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("landsOn");
        QTest::addColumn<QString>("message");
        // Entries count from 0, as kDivisionTitles does, so 2 is the third title, carried by
        // section 5.
        QTest::newRow("third division") << 2 << 5 << QString();
        QTest::newRow("second division") << 1 << 3 << QString();
        // The book has only the first three titles. Entry 9 is in the list but not in the book, so
        // the reader stays on section 2 and gets the ordinary message of a failed find.
        QTest::newRow("no section carries it")
            << 9 << 2 << QStringLiteral("No more text found with your attributes.");
    }
    void divisionListJumpsToTheDivision() {
        QFETCH(int, entry);
        QFETCH(int, landsOn);
        QFETCH(QString, message);
        using core::kDivisionTitles;
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(sections({{3, kDivisionTitles[0]},
                                        {4, nullptr},
                                        {10, kDivisionTitles[1]},
                                        {11, nullptr},
                                        {20, kDivisionTitles[2]},
                                        {21, nullptr}})));
        app.records().moveNext();  // stand somewhere other than a division's start
        QCOMPARE(app.currentId(), 2);

        chooseDivision(app.window().famGoTo->cmbGoto, entry);

        QCOMPARE(app.currentId(), landsOn);
        QCOMPARE(app.pageText(), QStringLiteral("Body %1.\r\n\r\n").arg(landsOn));
        QCOMPARE(app.scripted.messages.texts(),
                 message.isEmpty() ? QStringList() : QStringList{message});
        if (message.isEmpty()) {
            // The section reached carries the title that was chosen, so the caption must show the
            // same entry of the list.
            QVERIFY(app.caption().startsWith(QStringLiteral("Orlenta - Section: ") +
                                             QString::fromUtf8(kDivisionTitles[size_t(entry)])));
        }
    }

    void divisionListRefusesWhileAQueryIsActive() {
        AppHarness app;
        // Section 2 does carry the title at index 4, and the query selects it, so the jump could
        // succeed. It is refused only because a query is active.
        QVERIFY(app.startWith(sections({{3, nullptr}, {20, core::kDivisionTitles[4]}})));
        setUpQuery(app);
        const int composed = app.window().composer().compositionCount();
        QComboBox* list = app.window().famGoTo->cmbGoto;

        chooseDivision(list, 4);

        QCOMPARE(app.scripted.messages.texts(),
                 QStringList{
                     "You can't use this tool in a query. Press the UnQuery button if need be."});
        QCOMPARE(app.scripted.messages.shown.first().icon, platform::MessageIcon::Exclamation);
        // The list keeps showing the entry chosen although the jump didn't happen.
        QCOMPARE(list->currentIndex(), 4);
        QCOMPARE(app.currentId(), 1);
        QCOMPARE(app.window().composer().compositionCount(), composed);
    }

    void divisionListIgnoresTheProgramsOwnSelection() {
        AppHarness app;
        QVERIFY(app.startWith(sections({{3, nullptr}, {20, core::kDivisionTitles[2]}})));
        {
            // The click is the same as a reader's and its target, section 2, exists. FillingCombo
            // alone makes the program ignore the choice, with neither a move nor a message.
            const core::FlagScope filling(app.core->FillingCombo);
            chooseDivision(app.window().famGoTo->cmbGoto, 2);
        }
        QCOMPARE(app.currentId(), 1);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }
};

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
