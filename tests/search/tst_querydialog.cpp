// The query dialog itself: the check box that opens the index instead, the index closed
// before the next query, Cancel and Escape remembering the terms, Clear Form, reloading when
// another window of the program becomes active, and term boxes selecting their text.
#include "QueryFixture.h"
#include "SearchFixture.h"

#include "reader/GoToFrame.h"
#include "search/FindFrame.h"
#include "search/QueryCommands.h"
#include "search/frmHeaders.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

using namespace orlenta;
using namespace orlenta::testing::queries;
using testing::activate;
using testing::AppHarness;
using testing::openWindow;

// Tests that need the main window, its messages or the index run on an AppHarness and open the
// dialog with clickQuery. The two that look at the dialog alone use a SearchFixture, where
// QueryTerms can be filled before showQuery loads the boxes. Windows that are expected to close
// are held in a QPointer, which turns null when the window is deleted and so can be polled without
// touching a dead object.
class QueryDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void theCheckBoxOpensTheIndexInstead() {
        AppHarness app;
        QVERIFY(startOnLampBook(app));
        frmQuery* query = clickQuery(app);
        QVERIFY(query);
        QVERIFY(activate(query));
        query->txtQuery[0]->setText(QStringLiteral("lamp"));
        QTest::mouseClick(query->chkHeader, Qt::LeftButton);
        QVERIFY(query->chkHeader->isChecked());
        QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);

        // With the box checked no result message appears; the count is given in the title of the
        // index.
        QVERIFY(app.scripted.messages.shown.isEmpty());
        auto* headers = openWindow<search::frmHeaders>();
        QVERIFY(headers);
        QCOMPARE(headers->windowTitle(),
                 QStringLiteral("Headers from your 'Query' (12 displayed)"));
        // The entries count from 0, so entry 11 is the last of the twelve: section 36, the twelfth
        // with the lamp in it.
        QCOMPARE(headers->HeaderIDs[11], qint16(36));
        QTest::qWait(100);  // the dialog does not come back over the index it opened
        QVERIFY(!openWindow<frmQuery>());
        QVERIFY(headers->isVisible());
        QCOMPARE(app.currentId(), 3);
        QVERIFY(app.core->InQuery);
        QCOMPARE(app.scripted.beeper.beeps, 0);
    }

    void anOpenIndexIsClosedBeforeTheNextQuery() {
        AppHarness app;
        QVERIFY(startOnLampBook(app));
        QTest::mouseClick(app.window().famGoTo->cmdGoTo, Qt::LeftButton);
        QPointer<search::frmHeaders> before = openWindow<search::frmHeaders>();
        QVERIFY(before);
        // Opened without a query, the index lists the whole book, all 40 sections; after the query
        // below it has only 12 lines.
        QCOMPARE(before->lstAll->count(), 40);

        // Only one of the windows that must be finished with first is open at a time.
        QVERIFY(!clickQuery(app));
        QVERIFY(before->isVisible());
        // The index has to be closed by its own button first. Until it is gone, clickQuery gives
        // no dialog, as the check above shows.
        QTest::mouseClick(before->cmdAll, Qt::LeftButton);
        QTRY_VERIFY(!before);

        frmQuery* query = clickQuery(app);
        QVERIFY(query);
        query->txtQuery[0]->setText(QStringLiteral("lamp"));
        query->chkHeader->setChecked(true);
        QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);
        auto* headers = openWindow<search::frmHeaders>();
        QVERIFY(headers);
        QCOMPARE(headers->windowTitle(),
                 QStringLiteral("Headers from your 'Query' (12 displayed)"));
        QCOMPARE(headers->lstAll->count(), 12);
    }

    // Guards against one keystroke acting twice, once as OK in the dialog and once as a choice in
    // the index that opens under it.
    void theEnterThatRunsTheQueryChoosesNoLine() {
        AppHarness app;
        QVERIFY(startOnLampBook(app));
        frmQuery* query = clickQuery(app);
        QVERIFY(query);
        QVERIFY(activate(query));
        query->txtQuery[0]->setText(QStringLiteral("lamp"));
        query->chkHeader->setChecked(true);
        query->txtQuery[0]->setFocus();
        // Enter goes down in the term box; by the time it comes up the index has the focus.
        QTest::keyPress(query->txtQuery[0], Qt::Key_Return);
        auto* headers = openWindow<search::frmHeaders>();
        QVERIFY(headers);
        QPointer<search::frmHeaders> alive(headers);
        // Press and release are sent apart, because keyClick would deliver both to the term box
        // and never reach the list.
        QTest::keyRelease(headers->lstAll, Qt::Key_Return);
        // Lets anything the release may have queued take effect before the index is looked at.
        QCoreApplication::processEvents();
        QVERIFY(alive && alive->isVisible());
        // Section 3 is the first of the selection; a line chosen by the stray release could have
        // moved the book or closed the index.
        QCOMPARE(app.currentId(), 3);
        QCOMPARE(app.pageText(),
                 QStringLiteral("The lamp of section 3.\r\n\r\nThe lamp of section 6.\r\n\r\n"));
        QCOMPARE(app.window().famTextToLookFor->txtFind->text(), QStringLiteral("lamp"));
    }

    void cancelRemembersTheTermsOnly_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelRemembersTheTermsOnly() {
        QFETCH(bool, escape);
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(8)));
        // Starts from section 4 and not the first, so that a Cancel that moved the book would be
        // noticed.
        QVERIFY(app.records().findFirst(QStringLiteral("ID = 4")));
        frmQuery* query = clickQuery(app);
        QVERIFY(query);
        QVERIFY(activate(query));
        QCOMPARE(query->windowTitle(), QStringLiteral("Query to view only certain paragraphs"));
        query->txtQuery[0]->setText(QStringLiteral("first"));
        // The blanks around the word are part of the term and have to come back with it.
        query->txtQuery[2]->setText(QStringLiteral(" third "));
        // The list and the check box are moved off their loaded state, so that the second opening
        // can show that they were not remembered.
        query->cboAndOr[1]->setCurrentIndex(1);
        query->chkHeader->setChecked(true);
        QPointer<frmQuery> alive(query);
        if (escape) {
            QTest::keyClick(query->txtQuery[2], Qt::Key_Escape);
        } else {
            QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Cancel], Qt::LeftButton);
        }
        QTRY_VERIFY(!alive);
        QTRY_COMPARE(QApplication::activeWindow(), &app.window());
        // Read only after the dialog has gone, since the terms are stored when it unloads.
        QCOMPARE(app.window().queryCommands().QueryTerms[0], QStringLiteral("first"));
        QCOMPARE(app.window().queryCommands().QueryTerms[2], QStringLiteral(" third "));
        QCOMPARE(app.currentId(), 4);
        QVERIFY(!app.core->InQuery);

        // The first dialog has been deleted, so the pointer is set anew before it is used again.
        query = clickQuery(app);
        QVERIFY(query);
        QCOMPARE(query->txtQuery[0]->text(), QStringLiteral("first"));
        QCOMPARE(query->txtQuery[1]->text(), QString());
        QCOMPARE(query->txtQuery[2]->text(), QStringLiteral(" third "));
        for (QComboBox* list : query->cboAndOr) {
            QCOMPARE(list->currentText(), QStringLiteral("AND"));
        }
        QVERIFY(!query->chkHeader->isChecked());
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void clearFormEmptiesTheBoxesAndSetsOr() {
        testing::SearchFixture f;
        QVERIFY(f.open(testing::simpleRows(3)));
        // Has to come before showQuery, because the boxes take their text from QueryTerms when the
        // dialog loads.
        f.commands->QueryTerms[0] = QStringLiteral("kept");
        frmQuery* query = f.showQuery();
        QVERIFY(query);
        QCOMPARE(query->txtQuery[0]->text(), QStringLiteral("kept"));
        query->txtQuery[5]->setText(QStringLiteral("more"));
        query->chkHeader->setChecked(true);
        QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::ClearForm], Qt::LeftButton);
        for (QLineEdit* box : query->txtQuery) {
            QCOMPARE(box->text(), QString());
        }
        // Clear Form sets the lists to OR, while a freshly loaded dialog shows AND; it is not the
        // same as loading again.
        for (QComboBox* list : query->cboAndOr) {
            QCOMPARE(list->currentText(), QStringLiteral("OR"));
        }
        // The check box is not part of what Clear Form resets.
        QVERIFY(query->chkHeader->isChecked());
        QCOMPARE(f.commands->QueryTerms[0], QStringLiteral("kept"));  // until the dialog unloads
    }

    // Going to the main window makes the dialog store its terms and load again, then take the
    // front back. The same window object is used throughout. Its terms survive because they go
    // through QueryTerms; the list returns to AND and the check box to off, because those two are
    // not stored.
    void reloadsWhenAnotherProgramWindowBecomesActive() {
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(3)));
        frmQuery* query = clickQuery(app);
        QVERIFY(query);
        QVERIFY(activate(query));
        query->txtQuery[0]->setText(QStringLiteral("alpha"));
        query->cboAndOr[0]->setCurrentIndex(1);
        query->chkHeader->setChecked(true);

        app.window().activateWindow();
        // Waited for before the active window: the dialog may still be active right after
        // activateWindow, and a check made then would pass before the reload had happened.
        QTRY_COMPARE(app.window().queryCommands().QueryTerms[0], QStringLiteral("alpha"));
        QTRY_COMPARE(QApplication::activeWindow(), query);
        QCOMPARE(query->txtQuery[0]->text(), QStringLiteral("alpha"));
        QCOMPARE(query->cboAndOr[0]->currentText(), QStringLiteral("AND"));
        QVERIFY(!query->chkHeader->isChecked());
        QVERIFY(!app.core->InQuery);
    }

    void aTermBoxSelectsItsTextOnFocus() {
        testing::SearchFixture f;
        QVERIFY(f.open(testing::simpleRows(3)));
        f.commands->QueryTerms[3] = QStringLiteral("fourth term");
        frmQuery* query = f.showQuery();
        QVERIFY(query);
        // Qt reports a focus widget for the application only while one of its windows is active,
        // so the dialog must be active before focus is tested.
        QVERIFY(activate(query));
        // Puts the cursor inside the text, so that a selection starting at 0 can only come from
        // gaining the focus.
        query->txtQuery[3]->setCursorPosition(2);
        query->txtQuery[3]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), query->txtQuery[3]);
        QCOMPARE(query->txtQuery[3]->selectedText(), QStringLiteral("fourth term"));
        QCOMPARE(query->txtQuery[3]->selectionStart(), 0);
    }
};

QTEST_MAIN(QueryDialogTest)
#include "tst_querydialog.moc"
