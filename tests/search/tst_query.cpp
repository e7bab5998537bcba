// Running a query and UnQuery: the statement the boxes make, its count and first page, the
// empty selection, a term the matcher cannot take, and the whole book back again.
#include "QueryFixture.h"

#include "core/FlagScope.h"
#include "reader/DataNavigator.h"
#include "reader/MoveFrame.h"
#include "reader/PageComposer.h"
#include "reader/ReadingFrame.h"
#include "search/FindFrame.h"
#include "search/QueryCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

using namespace orlenta;
using namespace orlenta::testing::queries;
using testing::activate;
using testing::AppHarness;
using testing::openWindow;

namespace {

// The page the lamp book opens on, and the one the tests expect back once the whole book is shown
// again. A blank line follows the last section too, so the text ends in two line breaks and not at
// the full stop.
const QString kFirstPage =
    QStringLiteral("Section 1 in the dark.\r\n\r\nSection 2 in the dark.\r\n\r\n");

QString txtFindText(AppHarness& app) {
    return app.window().famTextToLookFor->txtFind->text();
}

// Reads the ids straight from the application's own record set, in its order, so the result is
// what the query selected and not what the page happens to show.
QList<qint64> selectedIds(AppHarness& app) {
    QList<qint64> ids;
    engine::RecordSet& records = app.records();
    // Taken before the walk, because moveFirst leaves the current record and the caller's later
    // checks of the position need it back.
    const engine::Bookmark back = records.bookmark();
    // The scope object lives until the return, so the jump back to the bookmark is covered as well
    // as the walk.
    const core::FlagScope writing(app.core->WritingPage);  // walk without composing
    for (records.moveFirst(); !records.eof(); records.moveNext()) {
        ids << records.current()->id;
    }
    records.setBookmark(back);
    return ids;
}

}  // namespace

// Each test starts an AppHarness of its own, so no terms, flags or messages carry over from one to
// the next. The usual path is to open the dialog with clickQuery, fill the boxes, press OK, and
// then compare the message, InQuery, the record source or count, the current section and the page.
// A pointer depth of 0 at the end means that the hourglass has been taken away again, whichever
// way the query ended.
class QueryTest : public QObject {
    Q_OBJECT
  private slots:
    // Rows may name fewer than seven terms or six lists; the remaining boxes and lists then stay
    // as the dialog loaded them.
    void statementComesFromTheBoxesAndTheirLists_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QList<int>>("lists");  // list index per cboAndOr: 0 AND, 1 OR
        QTest::addColumn<QString>("where");
        // Blanks count as text: two of them are searched for as they stand, neither trimmed nor
        // taken for an empty box.
        QTest::newRow("first only blanks")
            << QStringList{"  "} << QList<int>{} << "body LIKE \"*  *\"";
        // An empty box drops out together with the list in front of it. Here list 0 (AND) belongs
        // to the empty second box and goes with it, and z is joined by list 1, so the result reads
        // x OR z.
        QTest::newRow("a gap in the middle") << QStringList{"x", "", "z"} << QList<int>{0, 1}
                                             << "body LIKE \"*x*\" OR body LIKE \"*z*\"";
        // List k joins box k to box k + 1, so 1, 0, 0, 1, 0, 1 gives OR, AND, AND, OR, AND, OR.
        // The quote inside the last term is doubled, since the term stands within a quoted
        // literal.
        QTest::newRow("all seven")
            << QStringList{"a", "b", "c", "d", "e", "f", "g\"q"} << QList<int>{1, 0, 0, 1, 0, 1}
            << "body LIKE \"*a*\" OR body LIKE \"*b*\" AND body LIKE \"*c*\" AND body LIKE "
               "\"*d*\" OR body LIKE \"*e*\" AND body LIKE \"*f*\" OR body LIKE \"*g\"\"q*\"";
    }
    void statementComesFromTheBoxesAndTheirLists() {
        QFETCH(QStringList, terms);
        QFETCH(QList<int>, lists);
        QFETCH(QString, where);
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(3)));
        frmQuery* query = clickQuery(app);
        QVERIFY(query);
        for (qsizetype i = 0; i < terms.size(); ++i) {
            query->txtQuery[static_cast<size_t>(i)]->setText(terms[i]);
        }
        for (qsizetype k = 0; k < lists.size(); ++k) {
            query->cboAndOr[static_cast<size_t>(k)]->setCurrentIndex(lists[k]);
        }
        // Called directly and not through OK, so the text is compared without running a query. The
        // QVERIFY that follows leaves the test when there is no statement, which keeps the
        // dereference after it valid.
        const std::optional<QString> sql = query->MakeSQLString();
        QVERIFY(sql);
        QCOMPARE(*sql, QStringLiteral("SELECT * FROM tblMain WHERE ") + where);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    // Text in the second box does not make up for an empty first one: the dialog asks for text,
    // stays open and leaves the book alone.
    void anEmptyFirstBoxAsksForText() {
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(3)));
        frmQuery* query = clickQuery(app);
        QVERIFY(query);
        QVERIFY(activate(query));
        query->txtQuery[1]->setText(QStringLiteral("Section"));
        // Focus starts on another box, so that finding it on the first one afterwards shows that
        // the dialog moved it.
        query->txtQuery[1]->setFocus();
        // Compared again at the end: an unchanged count shows that the page was not even composed
        // anew with the same text.
        const int composed = app.window().composer().compositionCount();
        QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);
        QCOMPARE(app.scripted.messages.texts(),
                 QStringList{"Please enter some text to look for in at least the first text box."});
        QCOMPARE(app.scripted.messages.shown[0].icon, platform::MessageIcon::Information);
        QTRY_COMPARE(QApplication::focusWidget(), query->txtQuery[0]);
        QVERIFY(query->isVisible());
        QVERIFY(!app.core->InQuery);
        QCOMPARE(app.window().data().recordSource(), QStringLiteral("tblMain"));
        QCOMPARE(app.window().composer().compositionCount(), composed);
        QCOMPARE(app.scripted.pointer.depth, 0);
    }

    void twelveSectionsShowTheirCountAndFirstPage() {
        AppHarness app;
        QVERIFY(startOnLampBook(app));
        frmQuery* query = clickQuery(app);
        QVERIFY(query);
        QVERIFY(activate(query));
        QTest::keyClicks(query->txtQuery[0], QStringLiteral("lamp"));
        QTest::keyClick(query->txtQuery[0], Qt::Key_Return);  // the default button

        QCOMPARE(app.scripted.messages.texts(),
                 QStringList{"Query Results:\r\n\r\nThere were 12 paragraph/sections found.\r\n\r\n"
                             "To see a nice list of their headers choose the VIEW menu then the "
                             "HEADERS INDEX option."});
        QCOMPARE(app.scripted.messages.shown[0].icon, platform::MessageIcon::Information);
        // The dialog is gone by the time the message has been answered, with no waiting needed
        // here.
        QVERIFY(!openWindow<frmQuery>());
        QVERIFY(app.core->InQuery);
        QCOMPARE(app.records().recordCount(), 12);
        QCOMPARE(app.currentId(), 3);
        QCOMPARE(app.pageText(),
                 QStringLiteral("The lamp of section 3.\r\n\r\nThe lamp of section 6.\r\n\r\n"));
        QCOMPARE(app.caption(), QStringLiteral("Orlenta  p.4"));
        QCOMPARE(txtFindText(app), QStringLiteral("lamp"));
        platform::TextBox* page = app.window().famHidden->txtMain;
        // The first match is selected on the page: "The " takes positions 0 to 3, so "lamp" starts
        // at 4.
        QCOMPARE(page->selStart(), 4);
        QCOMPARE(page->selText(), QStringLiteral("lamp"));
        // The term is kept by the main window's query commands, which is why it can be read after
        // the dialog has closed.
        QCOMPARE(app.window().queryCommands().QueryTerms[0], QStringLiteral("lamp"));
        QCOMPARE(app.scripted.pointer.depth, 0);
    }

    // The boxes ask for apple AND banana OR cherry. Grouped as (apple AND banana) OR cherry this
    // selects sections 1 and 4; grouped as apple AND (banana OR cherry) it would select section 1
    // alone, so section 4 tells the two apart.
    void andBindsBeforeOr() {
        AppHarness app;
        QVERIFY(app.startWith({
            {1, 3, std::nullopt, QStringLiteral("An apple and a banana."), std::nullopt},
            {2, 3, std::nullopt, QStringLiteral("An apple alone."), std::nullopt},
            {3, 4, std::nullopt, QStringLiteral("A banana alone."), std::nullopt},
            {4, 4, std::nullopt, QStringLiteral("A cherry alone."), std::nullopt},
            {5, 5, std::nullopt, QStringLiteral("Nothing here."), std::nullopt},
        }));
        frmQuery* query = clickQuery(app);
        QVERIFY(query);
        query->txtQuery[0]->setText(QStringLiteral("apple"));
        query->txtQuery[1]->setText(QStringLiteral("banana"));
        query->txtQuery[2]->setText(QStringLiteral("cherry"));
        query->cboAndOr[0]->setCurrentIndex(0);
        query->cboAndOr[1]->setCurrentIndex(1);
        QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);
        QCOMPARE(selectedIds(app), (QList<qint64>{1, 4}));
        QVERIFY(app.scripted.messages.texts().value(0).contains(
            QStringLiteral("There were 2 paragraph/sections found.")));
    }

    // When nothing matches, the program does not stay on an empty selection: the table is the
    // source again, InQuery is off and the first page shows. The term still reaches the find box.
    void anEmptySelectionShowsTheWholeBook() {
        AppHarness app;
        QVERIFY(startOnLampBook(app));
        frmQuery* query = clickQuery(app);
        QVERIFY(query);
        query->txtQuery[0]->setText(QStringLiteral("zebra"));
        QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);

        QCOMPARE(app.scripted.messages.texts(),
                 QStringList{"There were no paragraphs with the text you chose. Try other text, "
                             "or less text."});
        QVERIFY(!openWindow<frmQuery>());
        QVERIFY(!app.core->InQuery);
        QCOMPARE(app.window().data().recordSource(), QStringLiteral("tblMain"));
        QCOMPARE(app.records().recordCount(), 40);
        QCOMPARE(app.currentId(), 1);
        QCOMPARE(app.pageText(), kFirstPage);
        QCOMPARE(app.caption(), QStringLiteral("Orlenta  pp.3-4"));
        QCOMPARE(txtFindText(app), QStringLiteral("zebra"));
        QCOMPARE(app.scripted.pointer.depth, 0);
    }

    void aTermTheMatcherCannotTakeIsReported() {
        AppHarness app;
        QVERIFY(startOnLampBook(app));
        frmQuery* query = clickQuery(app);
        QVERIFY(query);
        // The statement wraps a term in stars, giving *[lamp*, where the bracket is the second
        // character. The message must still say character 1.
        query->txtQuery[0]->setText(QStringLiteral("[lamp"));
        QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);

        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage shown = app.scripted.messages.shown[0];
        // The position counts in the term as typed.
        QCOMPARE(shown.text,
                 QStringLiteral("Error in Displaying Query: \n\nInvalid pattern string: "
                                "the bracket opened at character 1 is never closed."));
        QCOMPARE(shown.icon, platform::MessageIcon::None);
        QCOMPARE(shown.buttons, platform::MessageButtons::Ok);
        QCOMPARE(shown.caption, QStringLiteral("Orlenta"));
        QCOMPARE(openWindow<frmQuery>(), query);
        // After the error InQuery stays set although all 40 records are still there, so the flag
        // alone does not prove that a selection is showing. UnQuery is what clears it.
        QVERIFY(app.core->InQuery);
        QCOMPARE(app.scripted.pointer.depth, 0);
        QCOMPARE(app.records().recordCount(), 40);

        // The main window waits until the dialog is closed; then UnQuery restores the book.
        QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::UnQuery],
                          Qt::LeftButton);
        // The click on UnQuery had no effect, because the dialog is still open.
        QVERIFY(app.core->InQuery);
        QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Cancel], Qt::LeftButton);
        // Polled, since the second click on UnQuery counts only once the dialog has really gone.
        QTRY_VERIFY(!openWindow<frmQuery>());
        QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::UnQuery],
                          Qt::LeftButton);
        QVERIFY(!app.core->InQuery);
        QCOMPARE(app.window().data().recordSource(), QStringLiteral("tblMain"));
        QCOMPARE(app.pageText(), kFirstPage);
    }

    // UnQuery has to end in the same state whether or not a query ran before it.
    void unQueryShowsTheWholeBook_data() {
        QTest::addColumn<bool>("withQuery");
        QTest::newRow("during a query") << true;
        QTest::newRow("without a query") << false;
    }
    void unQueryShowsTheWholeBook() {
        QFETCH(bool, withQuery);
        AppHarness app;
        QVERIFY(startOnLampBook(app));
        if (withQuery) {
            frmQuery* query = clickQuery(app);
            QVERIFY(query);
            query->txtQuery[0]->setText(QStringLiteral("lamp"));
            QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);
            QVERIFY(app.core->InQuery);
        }
        // Moves off the first record, so that the return to section 1 is the work of UnQuery and
        // not simply where the book already was.
        QTest::mouseClick(app.window().famMove->datMain->button(reader::DataNavigator::Next),
                          Qt::LeftButton);
        QVERIFY(app.currentId() > 1);
        // The query has put its result message in this list; without the clearing, the last check,
        // that UnQuery says nothing, would fail in the first row.
        app.scripted.messages.clear();

        QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::UnQuery],
                          Qt::LeftButton);
        QVERIFY(!app.core->InQuery);
        QCOMPARE(app.window().data().recordSource(), QStringLiteral("tblMain"));
        QCOMPARE(app.records().recordCount(), 40);
        QCOMPARE(app.currentId(), 1);
        QCOMPARE(app.pageText(), kFirstPage);
        QCOMPARE(app.caption(), QStringLiteral("Orlenta  pp.3-4"));
        // UnQuery leaves the find box alone: it keeps the term of the query before it, and stays
        // empty when there was none.
        QCOMPARE(txtFindText(app), withQuery ? QStringLiteral("lamp") : QString());
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }
};

QTEST_MAIN(QueryTest)
#include "tst_query.moc"
