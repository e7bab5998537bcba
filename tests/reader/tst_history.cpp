// Back and Forward over the reader's jumps: what counts as a jump, what a step, what lies
// ahead after going back, the limit, a query's selection, and the note written on the way.
#include "AppHarness.h"

#include "reader/DataNavigator.h"
#include "reader/DivisionHeadings.h"
#include "reader/GoToFrame.h"
#include "reader/MoveFrame.h"
#include "reader/ReadingFrame.h"
#include "reader/frmGoto.h"
#include "search/FindFrame.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;

namespace {

// Twenty sections, one per page from page 3, so section n begins page n + 2; section 10
// opens the second division.
std::vector<FixtureRow> book() {
    std::vector<FixtureRow> rows = testing::simpleRows(20);
    // Rows count from 0 and headings from 1, so this gives section 10 the second title. The
    // "division" step depends on it.
    rows[9].roman = reader::DivisionHeadings()[2];
    return rows;
}

QAction* item(AppHarness& app, app::ViewMenu::Item which) {
    return app.window().mnuView[which];
}

void press(AppHarness& app, reader::DataNavigator::Button which) {
    QTest::mouseClick(app.window().famMove->datMain->button(which), Qt::LeftButton);
}

// Takes a book page, not a section: in this book 12 leads to section 10. The dialog is looked up
// right after the trigger, so the menu item has to return with it open.
void goToPage(AppHarness& app, int page) {
    app.window().mnuTools[app::ToolsMenu::GotoPage]->trigger();
    auto* dialog = testing::openWindow<reader::frmGoto>();
    QVERIFY(dialog);
    dialog->cmbPage->setEditText(QString::number(page));
    QTest::mouseClick(dialog->cmdGoto[0], Qt::LeftButton);
}

// One step of a row: "page N", "first", "last", "next", "prev", "find TEXT", "division",
// "query TEXT", "back", "forward" (the last two by their keys, from the page text).
void act(AppHarness& app, const QString& step) {
    app::frmMain& w = app.window();
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    // Everything after the first space stays together, so "find Section 7" looks for "Section 7"
    // and not just "Section".
    const QString rest = step.section(QLatin1Char(' '), 1);
    if (verb == QLatin1String("page")) {
        goToPage(app, rest.toInt());
    } else if (verb == QLatin1String("first")) {
        press(app, reader::DataNavigator::First);
    } else if (verb == QLatin1String("last")) {
        press(app, reader::DataNavigator::Last);
    } else if (verb == QLatin1String("next")) {
        press(app, reader::DataNavigator::Next);
    } else if (verb == QLatin1String("prev")) {
        press(app, reader::DataNavigator::Previous);
    } else if (verb == QLatin1String("find")) {
        w.famTextToLookFor->txtFind->setText(rest);
        QTest::keyClick(w.famTextToLookFor->txtFind, Qt::Key_Return);
    } else if (verb == QLatin1String("division")) {
        QComboBox* list = w.famGoTo->cmbGoto;
        // Setting the index from code doesn't emit activated, which Qt keeps for the user's
        // choice, so the signal is sent by hand. Entries count from 0: 1 is the second division,
        // section 10.
        list->setCurrentIndex(1);
        emit list->activated(1);
    } else if (verb == QLatin1String("query")) {
        // The flag goes up before the refresh, so the new selection is handled as a query. The
        // text may stand anywhere in a body: "Section 1" selects 1 and 10 to 19.
        app.core->InQuery = true;
        w.data().setRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE body LIKE '*") + rest +
                                 QStringLiteral("*'"));
        QVERIFY(w.data().refresh());
    } else if (verb == QLatin1String("back") || verb == QLatin1String("forward")) {
        QVERIFY(testing::activate(&w));  // the go-to dialog may have had it last
        QPlainTextEdit* page = w.famHidden->txtMainEditor;
        page->setFocus();
        QTest::keyClick(page, verb == QLatin1String("back") ? Qt::Key_Left : Qt::Key_Right,
                        Qt::AltModifier);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    // Lets events that the step has posted run before the next step or the checks look at the
    // result.
    QCoreApplication::processEvents();
}

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT
  private slots:
    void itemsEndTheViewMenu() {
        AppHarness app;
        QVERIFY(app.startWith(book()));
        const QList<QAction*> actions = app.window().mnuMain[2]->actions();
        // The separator counts as an action, so it takes index 6 and the two items 7 and 8.
        QCOMPARE(actions.size(), 9);
        QVERIFY(actions[6]->isSeparator());
        QCOMPARE(actions[7], item(app, app::ViewMenu::Back));
        QCOMPARE(actions[7]->text(), QStringLiteral("&Back"));
        QCOMPARE(actions[7]->shortcut(), QKeySequence(QStringLiteral("Alt+Left")));
        QCOMPARE(actions[8]->text(), QStringLiteral("&Forward"));
        QCOMPARE(actions[8]->shortcut(), QKeySequence(QStringLiteral("Alt+Right")));
        // Nowhere to go yet.
        QVERIFY(!actions[7]->isEnabled());
        QVERIFY(!actions[8]->isEnabled());
    }

    void jumpsAndMoves_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<qint64>("at");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");
        // The number is the section ID reached, not the page; the two flags say whether Back and
        // Forward are enabled at the end. Here page 12 is section 10, and Back returns to 1 with
        // nothing left behind and one place ahead.
        QTest::newRow("go-to page, back") << "page 12|back" << 1LL << false << true;
        QTest::newRow("back, forward") << "page 12|back|forward" << 10LL << true << false;
        QTest::newRow("a step is no jump") << "next|next|prev" << 2LL << false << false;
        QTest::newRow("back to where the jump began")
            << "next|page 12|back" << 2LL << false << true;
        // From 10 two steps lead to 12. Back goes to 1, and Forward returns to 12, the place that
        // was left, not to 10 where the jump landed.
        QTest::newRow("forward to the page left by back")
            << "page 12|next|next|back|forward" << 12LL << true << false;
        // Sections 1, 10, 13, then Back to 10. The jump to 6 discards 13, so the last Forward has
        // nowhere to go and the reader stays on 6.
        QTest::newRow("a jump after back drops what lay ahead")
            << "page 12|page 15|back|page 8|forward" << 6LL << true << false;
        QTest::newRow("twice back") << "page 12|page 15|back|back" << 1LL << false << true;
        QTest::newRow("last, back") << "last|back" << 1LL << false << true;
        QTest::newRow("first where the page is first: no jump") << "first" << 1LL << false << false;
        QTest::newRow("last, first, back") << "last|first|back" << 20LL << true << true;
        QTest::newRow("a find that moves") << "find Section 7|back" << 1LL << false << true;
        QTest::newRow("the division list") << "division|back" << 1LL << false << true;
        // In the query's selection (1, 10 to 19) section 5 is passed over, both ways.
        QTest::newRow("outside a query: passed over")
            << "page 12|page 7|page 14|query Section 1|back" << 10LL << true << true;
        // Forward skips 5 again and ends on 1, where the reader stood when Back was pressed.
        QTest::newRow("outside a query: passed over forward")
            << "page 12|page 7|page 14|query Section 1|back|forward" << 1LL << true << false;
        // The one place behind is section 1, where the query has already put the reader, so Back
        // stays disabled.
        QTest::newRow("nothing inside the query")
            << "page 7|query Section 1" << 1LL << false << false;
    }
    void jumpsAndMoves() {
        QFETCH(QString, steps);
        QFETCH(qint64, at);
        QFETCH(bool, back);
        QFETCH(bool, forward);
        AppHarness app;
        QVERIFY(app.startWith(book()));
        QVERIFY(testing::activate(&app.window()));
        for (const QString& step : steps.split(QLatin1Char('|'))) {
            act(app, step);
        }
        QCOMPARE(app.currentId(), at);
        // The page text is checked as well as the record, so a step that moved without composing
        // would fail.
        QVERIFY(app.pageText().startsWith(QStringLiteral("Section %1.").arg(at)));
        QCOMPARE(item(app, app::ViewMenu::Back)->isEnabled(), back);
        QCOMPARE(item(app, app::ViewMenu::Forward)->isEnabled(), forward);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void keepsTheLastHundred() {
        AppHarness app;
        QVERIFY(app.startWith(book()));
        for (int i = 0; i < 105; ++i) {
            // Starting with "last" makes all 105 presses move, and so count as jumps; "first" on
            // section 1 would not. The limit then drops the oldest five.
            act(app, i % 2 == 0 ? QStringLiteral("last") : QStringLiteral("first"));
        }
        QCOMPARE(app.core->history.behind().size(), size_t(100));
        int backs = 0;
        while (item(app, app::ViewMenu::Back)->isEnabled()) {
            item(app, app::ViewMenu::Back)->trigger();
            ++backs;
        }
        QCOMPARE(backs, 100);
        // Going back moves places to the other side without losing them, so all 100 can be reached
        // again with Forward.
        QCOMPARE(app.core->history.ahead().size(), size_t(100));
    }

    // The note being typed is written before Back leaves its section, and the key goes to
    // Back from the note pane and the find box as well.
    void backFromTheTextBoxesWritesTheNote() {
        AppHarness app;
        QVERIFY(app.startWith(book()));
        QVERIFY(testing::activate(&app.window()));
        act(app, QStringLiteral("page 12"));
        app::frmMain& w = app.window();
        QPlainTextEdit* note = w.famHidden->txtNoteEditor;
        note->setFocus();
        QTest::keyClicks(note, QStringLiteral("kept"));
        QVERIFY(testing::activate(&w));
        note->setFocus();
        QTest::keyClick(note, Qt::Key_Left, Qt::AltModifier);
        QCoreApplication::processEvents();
        QCOMPARE(app.currentId(), 1);
        // Read from the book file and not from the window, which proves that the note of section
        // 10 was saved. The result is optional twice over, so both layers are checked before the
        // text is used.
        const auto onDisk = testing::readNoteFromFile(app.bookPath, 10);
        QVERIFY(onDisk && *onDisk);
        QVERIFY((**onDisk).contains(QStringLiteral("kept")));

        // The same key handling from the find box, the other way: Alt+Right returns to section 10
        // instead of being used up by the line edit.
        QLineEdit* find = w.famTextToLookFor->txtFind;
        find->setFocus();
        QTest::keyClick(find, Qt::Key_Right, Qt::AltModifier);
        QCoreApplication::processEvents();
        QCOMPARE(app.currentId(), 10);
    }
};

QTEST_MAIN(HistoryTest)
#include "tst_history.moc"
