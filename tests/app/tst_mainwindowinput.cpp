// The main window while another window is to be finished first, and where each Alt letter
// goes.
#include "AppHarness.h"

#include "reader/DataNavigator.h"
#include "reader/GoToFrame.h"
#include "reader/MoveFrame.h"
#include "reader/PageComposer.h"
#include "reader/ReadingFrame.h"
#include "reader/frmGoto.h"
#include "search/FindFrame.h"
#include "search/QueryFrame.h"
#include "search/frmHeaders.h"
#include "search/frmQuery.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <array>
#include <memory>
#include <tuple>
#include <vector>

using namespace orlenta;
using testing::activate;
using testing::AppHarness;
using testing::openWindow;

namespace {

// The windows the reader has to finish with before working in the main window again.
enum class FirstWindow { GoTo, Query, Headers };

// Opens the window the way a reader would, from the Tools menu or by a button of the main window,
// and then looks it up by its type. This works only because the trigger or click returns while the
// window is still open. The caller checks the result for null before using it.
QWidget* openFirstWindow(AppHarness& app, FirstWindow which) {
    switch (which) {
        case FirstWindow::GoTo:
            app.window().mnuTools[app::ToolsMenu::GotoPage]->trigger();
            return openWindow<reader::frmGoto>();
        case FirstWindow::Query:
            QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::Query],
                              Qt::LeftButton);
            return openWindow<search::frmQuery>();
        case FirstWindow::Headers:
            QTest::mouseClick(app.window().famGoTo->cmdGoTo, Qt::LeftButton);
            return openWindow<search::frmHeaders>();
    }
    return nullptr;
}

// What a reader does in the main window: each would move the page, open a window, show a
// message or change the note if it got through.
enum class MainWindowInput {
    NextSection,
    PageArrow,
    Query,
    Headers,
    Menu,
    NoteTyping,
    FindEnter,
    TextDropOnNote
};

// Sends the input straight to the widget concerned and does not look at what comes of it. The
// caller compares the state before and after, so a new kind of input needs an effect that one of
// those comparisons can see.
void giveInput(app::frmMain& w, MainWindowInput input) {
    switch (input) {
        case MainWindowInput::NextSection:
            QTest::mouseClick(w.famMove->datMain->button(reader::DataNavigator::Next),
                              Qt::LeftButton);
            break;
        case MainWindowInput::PageArrow: {
            QScrollBar* bar = w.famMove->hsbMain;
            // Three pixels from the right edge at half height is on the arrow at the bar's end,
            // not on its groove or slider.
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
            break;
        }
        case MainWindowInput::Query:
            QTest::mouseClick(w.famQuery->cmdQuery[search::QueryButton::Query], Qt::LeftButton);
            break;
        case MainWindowInput::Headers:
            QTest::mouseClick(w.famGoTo->cmdGoTo, Qt::LeftButton);
            break;
        case MainWindowInput::Menu:
            // The menu bar has no widget for a single title, so the click goes to the middle of
            // the area where the Tools title is drawn.
            QTest::mouseClick(w.menuBar(), Qt::LeftButton, {},
                              w.menuBar()->actionGeometry(w.mnuMain[3]->menuAction()).center());
            break;
        case MainWindowInput::NoteTyping:
            QTest::keyClicks(w.famHidden->txtNoteEditor, QStringLiteral("typed"));
            break;
        case MainWindowInput::FindEnter:
            QTest::keyClick(w.famTextToLookFor->txtFind, Qt::Key_Return);
            break;
        case MainWindowInput::TextDropOnNote: {
            // Text dragged from another program onto the note pane.
            QMimeData dragged;
            dragged.setText(QStringLiteral("dropped"));
            // A text edit takes drops on its viewport, not on itself.
            QWidget* target = w.famHidden->txtNoteEditor->viewport();
            const QPoint at = target->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            // The answer to this event is not looked at: the move and the drop are sent even if
            // the pane refuses, so the drop is tried by itself too.
            QApplication::sendEvent(target, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(target, &move);
            QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(target, &drop);
            break;
        }
    }
}

// Where the focus is when an Alt letter is pressed.
enum class FocusIn { Page, FindBox, DivisionList };

QWidget* focusWidget(app::frmMain& w, FocusIn where) {
    switch (where) {
        case FocusIn::Page:
            return w.famHidden->txtMainEditor;
        case FocusIn::FindBox:
            return w.famTextToLookFor->txtFind;
        case FocusIn::DivisionList:
            return w.famGoTo->cmbGoto;
    }
    return nullptr;
}

// Menus and message boxes are top-level widgets as well, so one that opens raises this count just
// as a dialog does. Hidden windows do not count.
int visibleWindowCount() {
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        count += widget->isVisible() ? 1 : 0;
    }
    return count;
}

}  // namespace

// The first test takes a picture of the main window's state with another window open, tries one
// input and expects the picture unchanged. The other two make the main window active, put the
// focus in a known place and send keys from there. Since focus and activation arrive through the
// event loop, they are waited for with QTRY checks before anything depends on them.
class MainWindowInputTest : public QObject {
    Q_OBJECT
  private slots:
    // Crosses three windows with eight inputs, 24 rows. The number of beeps belongs to the window,
    // not to the input: the query dialog stays silent and the other two beep once, whatever the
    // reader tried.
    void aWindowToFinishFirstBlocksTheMainWindow_data() {
        QTest::addColumn<FirstWindow>("which");
        QTest::addColumn<MainWindowInput>("input");
        QTest::addColumn<int>("beeps");
        const std::array<std::pair<const char*, MainWindowInput>, 8> inputs = {{
            {"navigator", MainWindowInput::NextSection},
            {"page arrow", MainWindowInput::PageArrow},
            {"Query", MainWindowInput::Query},
            {"Headers", MainWindowInput::Headers},
            {"menu bar", MainWindowInput::Menu},
            {"note typing", MainWindowInput::NoteTyping},
            {"Enter in the find box", MainWindowInput::FindEnter},
            {"text dropped on the note", MainWindowInput::TextDropOnNote},
        }};
        const std::array<std::tuple<const char*, FirstWindow, int>, 3> windows = {{
            {"go-to dialog", FirstWindow::GoTo, 1},
            {"query dialog", FirstWindow::Query, 0},
            {"headers index", FirstWindow::Headers, 1},
        }};
        for (const auto& [windowName, which, beeps] : windows) {
            for (const auto& [inputName, input] : inputs) {
                QTest::addRow("%s, %s", windowName, inputName) << which << input << beeps;
            }
        }
    }
    void aWindowToFinishFirstBlocksTheMainWindow() {
        QFETCH(FirstWindow, which);
        QFETCH(MainWindowInput, input);
        QFETCH(int, beeps);
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(12, 1)));
        app::frmMain& w = app.window();
        QWidget* first = openFirstWindow(app, which);
        QVERIFY(first);
        QVERIFY(activate(first));
        // The picture is taken after the window is open and active, so that nothing its opening
        // did is put down to the input.
        const int windows = visibleWindowCount();
        // Counts compositions because a page composed again for the same section would leave the
        // caption and the section number as they were.
        const int composed = w.composer().compositionCount();
        const QString caption = app.caption();
        const QString note = app.noteText();

        // The reader clicks the main window, which becomes active, and tries to work there.
        QVERIFY(activate(&w));
        giveInput(w, input);
        // The window to be finished first must get the activation back by itself; the test does
        // nothing to bring it forward.
        QTRY_COMPARE(QApplication::activeWindow(), first);
        // Runs what the input may have left in the queue, as the checks below expect that nothing
        // happened and would otherwise pass too early.
        QCoreApplication::processEvents();

        QCOMPARE(app.currentId(), 1);
        QCOMPARE(w.composer().compositionCount(), composed);
        QCOMPARE(app.caption(), caption);
        QCOMPARE(app.noteText(), note);
        QCOMPARE(visibleWindowCount(), windows);
        // The menu the input aims at is the Tools menu, number 3.
        QVERIFY(!w.mnuMain[3]->isVisible());
        QVERIFY(app.scripted.messages.shown.isEmpty());
        // An exact count: making the main window active and then working in it must not beep
        // twice.
        QCOMPARE(app.scripted.beeper.beeps, beeps);
        QVERIFY(first->isVisible());
    }

    // A row expects either a menu, by its place in the menu bar, or a button, by its object name.
    // The other column then holds -1 or an empty string.
    void everyAltLetterReachesOneThing_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<FocusIn>("focus");
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("button");
        QTest::newRow("Alt+F: File") << Qt::Key_F << FocusIn::Page << 0 << QString();
        QTest::newRow("Alt+E: Edit") << Qt::Key_E << FocusIn::Page << 1 << QString();
        QTest::newRow("Alt+V: View") << Qt::Key_V << FocusIn::Page << 2 << QString();
        QTest::newRow("Alt+T: Tools") << Qt::Key_T << FocusIn::Page << 3 << QString();
        QTest::newRow("Alt+B: BookMark") << Qt::Key_B << FocusIn::Page << 4 << QString();
        QTest::newRow("Alt+H: Help") << Qt::Key_H << FocusIn::Page << 5 << QString();
        QTest::newRow("Alt+N: Next") << Qt::Key_N << FocusIn::Page << -1 << "cmdFind0";
        QTest::newRow("Alt+P: Previous") << Qt::Key_P << FocusIn::Page << -1 << "cmdFind1";
        QTest::newRow("Alt+L: Last") << Qt::Key_L << FocusIn::Page << -1 << "cmdFind3";
        QTest::newRow("Alt+Q: Query") << Qt::Key_Q << FocusIn::Page << -1 << "cmdQuery0";
        QTest::newRow("Alt+U: UnQuery") << Qt::Key_U << FocusIn::Page << -1 << "cmdQuery1";
        // Two letters are used twice. F is File from the page but First from within the find
        // frame, and H is Help from the page but Headers from within the division frame.
        QTest::newRow("Alt+F in the find frame: First")
            << Qt::Key_F << FocusIn::FindBox << -1 << "cmdFind2";
        QTest::newRow("Alt+H in the division frame: Headers")
            << Qt::Key_H << FocusIn::DivisionList << -1 << "cmdGoTo";
        // H changes its meaning only in the division frame, so from the find frame it still opens
        // Help.
        QTest::newRow("Alt+H in the find frame: Help")
            << Qt::Key_H << FocusIn::FindBox << 5 << QString();
    }
    // Watches all the buttons and menus, not just the expected one, so that a letter which reaches
    // two things at once fails as surely as one which reaches nothing.
    void everyAltLetterReachesOneThing() {
        QFETCH(Qt::Key, key);
        QFETCH(FocusIn, focus);
        QFETCH(int, menu);
        QFETCH(QString, button);
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(3)));
        app::frmMain& w = app.window();
        QVERIFY(activate(&w));
        QWidget* target = focusWidget(w, focus);
        target->setFocus();
        // The focus decides what F and H do, so it has to have arrived before the key is sent.
        QTRY_COMPARE(QApplication::focusWidget(), target);
        // Held by pointer, as a spy cannot be copied or moved into a vector. An entry here and the
        // one in names at the same index belong to the same button.
        std::vector<std::unique_ptr<QSignalSpy>> clicks;
        QStringList names;
        for (QAbstractButton* each : w.central->findChildren<QAbstractButton*>()) {
            clicks.push_back(std::make_unique<QSignalSpy>(each, &QAbstractButton::clicked));
            names << each->objectName();
        }

        QTest::keyClick(target, key, Qt::AltModifier);
        if (menu >= 0) {
            QTRY_VERIFY(w.mnuMain[size_t(menu)]->isVisible());
        } else {
            // The place is checked before it is used as an index: a button that was renamed gives
            // -1.
            const auto at = names.indexOf(button);
            QVERIFY(at >= 0);
            QTRY_COMPARE(clicks[size_t(at)]->count(), 1);
        }
        QTest::qWait(150);  // a button's animated click would land by now
        for (size_t i = 0; i < clicks.size(); ++i) {
            // In a menu row the button's name is empty, so no named button may have been clicked.
            // A button in the central widget therefore needs an object name, since an unnamed one
            // would match the empty string and be expected to click.
            QCOMPARE(clicks[i]->count(), names[qsizetype(i)] == button ? 1 : 0);
        }
        for (size_t m = 0; m < w.mnuMain.size(); ++m) {
            // With -1 no index matches, so a button row also requires that no menu has opened.
            QCOMPARE(w.mnuMain[m]->isVisible(), int(m) == menu);
        }
    }

    void tabWalksTheControlsInScreenOrder_data() {
        QTest::addColumn<bool>("noteShown");
        QTest::addColumn<QStringList>("order");
        // The navigator's buttons and the page scroll bar, left to right, between the find
        // buttons and the query's.
        const QStringList rest = {"txtFind",     "optFind0",    "cmdFind1",     "cmdFind0",
                                  "cmdFind2",    "cmdFind3",    "datMainFirst", "datMainPrevious",
                                  "datMainNext", "datMainLast", "hsbMain",      "cmdQuery0",
                                  "cmdQuery1",   "cmbGoto",     "cmdGoTo",      "txtMain"};
        // The walk starts from the page and ends there again, after 17 stops with the note pane
        // and 16 without it. The order is that of the screen, not of the numbers in the names:
        // cmdFind1 comes before cmdFind0. The radio buttons appear as one stop.
        QTest::newRow("note pane shown") << true << QStringList{"txtNote"} + rest;
        QTest::newRow("note pane hidden") << false << rest;
    }
    void tabWalksTheControlsInScreenOrder() {
        QFETCH(bool, noteShown);
        QFETCH(QStringList, order);
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(3)));
        app::frmMain& w = app.window();
        QVERIFY(activate(&w));
        QPlainTextEdit* note = w.famHidden->txtNoteEditor;
        // The note gets the focus first so that hiding the pane, in the second row, happens while
        // it holds the focus.
        note->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), note);
        if (!noteShown) {
            // Hiding the pane that has the focus leaves no keys going into it unseen.
            w.mnuView[app::ViewMenu::NoteWindow]->trigger();
            QTRY_COMPARE(QApplication::focusWidget(), w.famHidden->txtMainEditor);
        }
        // Both rows start the walk from here, since the first has its focus still in the note.
        w.famHidden->txtMainEditor->setFocus();
        const QString noteBefore = app.noteText();

        QStringList visited;
        for (qsizetype i = 0; i < order.size(); ++i) {
            // Sent to whatever has the focus now, so a control that kept Tab to itself would show
            // up twice in the list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
        // A text edit can also take Tab as a character; the walk passes through the note, so its
        // text must be the same afterwards.
        QCOMPARE(app.noteText(), noteBefore);
    }
};

QTEST_MAIN(MainWindowInputTest)
#include "tst_mainwindowinput.moc"
