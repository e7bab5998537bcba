// The query dialog after a term the matcher cannot take: the focus goes to that term, its
// text selected, so that the reader sees which of the seven to mend.
#include "AppHarness.h"

#include "search/QueryFrame.h"
#include "search/frmQuery.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orlenta;
using search::frmQuery;
using testing::activate;
using testing::AppHarness;
using testing::openWindow;

// Each row fills the dialog, confirms it by button or by Enter, and then checks the message, the
// open dialog, the focus and the selection in turn.
class QueryTermFocusTest : public QObject {
    Q_OBJECT
  private slots:
    void theTermToMendHasTheFocus_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<bool>("byEnter");
        // Counted from 0, as an index into both terms and txtQuery.
        QTest::addColumn<int>("badTerm");
        QTest::newRow("first term, OK clicked") << QStringList{"[lamp"} << false << 0;
        // Enter is pressed in box 0 and the reversed range z-a is in box 3, so the focus has to
        // move.
        QTest::newRow("fourth term, Enter in the first")
            << QStringList{"lamp", "", "dark", "l[z-a]"} << true << 3;
        // Both "[" and "][" leave a bracket open; the earlier box, index 1, gets the focus.
        QTest::newRow("the first of two bad ones")
            << QStringList{"lamp", "[", "", "]["} << false << 1;
    }
    void theTermToMendHasTheFocus() {
        QFETCH(QStringList, terms);
        QFETCH(bool, byEnter);
        QFETCH(int, badTerm);
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(6)));
        QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::Query],
                          Qt::LeftButton);
        frmQuery* query = openWindow<frmQuery>();
        QVERIFY(query);
        // Qt reports a focus widget only while one of the application's windows is active.
        QVERIFY(activate(query));
        for (qsizetype i = 0; i < terms.size(); ++i) {
            query->txtQuery[size_t(i)]->setText(terms[i]);
        }
        if (byEnter) {
            query->txtQuery[0]->setFocus();
            QTest::keyClick(query->txtQuery[0], Qt::Key_Return);
        } else {
            QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);
        }

        QCOMPARE(app.scripted.messages.shown.size(), 1);
        // The rest of the message depends on the pattern, so just its common beginning is
        // compared.
        QVERIFY(app.scripted.messages.shown.first().text.startsWith(
            QStringLiteral("Error in Displaying Query: \n\nInvalid pattern string:")));
        // The same dialog must still be open, with its terms in place to be mended.
        QCOMPARE(openWindow<frmQuery>(), query);
        QLineEdit* bad = query->txtQuery[size_t(badTerm)];
        QCOMPARE(QApplication::focusWidget(), bad);
        QCOMPARE(bad->selectedText(), terms[badTerm]);
    }
};

QTEST_MAIN(QueryTermFocusTest)
#include "tst_querytermfocus.moc"
