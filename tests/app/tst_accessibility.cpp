// What a screen reader hears in every window, and the keys that move, find and exit.
#include "AccessibleSweep.h"
#include "AppHarness.h"

#include "app/frmAbout.h"
#include "notes/frmAddBookMark.h"
#include "notes/frmBookMark.h"
#include "notes/frmNoteSearch.h"
#include "notes/frmYourNotes.h"
#include "options/frmoptions.h"
#include "output/frmTempWindow.h"
#include "reader/DataNavigator.h"
#include "reader/GoToFrame.h"
#include "reader/MoveFrame.h"
#include "reader/ReadingFrame.h"
#include "reader/frmGoto.h"
#include "search/FindFrame.h"
#include "search/QueryFrame.h"
#include "search/frmHeaders.h"
#include "search/frmQuery.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace orlenta;
using testing::activate;
using testing::AppHarness;
using testing::openWindow;

namespace {

using Opener = std::function<QWidget*(app::frmMain&)>;

// Makes an opener that triggers a menu action and then looks for the window of the given type. It
// takes a function that finds the action, not the action itself, because the test rows are built
// before any main window exists.
template <typename Window>
Opener throughItem(std::function<QAction*(app::frmMain&)> item) {
    // The finder is captured by value, since the opener is kept in the test table long after this
    // call has returned.
    return [item](app::frmMain& w) -> QWidget* {
        item(w)->trigger();
        return openWindow<Window>();
    };
}

// The same for windows opened by a button. The click is a simulated mouse press and release, so it
// takes the button's ordinary path to its handler.
template <typename Window>
Opener throughButton(std::function<QAbstractButton*(app::frmMain&)> button) {
    return [button](app::frmMain& w) -> QWidget* {
        QTest::mouseClick(button(w), Qt::LeftButton);
        return openWindow<Window>();
    };
}

// A section per page on a book of many pages, so that every move shows another page.
std::vector<testing::FixtureRow> tenPages() {
    return testing::simpleRows(10);
}

// The program started on tenPages(), active, with the focus in the named control.
QWidget* startWithFocusIn(AppHarness& app, const QString& control) {
    // Every failure in here comes back as null, so a caller needs a single QVERIFY on the result.
    // The window must be active before the focus is asked for, as focusWidget() only names a
    // widget in the active window.
    if (!app.startWith(tenPages()) || !activate(&app.window())) {
        return nullptr;
    }
    auto* target = app.window().findChild<QWidget*>(control);
    if (!target) {
        return nullptr;
    }
    target->setFocus();
    // The focus may arrive only after events have been handled, so it is waited for; if it never
    // comes, null is returned.
    return QTest::qWaitFor([target] { return QApplication::focusWidget() == target; }) ? target
                                                                                       : nullptr;
}

}  // namespace

// Lets the test table store an Opener in a QVariant. The macro specialises one of Qt's own
// templates and so has to stand outside the namespace above.
Q_DECLARE_METATYPE(Opener)

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row holds a way of reaching one window. Nothing is opened here: the test runs the
    // opener later on a main window freshly started for that row.
    void everyControlHasANameOfItsOwn_data() {
        QTest::addColumn<Opener>("open");
        // Wrapped in Opener explicitly, because the table checks the type of what is streamed in
        // and a bare lambda has a type of its own.
        QTest::newRow("main window") << Opener([](app::frmMain& w) -> QWidget* { return &w; });
        QTest::newRow("options") << throughItem<options::frmoptions>(
            [](app::frmMain& w) { return w.mnuTools[app::ToolsMenu::Options]; });
        QTest::newRow("go to page") << throughItem<reader::frmGoto>(
            [](app::frmMain& w) { return w.mnuTools[app::ToolsMenu::GotoPage]; });
        QTest::newRow("query") << throughButton<search::frmQuery>(
            [](app::frmMain& w) { return w.famQuery->cmdQuery[search::QueryButton::Query]; });
        QTest::newRow("headers") << throughButton<search::frmHeaders>(
            [](app::frmMain& w) { return w.famGoTo->cmdGoTo; });
        QTest::newRow("note search") << throughItem<notes::frmNoteSearch>(
            [](app::frmMain& w) { return w.mnuTools[app::ToolsMenu::FindYourNote]; });
        QTest::newRow("your notes") << throughItem<notes::frmYourNotes>(
            [](app::frmMain& w) { return w.mnuTools[app::ToolsMenu::YourNotes]; });
        QTest::newRow("add bookmark") << throughItem<notes::frmAddBookMark>(
            [](app::frmMain& w) { return w.mnuBookMark[notes::BookMarkMenu::Add]; });
        QTest::newRow("edit bookmarks") << throughItem<notes::frmBookMark>(
            [](app::frmMain& w) { return w.mnuBookMark[notes::BookMarkMenu::Edit]; });
        QTest::newRow("copy window") << throughItem<output::frmTempWindow>(
            [](app::frmMain& w) { return w.mnuView[app::ViewMenu::TempWindow]; });
        QTest::newRow("about") << throughItem<app::frmAbout>(
            [](app::frmMain& w) { return w.mnuHelp[2]; });
    }
    // Opens the row's window and asks the sweep for controls that cannot be told apart. An empty
    // answer passes; otherwise the failure message lists them all.
    void everyControlHasANameOfItsOwn() {
        QFETCH(Opener, open);
        AppHarness app;
        // Two bookmarks, so that the edit dialog opens with rows that must be told apart.
        app.writeSettingsFile(
            "[Settings]\nBookMarkText0=one\nBookMarkSection0=I\nBookMarkPage0=3\nBookMarkID0=1\n"
            "BookMarkText1=two\nBookMarkSection1=II\nBookMarkPage1=4\nBookMarkID1=2\n");
        // Started only after the settings file is written, so that the two bookmarks are there to
        // be read.
        QVERIFY(app.startWith(tenPages()));
        QVERIFY(activate(&app.window()));
        QWidget* window = open(app.window());
        QVERIFY(window);
        const QStringList indistinct = testing::IndistinctControls(window);
        QVERIFY2(indistinct.isEmpty(), qPrintable(indistinct.join(QStringLiteral(" | "))));
    }

    // The expected name and role of controls in the main window, looked up by object name.
    // Renaming an object in the program therefore breaks its row here, even if what is heard stays
    // the same.
    void theMainWindowsControlsAsHeard_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        // The object name serves as the row's title too, so a failure says which control it was.
        // The role travels as an int, which the table can hold without further registration.
        const auto row = [](const char* control, const char* name, QAccessible::Role role) {
            QTest::newRow(control)
                << QString::fromLatin1(control) << QString::fromUtf8(name) << int(role);
        };
        row("txtMain", "Page text", QAccessible::EditableText);
        row("txtNote", "Note on this section", QAccessible::EditableText);
        row("txtFind", "Text to look for", QAccessible::EditableText);
        row("optFind0", "Whole Word", QAccessible::RadioButton);
        row("optFind1", "Any Part", QAccessible::RadioButton);
        row("cmdFind0", "Find next", QAccessible::Button);
        row("cmdFind1", "Find previous", QAccessible::Button);
        row("cmdFind2", "Find first", QAccessible::Button);
        row("cmdFind3", "Find last", QAccessible::Button);
        row("datMainFirst", "First section", QAccessible::Button);
        row("datMainPrevious", "Previous section", QAccessible::Button);
        row("datMainNext", "Next section", QAccessible::Button);
        row("datMainLast", "Last section", QAccessible::Button);
        row("hsbMain", "Page number", QAccessible::ScrollBar);
        row("cmdQuery0", "Query", QAccessible::Button);
        row("cmdQuery1", "UnQuery", QAccessible::Button);
        // A list is heard by the entry it shows (the first division), and by what it is for.
        row("cmbGoto", "THE OPENING OF THE WAY", QAccessible::ComboBox);
        row("cmdGoTo", "Headers", QAccessible::Button);
    }
    void theMainWindowsControlsAsHeard() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        AppHarness app;
        QVERIFY(app.startWith(tenPages()));
        auto* widget = app.window().findChild<QWidget*>(control);
        QVERIFY(widget);
        // Asks through Qt's accessibility interface, the layer a screen reader is served from,
        // instead of reading the widget's properties.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), name);
        QCOMPARE(int(reader->role()), role);
        // Where the two rows of buttons share a caption, the description says what moves.
        if (control.startsWith(QStringLiteral("datMain")) ||
            control.startsWith(QStringLiteral("cmdFind")) || control == QStringLiteral("cmbGoto")) {
            QVERIFY(!reader->text(QAccessible::Description).isEmpty());
        }
    }

    // Ctrl+PgDown and Ctrl+PgUp are the navigator's ▶ and ◀, wherever the focus is, the
    // page and the note pane included.
    void ctrlPageKeysMoveAsTheNavigatorDoes_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("page") << "txtMain";
        QTest::newRow("note pane") << "txtNote";
        QTest::newRow("find box") << "txtFind";
        QTest::newRow("page scroll bar") << "hsbMain";
        QTest::newRow("division list") << "cmbGoto";
    }
    // Moves on by key, back and on again by button, then back by key, comparing section IDs at
    // every stop. A key that went further than the button, or not as far, would end on a different
    // ID.
    void ctrlPageKeysMoveAsTheNavigatorDoes() {
        QFETCH(QString, focus);
        AppHarness app;
        QWidget* target = startWithFocusIn(app, focus);
        QVERIFY(target);
        app::frmMain& w = app.window();
        const qint64 first = app.currentId();
        // Kept so that the end of the test can tell whether the scroll bar came back to where it
        // began.
        const int scrollValue = w.famMove->hsbMain->value();

        QTest::keyClick(target, Qt::Key_PageDown, Qt::ControlModifier);
        // Waited for, since the move need not be finished when the key press returns.
        QTRY_VERIFY(app.currentId() != first);
        const qint64 second = app.currentId();
        // Back to the start by button, so that the next click on Next covers the same stretch as
        // the key did.
        QTest::mouseClick(w.famMove->datMain->button(reader::DataNavigator::Previous),
                          Qt::LeftButton);
        QCOMPARE(app.currentId(), first);
        QTest::mouseClick(w.famMove->datMain->button(reader::DataNavigator::Next), Qt::LeftButton);
        QCOMPARE(app.currentId(), second);  // the key went exactly as far as ▶

        // Sent to whatever has the focus now, as a real key press would be. That it is still the
        // starting widget is checked at the end.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(app.currentId(), first);
        // At the first section ◀ stays there, and so does the key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(app.currentId(), first);
        QCOMPARE(QApplication::focusWidget(), target);
        // Matters most in the row where the scroll bar has the focus: a scroll bar has its own use
        // for PgUp and PgDown, and must not have moved a page by itself as well.
        QCOMPARE(w.famMove->hsbMain->value(), scrollValue);
    }

    // Reached by Tab, the navigator's buttons and the scroll bar work from the keys, and show
    // that the focus is theirs.
    void theNavigatorAndScrollBarWorkFromTheKeys_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::newRow("next section, Space") << "datMainNext" << int(Qt::Key_Space);
        QTest::newRow("last section, Space") << "datMainLast" << int(Qt::Key_Space);
        QTest::newRow("page scroll bar, Right") << "hsbMain" << int(Qt::Key_Right);
        QTest::newRow("page scroll bar, PgDown") << "hsbMain" << int(Qt::Key_PageDown);
    }
    // Checks three things in turn: that Tab reaches the control, that the control then looks
    // focused, and that the key changes the section.
    void theNavigatorAndScrollBarWorkFromTheKeys() {
        QFETCH(QString, control);
        QFETCH(int, key);
        AppHarness app;
        QVERIFY(app.startWith(tenPages()));
        app::frmMain& w = app.window();
        QVERIFY(activate(&w));
        auto* target = w.findChild<QWidget*>(control);
        QVERIFY(target);
        const QColor highlight = target->palette().color(QPalette::Highlight);
        // One pixel in from the left edge, halfway down, where the focus mark is looked for.
        const QPoint edge(1, target->height() / 2);
        // The highlight colour must be absent before the focus comes, or finding it afterwards
        // would prove nothing.
        QVERIFY(target->grab().toImage().pixelColor(edge) != highlight);
        // Starts on the last find button, from where Tab has to lead to the target.
        w.famTextToLookFor->cmdFind[search::FindButton::Last]->setFocus();
        while (QApplication::focusWidget() != target) {
            QWidget* before = QApplication::focusWidget();
            QTest::keyClick(before, Qt::Key_Tab);
            // Also what ends the loop: coming to the first query button means that the target was
            // missed, and the test fails there instead of tabbing round for ever.
            QVERIFY(QApplication::focusWidget() != w.famQuery->cmdQuery[0]);  // passed it by
        }
        QCOMPARE(target->grab().toImage().pixelColor(edge), highlight);

        const qint64 first = app.currentId();
        // The table holds the key as an int, so it is turned back into a Qt::Key here.
        QTest::keyClick(target, Qt::Key(key));
        QTRY_VERIFY(app.currentId() != first);
        // The page numbers are checked for the scroll bar's keys only; for the rows using Space
        // the changed section is enough.
        if (key == Qt::Key_Right) {
            QCOMPARE(w.famMove->hsbMain->value(), 4);  // the page after the first, 3
            QTest::keyClick(target, Qt::Key_Left);
            QCOMPARE(w.famMove->hsbMain->value(), 3);
            QCOMPARE(app.currentId(), first);
        } else if (key == Qt::Key_PageDown) {
            QCOMPARE(w.famMove->hsbMain->value(), 8);  // five pages on, as a click in the trough
        }
    }

    // Leaves the section while its note is still being typed and comes back. Text still there
    // after the return must have been stored on leaving, because the pane had another section in
    // between.
    void ctrlPageDownWritesTheNoteBeingTyped() {
        AppHarness app;
        QWidget* note = startWithFocusIn(app, QStringLiteral("txtNote"));
        QVERIFY(note);
        const qint64 first = app.currentId();
        QTest::keyClicks(note, QStringLiteral("kept"));
        QTest::keyClick(note, Qt::Key_PageDown, Qt::ControlModifier);
        QVERIFY(app.currentId() != first);
        QTest::keyClick(note, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(app.currentId(), first);
        // Looks for the word within the note, since nothing was cleared before typing.
        QVERIFY(app.noteText().contains(QStringLiteral("kept")));
    }

    // Starts from two text panes, where a plain F would be typed, and from a button, which takes
    // no text.
    void ctrlFTakesTheFocusToTheFindBoxWithItsTextSelected_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("page") << "txtMain";
        QTest::newRow("note pane") << "txtNote";
        QTest::newRow("a find button") << "cmdFind0";
    }
    void ctrlFTakesTheFocusToTheFindBoxWithItsTextSelected() {
        QFETCH(QString, from);
        AppHarness app;
        QWidget* start = startWithFocusIn(app, from);
        QVERIFY(start);
        QLineEdit* find = app.window().famTextToLookFor->txtFind;
        find->setText(QStringLiteral("lamp"));
        // With nothing selected beforehand, the selection found later can only come from the key.
        find->deselect();
        // Taken before the key is pressed, to show that Ctrl+F leaves the note as it was.
        const QString noteBefore = app.noteText();

        QTest::keyClick(start, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), find);
        QCOMPARE(find->selectedText(), QStringLiteral("lamp"));
        // No letter typed into the note (an empty one becomes a blank as the pane lets go).
        QCOMPARE(app.noteText().trimmed(), noteBefore.trimmed());
        // Typing now replaces the whole text.
        QTest::keyClicks(find, QStringLiteral("word"));
        QCOMPARE(find->text(), QStringLiteral("word"));
    }

    // Leaves by key with a note half typed, then checks that the window closed, the settings were
    // written and the note reached the book file.
    void ctrlQExitsAsFileExitDoes() {
        AppHarness app;
        QWidget* note = startWithFocusIn(app, QStringLiteral("txtNote"));
        QVERIFY(note);
        // Selects the old note so that the typing replaces it; the exact comparison at the end
        // depends on this.
        app.window().famHidden->txtNoteEditor->selectAll();
        const qint64 id = app.currentId();
        QTest::keyClicks(note, QStringLiteral("typed before exit"));
        QTest::keyClick(note, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!app.window().isVisible());
        QVERIFY(app.window().settingsSaved());
        QVERIFY(app.settingsFileExists());
        // Read from the book file and not from the program, so text that was only held in memory
        // would not pass.
        const auto written = testing::readNoteFromFile(app.bookPath, id);
        // There are two things to unwrap: first the reading itself must have worked, then there
        // must be a note in what was read.
        QVERIFY(written && *written);
        QCOMPARE(**written, QStringLiteral("typed before exit"));
    }

    // The keys added here take no key that was already something's.
    void newKeysClashWithNoMenuItem() {
        AppHarness app;
        QVERIFY(app.startWith(tenPages()));
        // Gathers the shortcuts of the main window's actions one at a time. Each is looked up
        // before it is added, so the second holder of the same keys fails the test, with the keys
        // named in the message.
        QList<QKeySequence> taken;
        for (QAction* action : app.window().findChildren<QAction*>()) {
            for (const QKeySequence& keys : action->shortcuts()) {
                QVERIFY2(!taken.contains(keys), qPrintable(keys.toString()));
                taken << keys;
            }
        }
        // Makes sure that the four keys really are shortcuts of actions. Were one handled
        // elsewhere, the loop above would not have compared it with anything.
        for (const char* keys : {"Ctrl+PgDown", "Ctrl+PgUp", "Ctrl+F", "Ctrl+Q"}) {
            QVERIFY2(taken.contains(QKeySequence(QString::fromLatin1(keys))), keys);
        }
    }
};

// These tests need real widgets, focus and key events, hence the main with a full QApplication.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
