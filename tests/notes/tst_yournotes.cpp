// The list of every note: its rows and count, narrowing it as the reader types, following a
// row to its page (inside and outside a query), and following the pane's edits at once.
#include "AppHarness.h"
#include "LoadGate.h"

#include "engine/records/RecordSet.h"
#include "notes/frmYourNotes.h"
#include "platform/TextBox.h"
#include "reader/ReadingFrame.h"
#include "search/QueryFrame.h"
#include "search/frmQuery.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace orlenta;
using notes::frmYourNotes;
using testing::AppHarness;
using testing::FixtureRow;

namespace {

// 130 characters put the first line past the 100 that the list shows, and the second line holds
// words that appear in no row.
const QString kLongNote = QString(130, QLatin1Char('w')) + QStringLiteral("\r\nsecond line");

// Notes of every kind, one section a page: the list holds sections 2, 5 and 6.
std::vector<FixtureRow> notedSections() {
    // Sections 1, 3, 4 and 7 get no row in the list: their notes are unset, one space, a single x
    // and empty. The third field of section 2 gives its row the label BOOK ONE, where the other
    // rows are labelled by ID. Sections 6 and 7 share page 9, and "lamp" in the bodies of 2 and 5
    // serves the query test.
    return {
        {1, 3, std::nullopt, QStringLiteral("One."), std::nullopt},
        {2, 4, QStringLiteral("BOOK ONE"), QStringLiteral("Two, the lamp."),
         QStringLiteral("\u00c9t\u00e9 in the garden\r\nand more")},
        {3, 5, std::nullopt, QStringLiteral("Three."), QStringLiteral(" ")},
        {4, 6, std::nullopt, QStringLiteral("Four."), QStringLiteral("x")},
        {5, 7, std::nullopt, QStringLiteral("Five, the lamp."), QStringLiteral("a GARDEN")},
        {6, 9, std::nullopt, QStringLiteral("Six."), kLongNote},
        {7, 9, std::nullopt, QStringLiteral("Seven."), QString()},
    };
}

// The settings are written before the start that reads them. The wait matters because shortcuts
// sent as keys reach their action only in the active window.
bool startActive(AppHarness& app) {
    app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
    if (!app.startWith(notedSections())) {
        return false;
    }
    app.window().activateWindow();
    return QTest::qWaitForWindowActive(&app.window());
}

frmYourNotes* openList(AppHarness& app) {
    QTest::keyClick(&app.window(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    return app.window().findChild<frmYourNotes*>();
}

// Reads the view's own model, so the result is what passes the filter, in the model's order, one
// string a row such as "Section 5|7|a GARDEN".
QStringList rows(const frmYourNotes* list) {
    QStringList all;
    const QAbstractItemModel* model = list->lstNotes->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells << model->index(row, column).data().toString();
        }
        all << cells.join(QLatin1Char('|'));
    }
    return all;
}

// Keeps what stands before the first bar of each row; a label that held a bar itself would be cut
// short.
QStringList labels(const frmYourNotes* list) {
    QStringList all;
    for (const QString& row : rows(list)) {
        all << row.section(QLatin1Char('|'), 0, 0);
    }
    return all;
}

}  // namespace

class YourNotesTest : public QObject {
    Q_OBJECT
  private slots:
    void opensWithEveryNoteInReadingOrder() {
        AppHarness app;
        QVERIFY(startActive(app));
        const QAction* item = app.window().mnuTools[app::ToolsMenu::YourNotes];
        QCOMPARE(item->text(), QStringLiteral("All Your &Notes..."));
        frmYourNotes* list = openList(app);
        QVERIFY(list);
        QVERIFY(list->isVisible() && !list->isModal());
        QCOMPARE(list->windowTitle(), QStringLiteral("Your Notes"));
        // Each row has the label, the page and the first line of the note. The 130 letters of
        // section 6 are cut to 100, and its second line is not shown.
        QCOMPARE(rows(list),
                 (QStringList{"BOOK ONE|4|\u00c9t\u00e9 in the garden", "Section 5|7|a GARDEN",
                              "Section 6|9|" + QString(100, QLatin1Char('w'))}));
        QCOMPARE(list->lblCount->text(), QStringLiteral("3 notes"));
        QTRY_COMPARE(QApplication::focusWidget(), list->txtFilter);

        app.window().mnuTools[app::ToolsMenu::YourNotes]->trigger();  // brought forward
        QCOMPARE(app.window().findChildren<frmYourNotes*>().size(), 1);
    }

    void typingNarrowsTheList_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("count");
        QTest::newRow("any part, case folded")
            << "garden" << QStringList{"BOOK ONE", "Section 5"} << "2 notes";
        // The accented letters must fold together too; folding only ASCII letters would miss
        // section 2.
        QTest::newRow("accented capitals")
            << "\u00c9T\u00c9" << QStringList{"BOOK ONE"} << "1 note";
        // The match is on the whole note, not on the part shown in the row.
        QTest::newRow("past the first line")
            << "SECOND LINE" << QStringList{"Section 6"} << "1 note";
        // Unlike Search Notes, where G*n is a pattern, an asterisk here stands for itself.
        QTest::newRow("pattern characters are text") << "gard*n" << QStringList{} << "0 notes";
        QTest::newRow("nothing") << "" << QStringList{"BOOK ONE", "Section 5", "Section 6"}
                                 << "3 notes";
    }
    void typingNarrowsTheList() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, count);
        AppHarness app;
        QVERIFY(startActive(app));
        frmYourNotes* list = openList(app);
        QVERIFY(list);
        // Narrowing to nothing first means that the next text has to widen the list again. In the
        // data row with an empty text no key is sent, and clearing the box alone must bring back
        // the three notes.
        QTest::keyClicks(list->txtFilter, QStringLiteral("zz"));
        QCOMPARE(list->lblCount->text(), QStringLiteral("0 notes"));
        list->txtFilter->clear();
        QTest::keyClicks(list->txtFilter, typed);
        QCOMPARE(labels(list), shown);
        QCOMPARE(list->lblCount->text(), count);
    }

    void choosingARowShowsItsPage_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter in the filter") << "filter";
        QTest::newRow("Enter on a row") << "row";
        QTest::newRow("double-click") << "click";
    }
    void choosingARowShowsItsPage() {
        QFETCH(QString, how);
        AppHarness app;
        QVERIFY(startActive(app));
        // The pane is turned off first so that the later check shows that choosing a row turns it
        // on.
        if (app.window().mnuView[app::ViewMenu::NoteWindow]->isChecked()) {
            app.window().mnuView[app::ViewMenu::NoteWindow]->trigger();  // the pane is off
        }
        frmYourNotes* list = openList(app);
        QVERIFY(list);
        QTest::keyClicks(list->txtFilter, QStringLiteral("garden"));
        if (how == QStringLiteral("filter")) {
            QTest::keyClick(list->txtFilter, Qt::Key_Return);  // the first row shown
            QCOMPARE(app.currentId(), qint64(2));
            QVERIFY(app.pageText().startsWith(QStringLiteral("Two, the lamp.")));
        } else {
            // Down in the filter moves to the list on its first row, section 2, and Down in the
            // list goes on to the second, section 5.
            QTest::keyClick(list->txtFilter, Qt::Key_Down);
            QTest::keyClick(list->lstNotes, Qt::Key_Down);
            if (how == QStringLiteral("row")) {
                QTest::keyClick(list->lstNotes, Qt::Key_Return);
            } else {
                // visualRect is in viewport coordinates, so the clicks are sent to the viewport
                // and not to the view.
                const QModelIndex second = list->lstNotes->model()->index(1, 0);
                const QPoint at = list->lstNotes->visualRect(second).center();
                // A view takes a double-click only on the row its press went to.
                QTest::mouseClick(list->lstNotes->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(list->lstNotes->viewport(), Qt::LeftButton, {}, at);
            }
            QCOMPARE(app.currentId(), qint64(5));
            QCOMPARE(app.pageText(), QStringLiteral("Five, the lamp.\r\n\r\n"));
        }
        QVERIFY(app.window().mnuView[app::ViewMenu::NoteWindow]->isChecked());
        QTRY_COMPARE(QApplication::focusWidget(), app.window().famHidden->txtNoteEditor);
        QVERIFY(list->isVisible());  // it stays open beside the main window
        // A jump, which Back undoes.
        app.window().mnuView[app::ViewMenu::Back]->trigger();
        QCOMPARE(app.currentId(), qint64(1));
    }

    void aQueryIsLeftOnlyForASectionOutsideIt_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<qint64>("shownId");
        QTest::addColumn<bool>("stillInQuery");
        // "a garden" matches only section 5, since section 2 has "the garden"; section 5 is in the
        // lamp query and section 6 is not.
        QTest::newRow("inside the query") << "a garden" << qint64(5) << true;
        QTest::newRow("outside the query") << "second line" << qint64(6) << false;
    }
    void aQueryIsLeftOnlyForASectionOutsideIt() {
        QFETCH(QString, filter);
        QFETCH(qint64, shownId);
        QFETCH(bool, stillInQuery);
        AppHarness app;
        QVERIFY(startActive(app));
        QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::Query],
                          Qt::LeftButton);
        auto* query = testing::openWindow<search::frmQuery>();
        QVERIFY(query);
        query->txtQuery[0]->setText(QStringLiteral("lamp"));
        QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);
        QVERIFY(app.core->InQuery);
        QCOMPARE(app.records().recordCount(), 2);

        frmYourNotes* list = openList(app);
        QVERIFY(list);
        QCOMPARE(list->lblCount->text(), QStringLiteral("3 notes"));  // the whole book's
        // Counted before the choice, so that the check below shows that leaving the query asks and
        // reports nothing.
        const int messages = static_cast<int>(app.scripted.messages.shown.size());
        QTest::keyClicks(list->txtFilter, filter);
        QTest::keyClick(list->txtFilter, Qt::Key_Return);
        QCOMPARE(app.currentId(), shownId);
        QCOMPARE(app.core->InQuery, stillInQuery);
        // Inside the query its 2 records stay; leaving it restores the 7 sections of the book.
        QCOMPARE(app.records().recordCount(), stillInQuery ? 2 : 7);
        QCOMPARE(static_cast<int>(app.scripted.messages.shown.size()), messages);
        // One jump, from the query's page: Back passes over it only once the query is left.
        app.window().mnuView[app::ViewMenu::Back]->trigger();
        QCOMPARE(app.currentId(), qint64(2));
    }

    void thePanesEditsShowAtOnce() {
        AppHarness app;
        QVERIFY(startActive(app));
        frmYourNotes* list = openList(app);
        QVERIFY(list);
        QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;

        // Section 1 had no note: writing one adds its row in its place.
        pane->setFocus();
        // The reader is still on section 1 and has not moved on, so the list has to take the text
        // from the pane as it is typed.
        QTest::keyClicks(pane, QStringLiteral("New thought"));
        QCOMPARE(labels(list).first(), QStringLiteral("Section 1"));
        QCOMPARE(rows(list).first(), QStringLiteral("Section 1|3|New thought"));
        QCOMPARE(list->lblCount->text(), QStringLiteral("4 notes"));

        // A filter already typed takes the changed note in or out.
        QTest::keyClicks(list->txtFilter, QStringLiteral("garden"));
        QCOMPARE(list->lblCount->text(), QStringLiteral("2 notes"));
        // The text goes on from the end of "New thought", so the note now holds garden and its row
        // enters the filtered list at the top, where section 1 belongs.
        QTest::keyClicks(pane, QStringLiteral(" of a garden"));
        QCOMPARE(labels(list), (QStringList{"Section 1", "BOOK ONE", "Section 5"}));

        // Emptied, as the pane leaves it (one space): the row goes.
        pane->selectAll();
        QTest::keyClick(pane, Qt::Key_Delete);
        QCOMPARE(labels(list), (QStringList{"BOOK ONE", "Section 5"}));
        QTest::keyClick(pane, Qt::Key_Space);
        QCOMPARE(labels(list), (QStringList{"BOOK ONE", "Section 5"}));

        // Moving on writes the note; the list keeps showing the book as it is.
        app.records().moveNext();
        QCOMPARE(app.currentId(), qint64(2));
        QCOMPARE(labels(list), (QStringList{"BOOK ONE", "Section 5"}));
        // The emptied note is stored as one space, which the list treats as no note, as it does
        // with section 3.
        QCOMPARE(*testing::readNoteFromFile(app.bookPath, 1), QStringLiteral(" "));

        // A note of the book changed in the pane is filtered by what the pane holds, before
        // the book has it and after.
        QVERIFY(app.records().findFirst(QStringLiteral("ID = 5")));
        pane->selectAll();
        // With garden still in the filter, replacing "a GARDEN" by "a field" must drop section 5
        // before the reader moves on.
        QTest::keyClicks(pane, QStringLiteral("a field"));
        QCOMPARE(labels(list), (QStringList{"BOOK ONE"}));
        app.records().moveNext();
        QCOMPARE(*testing::readNoteFromFile(app.bookPath, 5), QStringLiteral("a field"));
        list->txtFilter->clear();
        QTest::keyClicks(list->txtFilter, QStringLiteral("field"));
        QCOMPARE(labels(list), (QStringList{"Section 5"}));
    }

    void aBookStillLoadingIsWaitedForUnderTheHourglass() {
        AppHarness app;
        std::vector<FixtureRow> rows = testing::simpleRows(300);
        // Index 279 is section 280 and index 2 is section 3. With 10 rows let through first,
        // section 3 is loaded before the gate and section 280 waits behind it.
        rows[279].note = QStringLiteral("Far on in the book");
        rows[2].note = QStringLiteral("Near the start");
        QVERIFY(app.startWith(rows));
        // The same book again, from a copy whose rest waits at a gate.
        testing::LoadGate gate;
        const QString copy = app.dir.filePath(QStringLiteral("loading/tavi.mdb"));
        QDir().mkpath(QFileInfo(copy).path());
        QVERIFY(QFile::copy(app.bookPath, copy));
        engine::DataControl& data = app.window().data();
        engine::BookOpening opening = data.opening();
        opening.load.firstRows = 10;
        // The lambda holds a reference to the gate, so the gate has to outlive the load it stops;
        // opening it further down lets the remaining rows in.
        opening.load.afterFirstRows = [&gate] { gate.waitAtMost(); };
        // The changed options are handed back before the new name and the refresh, so that they
        // are in force when the copy is opened.
        data.setOpening(opening);
        data.setDatabaseName(copy);
        QVERIFY(data.refresh().ok());
        // The book must still be loading here, or the list would have nothing to wait for.
        QVERIFY(!data.file()->table().isLoaded());

        // The list waits for the rest without holding the windows (tst_readeractionsduringload
        // sends keys meanwhile), then lists the whole book.
        app.window().mnuTools[app::ToolsMenu::YourNotes]->trigger();
        auto* list = app.window().findChild<frmYourNotes*>();
        QVERIFY(list);
        // The list window exists already while the rest is awaited. A depth of 1 is one hourglass
        // set and not yet taken back, and it must fall to 0 once the load is through.
        QCOMPARE(app.scripted.pointer.depth, 1);
        gate.open();
        QTRY_COMPARE(labels(list), (QStringList{"Section 3", "Section 280"}));
        QTRY_COMPARE(app.scripted.pointer.depth, 0);
    }
};

QTEST_MAIN(YourNotesTest)
#include "tst_yournotes.moc"
