// The headers index: what it lists, where it starts, choosing a line, closing, staying in
// front, and the book coming back whole when the walk fails.
#include "AppHarness.h"

#include "reader/DataNavigator.h"
#include "reader/GoToFrame.h"
#include "reader/MoveFrame.h"
#include "reader/PageComposer.h"
#include "search/QueryFrame.h"
#include "search/frmHeaders.h"
#include "search/frmQuery.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace orlenta;
using search::frmHeaders;
using testing::activate;
using testing::AppHarness;
using testing::FixtureRow;
using testing::openWindow;

namespace {

// Gives null when no index is open after the click, which noIndexOpensBesideTheQueryDialog relies
// on; the other tests check the pointer before using it.
frmHeaders* clickHeaders(AppHarness& app) {
    QTest::mouseClick(app.window().famGoTo->cmdGoTo, Qt::LeftButton);
    return openWindow<frmHeaders>();
}

// Thirty sections, two per page; every third one (3, 6, ... 30) mentions a lamp.
std::vector<FixtureRow> lampRows() {
    std::vector<FixtureRow> rows;
    for (int i = 1; i <= 30; ++i) {
        const QString body = i % 3 == 0 ? QStringLiteral("The lamp of section %1.").arg(i)
                                        : QStringLiteral("Section %1 in the dark.").arg(i);
        // Whole-number division puts two sections on each page number: 1 and 2 on page 3, 3 and 4
        // on page 4, and so on.
        rows.push_back({i, 3 + (i - 1) / 2, std::nullopt, body, std::nullopt});
    }
    return rows;
}

// A failed QVERIFY in here ends this helper but not the test that called it, so callers check
// InQuery themselves before they go on.
void runQuery(AppHarness& app, const QString& term) {
    QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::Query], Qt::LeftButton);
    search::frmQuery* query = openWindow<search::frmQuery>();
    QVERIFY(query);
    query->txtQuery[0]->setText(term);
    QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);
    QVERIFY(!openWindow<search::frmQuery>());
}

// What the reader shows at one moment. The count of compositions is part of it because a page
// composed again with the same text would otherwise pass as untouched.
struct ReaderView {
    qint64 id;
    QString page;
    QString caption;
    int compositions;
};

ReaderView viewOf(AppHarness& app) {
    return {app.currentId(), app.pageText(), app.caption(),
            app.window().composer().compositionCount()};
}

// Compares the reader with an earlier snapshot. Take the snapshot before the action under test,
// and call this last or nearly so, as a mismatch returns from here and not from the test.
void verifyUnchanged(AppHarness& app, const ReaderView& before) {
    const ReaderView now = viewOf(app);
    QCOMPARE(now.id, before.id);
    QCOMPARE(now.page, before.page);
    QCOMPARE(now.caption, before.caption);
    QCOMPARE(now.compositions, before.compositions);
}

}  // namespace

class HeadersTest : public QObject {
    Q_OBJECT
  private slots:
    void lineShowsPageAndStartOfBody_data() {
        QTest::addColumn<QVariant>("page");
        QTest::addColumn<QVariant>("body");
        QTest::addColumn<QString>("line");
        // The three dots follow every body, cut or not, so a body ending in a full stop shows
        // four. One blank leads the line and two stand before the body.
        QTest::newRow("short body") << QVariant(12) << QVariant("Short.") << " Page: 12  Short....";
        QTest::newRow("outer blanks go")
            << QVariant(4) << QVariant("   In the garden.  ") << " Page: 4  In the garden....";
        // Seventy characters is the longest body kept whole.
        QTest::newRow("exactly seventy") << QVariant(5) << QVariant(QString(70, QLatin1Char('a')))
                                         << " Page: 5  " + QString(70, QLatin1Char('a')) + "...";
        // The body has 71 characters: the b is the seventieth and stays, the c is dropped.
        QTest::newRow("cut after seventy")
            << QVariant(5) << QVariant(QString(69, QLatin1Char('a')) + "bc")
            << " Page: 5  " + QString(69, QLatin1Char('a')) + "b...";
        // Counting the two leading blanks towards the seventy would leave 68 letters; the expected
        // line has all 70, so trimming comes first.
        QTest::newRow("cut counted after trimming")
            << QVariant(6) << QVariant("  " + QString(70, QLatin1Char('z')) + "tail")
            << " Page: 6  " + QString(70, QLatin1Char('z')) + "...";
        QTest::newRow("null body") << QVariant(7) << QVariant() << " Page: 7  ...";
        // CR and LF turn into one blank each, which is why two blanks stand between the halves.
        QTest::newRow("line breaks as blanks")
            << QVariant(8) << QVariant("O gentle window,\r\nO honest evening")
            << " Page: 8  O gentle window,  O honest evening...";
    }
    void lineShowsPageAndStartOfBody() {
        QFETCH(QVariant, page);
        QFETCH(QVariant, body);
        QFETCH(QString, line);
        QCOMPARE(search::HeaderLine(page, body), line);
    }

    void fromTheFirstPageListsFiveHundred_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Headers button") << false;
        QTest::newRow("View menu") << true;
    }
    void fromTheFirstPageListsFiveHundred() {
        QFETCH(bool, fromMenu);
        AppHarness app;
        // Twenty sections more than the index takes, so that the limit of 500 ends the walk and
        // not the end of the book.
        QVERIFY(app.startWith(testing::simpleRows(520)));
        const ReaderView before = viewOf(app);
        frmHeaders* headers = nullptr;
        if (fromMenu) {
            app.window().mnuView[app::ViewMenu::HeadersIndex]->trigger();
            headers = openWindow<frmHeaders>();
        } else {
            headers = clickHeaders(app);
        }
        QVERIFY(headers);
        QCOMPARE(headers->lstAll->count(), 500);
        QCOMPARE(headers->windowTitle(),
                 QStringLiteral("All headers from current page onward (500 displayed)"));
        QCOMPARE(headers->lstAll->item(0)->text(), QStringLiteral(" Page: 3  Section 1...."));
        // Section 1 is on page 3 and each section has its own page, so section 500 is on page 502.
        QCOMPARE(headers->lstAll->item(499)->text(), QStringLiteral(" Page: 502  Section 500...."));
        // HeaderIDs runs parallel to the list: the entry at a row's index is the identifier of the
        // section on that row.
        QCOMPARE(headers->HeaderIDs[499], qint32(500));
        QCOMPARE(headers->lstAll->currentRow(), 0);
        QVERIFY(headers->lstAll->item(0)->isSelected());
        // Filling the index walks through 500 records, yet the reader must be back at its record
        // without composing a page.
        verifyUnchanged(app, before);
        // The two flags and the pointer depth are shared with the rest of the program, so a walk
        // has to leave them as they were at rest.
        QVERIFY(!app.core->WritingPage);
        QVERIFY(!app.core->FillingCombo);
        QCOMPARE(app.scripted.pointer.depth, 0);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void fromTheLastPageListsToTheEnd() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=3\n");
        QVERIFY(app.startWith(testing::simpleRows(10)));
        // Moves to section 8, so the page holds 8, 9 and 10. The list starts there and runs out of
        // book after three lines, far below its limit.
        QVERIFY(app.records().findFirst(QStringLiteral("ID = 8")));
        const ReaderView before = viewOf(app);
        frmHeaders* headers = clickHeaders(app);
        QVERIFY(headers);
        QCOMPARE(headers->lstAll->count(), 3);
        QCOMPARE(headers->lstAll->item(0)->text(), QStringLiteral(" Page: 10  Section 8...."));
        QCOMPARE(headers->lstAll->item(2)->text(), QStringLiteral(" Page: 12  Section 10...."));
        QCOMPARE(headers->windowTitle(),
                 QStringLiteral("All headers from current page onward (3 displayed)"));
        verifyUnchanged(app, before);
    }

    void duringAQueryStartsAtTheSelectionsFirst() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=2\n");
        QVERIFY(app.startWith(lampRows()));
        runQuery(app, QStringLiteral("lamp"));
        QVERIFY(app.core->InQuery);
        auto* navigator = app.window().famMove->datMain;
        // Each click moves one section within the selection and not one page: from 3 to 6, then to
        // 9.
        QTest::mouseClick(navigator->button(reader::DataNavigator::Next), Qt::LeftButton);
        QTest::mouseClick(navigator->button(reader::DataNavigator::Next), Qt::LeftButton);
        QCOMPARE(app.currentId(), 9);
        const ReaderView before = viewOf(app);

        frmHeaders* headers = clickHeaders(app);
        QVERIFY(headers);
        QCOMPARE(headers->windowTitle(),
                 QStringLiteral("Headers from your 'Query' (10 displayed)"));
        QCOMPARE(headers->lstAll->count(), 10);
        // The reader is at section 9, but the list begins with section 3, the first of the
        // selection. Starting at the current record, as outside a query, would give 8 lines
        // instead of 10.
        QCOMPARE(headers->lstAll->item(0)->text(),
                 QStringLiteral(" Page: 4  The lamp of section 3...."));
        QCOMPARE(headers->HeaderIDs[0], qint32(3));
        QCOMPARE(headers->HeaderIDs[9], qint32(30));
        // The walk went back to the start of the selection, so this also shows that section 9 was
        // made current again.
        verifyUnchanged(app, before);
        QVERIFY(app.core->InQuery);
    }

    void closingWithoutChoosingLeavesTheReader_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "closebox";
    }
    void closingWithoutChoosingLeavesTheReader() {
        QFETCH(QString, how);
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(20)));
        // Leaves the first section, so that a reader thrown back to the start of the book would be
        // noticed.
        QVERIFY(app.records().findFirst(QStringLiteral("ID = 5")));
        const ReaderView before = viewOf(app);
        frmHeaders* headers = clickHeaders(app);
        QVERIFY(headers);
        // Becomes null when the window is destroyed. The plain pointer dangles from then on and
        // must not be used after the wait below.
        QPointer<frmHeaders> alive(headers);
        if (how == QLatin1String("button")) {
            QTest::mouseClick(headers->cmdAll, Qt::LeftButton);
        } else if (how == QLatin1String("escape")) {
            QTest::keyClick(headers->lstAll, Qt::Key_Escape);
        } else {
            headers->close();
        }
        // Closing has to delete the window, not merely hide it. The deletion may need a turn of
        // the event loop, hence the wait.
        QTRY_VERIFY(!alive);
        verifyUnchanged(app, before);
    }

    void choosingALineJumpsOnceAndCloses_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("line");
        QTest::newRow("double-click") << "double-click" << 3;
        QTest::newRow("Enter") << "enter" << 2;
        QTest::newRow("keypad Enter") << "keypad" << 4;
        QTest::newRow("Go to this text") << "button" << 1;
    }
    void choosingALineJumpsOnceAndCloses() {
        QFETCH(QString, how);
        QFETCH(int, line);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=2\n");
        QVERIFY(app.startWith(testing::simpleRows(12)));
        frmHeaders* headers = clickHeaders(app);
        QVERIFY(headers);
        QPointer<frmHeaders> alive(headers);
        // Counted once the index is open, so that the difference at the end belongs to the jump
        // alone.
        const int composedBefore = app.window().composer().compositionCount();
        QListWidget* list = headers->lstAll;
        if (how == QLatin1String("double-click")) {
            // The window must be on screen before the click, as the click goes to its native
            // handle and needs the rows laid out.
            QVERIFY(QTest::qWaitForWindowExposed(headers));
            // Through the window, so that the double-click is made of two real clicks.
            const QPoint at =
                list->viewport()->mapTo(headers, list->visualItemRect(list->item(line)).center());
            QTest::mouseDClick(headers->windowHandle(), Qt::LeftButton, {}, at);
        } else {
            list->setCurrentRow(line);
            if (how == QLatin1String("enter")) {
                QTest::keyClick(list, Qt::Key_Return);
            } else if (how == QLatin1String("keypad")) {
                // The keypad's key has a code of its own, Key_Enter, apart from the Key_Return of
                // the main keyboard; handling just one would leave the other dead.
                QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
            } else {
                QTest::mouseClick(headers->cmdOk, Qt::LeftButton);
            }
        }
        QTRY_VERIFY(!alive);
        // Rows count from 0 and identifiers from 1, and the list starts at section 1: row 3 leads
        // to section 4.
        QCOMPARE(app.currentId(), line + 1);
        // Exactly one composition: none would leave the old page on screen, and two would mean
        // that moving the record and closing the index each composed it.
        QCOMPARE(app.window().composer().compositionCount(), composedBefore + 1);
        QVERIFY(app.pageText().startsWith(QStringLiteral("Section %1.").arg(line + 1)));
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void nothingSelectedChoosesNothing() {
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(5)));
        frmHeaders* headers = clickHeaders(app);
        QVERIFY(headers);
        const ReaderView before = viewOf(app);
        // This leaves the current row in place, so a button that went by the current row instead
        // of the selection would still jump.
        headers->lstAll->clearSelection();
        QTest::mouseClick(headers->cmdOk, Qt::LeftButton);
        // With nothing chosen the index stays open and the user can still pick a line.
        QVERIFY(headers->isVisible());
        verifyUnchanged(app, before);
    }

    void keepsItselfInFrontWithABeep() {
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(5)));
        app.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.window()));
        frmHeaders* headers = clickHeaders(app);
        QVERIFY(headers);
        headers->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(headers));
        // Opening and activating the index must not beep, so the single beep below belongs to the
        // switch to the main window.
        QCOMPARE(app.scripted.beeper.beeps, 0);

        app.window().activateWindow();
        QTRY_COMPARE(app.scripted.beeper.beeps, 1);
        // Activation changes arrive as events, so both the beep and the return to the front are
        // waited for.
        QTRY_COMPARE(QApplication::activeWindow(), headers);
        QVERIFY(headers->isVisible());
    }

    void noIndexOpensBesideTheQueryDialog() {
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(5)));
        QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::Query],
                          Qt::LeftButton);
        auto* query = openWindow<search::frmQuery>();
        QVERIFY(query);
        query->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(query));

        // The query dialog lets the main window come to the front; it is the click on the headers
        // button that brings the dialog back.
        QVERIFY(activate(&app.window()));
        QVERIFY(!clickHeaders(app));
        QTRY_COMPARE(QApplication::activeWindow(), query);
        // Unlike the index, which beeps when it takes the front back, the query dialog returns
        // silently.
        QCOMPARE(app.scripted.beeper.beeps, 0);
        QVERIFY(query->isVisible());
    }

    void aSecondOpeningBringsTheSameWindowBack() {
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(5)));
        frmHeaders* headers = clickHeaders(app);
        QVERIFY(headers);
        const int composed = app.window().composer().compositionCount();
        app.window().mnuView[app::ViewMenu::HeadersIndex]->trigger();
        // The same pointer means that the open window was reused and no second one was built.
        QCOMPARE(openWindow<frmHeaders>(), headers);
        QCOMPARE(app.window().composer().compositionCount(), composed);
    }

    // Identifiers past 16 bits once emptied the list; they are listed and jumped to.
    void listsAndJumpsToSectionsPastSixteenBits() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        std::vector<FixtureRow> rows = testing::simpleRows(6);
        // 40000 is past the signed 16-bit limit of 32767, and 70000 is past the unsigned one of
        // 65535 too.
        rows[3].id = 40000;
        rows[4].id = 40001;
        rows[5].id = 70000;
        QVERIFY(app.startWith(rows));

        frmHeaders* headers = clickHeaders(app);
        QVERIFY(headers);
        QPointer<frmHeaders> alive(headers);
        QCOMPARE(headers->lstAll->count(), 6);
        QCOMPARE(headers->HeaderIDs[3], qint32(40000));
        QCOMPARE(headers->HeaderIDs[5], qint32(70000));
        headers->lstAll->setCurrentRow(5);
        QTest::mouseClick(headers->cmdOk, Qt::LeftButton);
        QTRY_VERIFY(!alive);
        QCOMPARE(app.currentId(), 70000);
        // Only the identifiers were changed, so the sixth row still has the body of section 6; the
        // jump went by identifier and not by row number.
        QVERIFY(app.pageText().startsWith(QStringLiteral("Section 6.")));
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void aFailedWalkBringsTheWholeBookBack_data() {
        QTest::addColumn<QString>("fault");
        // The lines listed before the walk broke off. Identifiers 1, 2 and 3 fit and stay in the
        // list when the fourth fails; with no current record nothing is listed.
        QTest::addColumn<int>("lines");
        // 5,000,000,000 does not fit the list's 32-bit identifiers.
        QTest::newRow("identifier beyond 32 bits, in a query") << "identifier" << 3;
        QTest::newRow("standing before the first section") << "before first" << 0;
    }
    void aFailedWalkBringsTheWholeBookBack() {
        QFETCH(QString, fault);
        QFETCH(int, lines);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        std::vector<FixtureRow> rows = testing::simpleRows(6);
        // The largest signed 32-bit value is 2,147,483,647, so these three cannot be held in
        // HeaderIDs.
        rows[3].id = 5'000'000'000;
        rows[4].id = 5'000'000'001;
        rows[5].id = 5'000'000'002;
        QVERIFY(app.startWith(rows));
        if (fault == QLatin1String("identifier")) {
            // All six bodies contain this word, so the selection reaches the oversized identifiers
            // and the failure happens while a query is on.
            runQuery(app, QStringLiteral("Section"));
            QVERIFY(app.core->InQuery);
            // Stands on section 2, so that ending on section 1 below is a real move and not the
            // place where the reader already was.
            QTest::mouseClick(app.window().famMove->datMain->button(reader::DataNavigator::Next),
                              Qt::LeftButton);
        } else {
            // One step back from the first section leaves the records before their start, where
            // there is no current record.
            app.records().movePrevious();
            QVERIFY(app.records().bof());
        }
        // Drops whatever the preparation may have shown, so that the check at the end covers the
        // failed walk alone.
        app.scripted.messages.clear();
        const int composed = app.window().composer().compositionCount();

        frmHeaders* headers = clickHeaders(app);
        QVERIFY(headers);
        QCOMPARE(headers->lstAll->count(), lines);
        // A failed walk leaves the title without a count, and no line is selected.
        QCOMPARE(headers->windowTitle(), QStringLiteral("All Headers"));
        QVERIFY(headers->lstAll->selectedItems().isEmpty());
        // The failure ends the query: the records come from the whole table again, all six of
        // them, with the first one current.
        QVERIFY(!app.core->InQuery);
        QVERIFY(!app.core->WritingPage);
        QVERIFY(!app.core->FillingCombo);
        QCOMPARE(app.window().data().recordSource(), QStringLiteral("tblMain"));
        QCOMPARE(app.records().recordCount(), 6);
        QCOMPARE(app.currentId(), 1);
        QCOMPARE(app.pageText(), QStringLiteral("Section 1.\r\n\r\n"));
        QCOMPARE(app.caption(), QStringLiteral("Orlenta  pp.3-4"));
        // Here a composition is expected, as the reader really moves, but going back to the whole
        // book must compose the page just once.
        QCOMPARE(app.window().composer().compositionCount(), composed + 1);
        QCOMPARE(app.scripted.pointer.depth, 0);
        // The failure is handled without a message box; the title and the short list are what show
        // it.
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }
};

QTEST_MAIN(HeadersTest)
#include "tst_headers.moc"
