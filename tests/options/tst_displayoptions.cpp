// Display options: the options dialog and its working copy, the font and colour dialogs,
// the View menu's Font Size and Sections per page items and their check marks.
#include "AppHarness.h"

#include "options/frmoptions.h"
#include "platform/Colors.h"
#include "reader/PageComposer.h"
#include "reader/ReadingFrame.h"
#include "search/FindFrame.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace orlenta;
using options::frmoptions;
using testing::activate;
using testing::AppHarness;
using testing::openWindow;

namespace {

// The state each harness in this test class starts from. Colours are decimal numbers with red in
// the lowest byte: 16711680 is 0xFF0000, so just the blue byte is set and the background reads
// back as #0000ff in kUnchanged.
const QByteArray kSettings =
    "[Settings]\nParagraphsPerPage=1\nFontName=Liberation Serif\nFontSize=12\n"
    "Forecolor=16777215\nBackColor=16711680\n";

// Goes through the menu action, as a user would, and hands back the dialog openWindow finds.
// Leaving the dialog destroys it, so the pointer must not be used after Ok, Cancel or Esc.
frmoptions* openOptions(AppHarness& app) {
    app.window().mnuTools[app::ToolsMenu::Options]->trigger();
    return openWindow<frmoptions>();
}

// Font and colours of a pane as "family size bold italic text-rgb base-rgb".
QString looks(const QWidget* widget) {
    // One string lets a single QCOMPARE cover six properties and print them together when it
    // fails. Bold and italic come out as 1 or 0 and name() gives a colour as #rrggbb, so expected
    // values must be written in that form.
    const QFont font = widget->font();
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(font.family())
        .arg(font.pointSize())
        .arg(font.bold())
        .arg(font.italic())
        .arg(widget->palette().color(QPalette::Text).name())
        .arg(widget->palette().color(QPalette::Base).name());
}

// Returns the indexes of the ticked items, so a test can demand exactly one mark and see where it
// stands. Callers read mnuFont from 0 but mnuPara from 1, where an item's index equals its number
// of sections.
QList<int> checkedItems(const auto& items, size_t from) {
    QList<int> checked;
    for (size_t i = from; i < items.size(); ++i) {
        if (items[i]->isChecked()) {
            checked << static_cast<int>(i);
        }
    }
    return checked;
}

// Chooses a new font, text and background colour and two sections a page in the dialog.
void changeEverything(AppHarness& app, frmoptions* dialog) {
    // The answers are queued before any button is clicked, because the scripted dialogs reply
    // during the click itself. The size 11.5 is rounded on the way in and appears as 12 in
    // kChanged.
    app.scripted.dialogs.fontAnswers.push_back(
        platform::FontChoice{QStringLiteral("Liberation Sans"), 11.5, true, true});
    // Both colour buttons draw on this one queue in order, so the text colour has to be queued
    // first and cmdColor clicked first. 33023 is 0x80FF: red 0xFF, green 0x80, blue 0, hence
    // #ff8000.
    app.scripted.dialogs.colorAnswers.push_back(33023);  // (255, 128, 0)
    app.scripted.dialogs.colorAnswers.push_back(0x00FF00);
    // The list starts at one section, so index 1 means two sections a page.
    dialog->cboParagraphsPerPage->setCurrentIndex(1);
    QTest::mouseClick(dialog->cmdChangeFont, Qt::LeftButton);
    QTest::mouseClick(dialog->cmdColor, Qt::LeftButton);
    QTest::mouseClick(dialog->cmdBackColor, Qt::LeftButton);
}

// What looks() gives after changeEverything. 0x00FF00 sets the middle byte alone, so the
// background is the same green whichever end red is at; the text colour is the one that proves the
// byte order.
const QString kChanged = QStringLiteral("Liberation Sans 12 1 1 #ff8000 #00ff00");
const QString kUnchanged = QStringLiteral("Liberation Serif 12 0 0 #ffffff #0000ff");

}  // namespace

// Each test builds its own AppHarness over twelve simple sections, so no setting carries over from
// one to the next. Font and colour dialogs are scripted: they record what they were asked and
// return queued answers, while the options dialog and the menus are the real ones.
class DisplayOptionsTest : public QObject {
    Q_OBJECT
  private slots:
    void dialogShowsTheSettings() {
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(12), kSettings));
        // Changed in memory after the start, while the settings file still says 1. Showing 7
        // proves that the dialog takes its values from the live settings when it opens, not from
        // the file.
        app.core->displaySettings.ParagraphsPerPage = 7;
        frmoptions* dialog = openOptions(app);
        QVERIFY(dialog);
        // The main window must stay usable beside the dialog, since clicking it is one of the ways
        // to leave, as applyingOrDropping checks.
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Options"));
        // The whole mask must be absent: a single one of these hints left in the flags makes the
        // expression non-zero and fails the check.
        QVERIFY(!(dialog->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                           Qt::WindowMinMaxButtonsHint)));
        // Equal minimum and maximum sizes are how a Qt window is kept from being resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->famGeneral->title(), QStringLiteral("General settings"));
        QCOMPARE(dialog->Label1->text(), QStringLiteral("# of sections to display per page"));
        QCOMPARE(dialog->famFont->title(), QStringLiteral("Display font"));
        QCOMPARE(dialog->cboParagraphsPerPage->count(), 10);
        QCOMPARE(dialog->cboParagraphsPerPage->itemText(9), QStringLiteral("10"));
        QCOMPARE(dialog->cboParagraphsPerPage->currentText(), QStringLiteral("7"));
        // The working copy is compared as well as the visible text, since Ok applies the copy. The
        // cast matches the field's type, which QCOMPARE needs to compare the two.
        QCOMPARE(dialog->working().ParagraphsPerPage, qint16(7));
        QCOMPARE(dialog->txtSample->text(), QStringLiteral("Sample"));
        QCOMPARE(dialog->txtSample->alignment(), Qt::AlignCenter);
        QCOMPARE(looks(dialog->txtSample), kUnchanged);
        QVERIFY(dialog->cmdOptions[frmoptions::Ok]->isDefault());
        QCOMPARE(dialog->cmdChangeFont->text(), QStringLiteral("&Font"));
        QCOMPARE(dialog->cmdColor->text(), QStringLiteral("Text C&olor"));
        QCOMPARE(dialog->cmdBackColor->text(), QStringLiteral("Back C&olor"));
    }

    // Ok is the one way out that keeps the changes; the other three must leave the panes, the
    // page, the menu mark and the settings file as they were.
    void applyingOrDropping_data() {
        QTest::addColumn<QString>("leaveBy");
        QTest::addColumn<bool>("applied");
        QTest::newRow("Ok") << "ok" << true;
        QTest::newRow("Cancel") << "cancel" << false;
        QTest::newRow("Esc") << "esc" << false;
        QTest::newRow("the main window clicked") << "main" << false;
    }
    void applyingOrDropping() {
        QFETCH(QString, leaveBy);
        QFETCH(bool, applied);
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(12), kSettings));
        // Kept from before the dialog opens, as the expected page for the rows that drop the
        // changes.
        const QString page = app.pageText();
        frmoptions* dialog = openOptions(app);
        // The dialog has to be the active window first; otherwise activating the main window in
        // the last row would take nothing away from it.
        QVERIFY(activate(dialog));
        // A QPointer turns null when its object is destroyed, so it can tell whether the dialog
        // still exists without touching freed memory.
        QPointer<frmoptions> alive(dialog);
        changeEverything(app, dialog);
        QCOMPARE(app.scripted.dialogs.fontRequests.size(), 1);
        // The font dialog opens on the current font, so a user who changes just the size keeps the
        // name.
        QCOMPARE(app.scripted.dialogs.fontRequests[0].name, QStringLiteral("Liberation Serif"));
        QCOMPARE(app.scripted.dialogs.fontRequests[0].size, 12.0);
        QCOMPARE(app.scripted.dialogs.fontFlags, QList<int>{3});
        // The requests come in click order, text colour then background, and each starts from its
        // own present value. Swapped buttons would show up here even if the answers happened to
        // fit.
        QCOMPARE(app.scripted.dialogs.colorRequests, QList<int>({16777215, 16711680}));
        QCOMPARE(looks(dialog->txtSample), kChanged);
        QVERIFY(alive);  // the font and colour dialogs did not close it
        // Nothing outside the dialog sees the working copy yet.
        QCOMPARE(looks(app.window().famHidden->txtMainEditor), kUnchanged);

        if (leaveBy == "ok") {
            QTest::mouseClick(dialog->cmdOptions[frmoptions::Ok], Qt::LeftButton);
        } else if (leaveBy == "cancel") {
            QTest::mouseClick(dialog->cmdOptions[frmoptions::Cancel], Qt::LeftButton);
        } else if (leaveBy == "esc") {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            QVERIFY(activate(&app.window()));
        }
        // The dialog may be deleted from the event loop rather than inside the click, so the check
        // keeps running events until the pointer is null. Below this point the dialog must not be
        // used.
        QTRY_VERIFY(!alive);

        const QString expected = applied ? kChanged : kUnchanged;
        QCOMPARE(looks(app.window().famHidden->txtMainEditor), expected);
        QCOMPARE(looks(app.window().famHidden->txtNoteEditor), expected);
        QCOMPARE(app.pageText(),
                 applied ? QStringLiteral("Section 1.\r\n\r\nSection 2.\r\n\r\n") : page);
        // The tick must move with the setting, from item 1 to item 2 when applied, and leave no
        // second item ticked.
        QCOMPARE(checkedItems(app.window().mnuPara, 1), QList<int>{applied ? 2 : 1});
        QVERIFY(app.scripted.messages.shown.isEmpty());

        // Closing the main window writes the settings, so the file is read after it.
        QVERIFY(app.window().close());
        const QString ini = QString::fromUtf8(app.settingsFileContent());
        for (const char* line : {"FontName=Liberation Sans", "FontBold=-1", "FontItalic=-1",
                                 "ForeColor=33023", "BackColor=65280", "ParagraphsPerPage=2"}) {
            // One comparison covers both outcomes: with Ok every line must be present, otherwise
            // none may be. The added line end makes the match reach the end of the value, so
            // ParagraphsPerPage=20 would not pass for 2.
            QCOMPARE(ini.contains(QString::fromLatin1(line) + '\n'), applied);
        }
    }

    // No answers are queued here, and a scripted dialog with an empty queue acts as cancelled. The
    // request counts prove that the dialogs were opened, so unchanged looks cannot come from
    // clicks that missed.
    void cancelledFontOrColourDialogChangesNothing() {
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(12), kSettings));
        frmoptions* dialog = openOptions(app);
        QTest::mouseClick(dialog->cmdChangeFont, Qt::LeftButton);
        QTest::mouseClick(dialog->cmdColor, Qt::LeftButton);
        QTest::mouseClick(dialog->cmdBackColor, Qt::LeftButton);
        QCOMPARE(app.scripted.dialogs.fontRequests.size(), 1);
        QCOMPARE(app.scripted.dialogs.colorRequests.size(), 2);
        QCOMPARE(looks(dialog->txtSample), kUnchanged);
        QCOMPARE(dialog->working().FontName, QStringLiteral("Liberation Serif"));
        QVERIFY(app.scripted.messages.shown.isEmpty());
        // Ok must also be harmless afterwards: a cancelled dialog may not leave a blank font or a
        // zero colour in the working copy for it to apply.
        QTest::mouseClick(dialog->cmdOptions[frmoptions::Ok], Qt::LeftButton);
        QCOMPARE(looks(app.window().famHidden->txtMainEditor), kUnchanged);
    }

    void fontNameTheSystemLacksIsStoredAsChosen() {
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(12), kSettings));
        frmoptions* dialog = openOptions(app);
        app.scripted.dialogs.fontAnswers.push_back(
            platform::FontChoice{QStringLiteral("No Such Face 9"), 14, false, false});
        QTest::mouseClick(dialog->cmdChangeFont, Qt::LeftButton);
        QTest::mouseClick(dialog->cmdOptions[frmoptions::Ok], Qt::LeftButton);
        // QFont::family() returns the name that was asked for, not the face the system puts in its
        // place, so this can pass on a machine without such a font.
        QCOMPARE(app.window().famHidden->txtMainEditor->font().family(),
                 QStringLiteral("No Such Face 9"));
        QVERIFY(app.window().close());
        QVERIFY(app.settingsFileContent().contains("FontName=No Such Face 9\n"));
    }

    // A half goes to the even neighbour: 10.5 becomes 10 but 11.5 becomes 12, where plain rounding
    // up would give 11 and 12. Other fractions go to the nearest size, and the result is held
    // between 1 and 400, so 0.25 gives 1 instead of 0.
    void fontSizeRoundsHalvesToEven_data() {
        QTest::addColumn<double>("chosen");
        QTest::addColumn<int>("stored");
        QTest::newRow("10.5") << 10.5 << 10;
        QTest::newRow("11.5") << 11.5 << 12;
        QTest::newRow("12.25") << 12.25 << 12;
        QTest::newRow("12.75") << 12.75 << 13;
        QTest::newRow("whole") << 16.0 << 16;
        QTest::newRow("below one point") << 0.25 << 1;
        // Beyond the largest a start reads back, it would be lost at the next start.
        QTest::newRow("beyond the largest") << 512.0 << 400;
    }
    void fontSizeRoundsHalvesToEven() {
        QFETCH(double, chosen);
        QFETCH(int, stored);
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(12), kSettings));
        frmoptions* dialog = openOptions(app);
        app.scripted.dialogs.fontAnswers.push_back(
            platform::FontChoice{QStringLiteral("Liberation Serif"), chosen, false, false});
        QTest::mouseClick(dialog->cmdChangeFont, Qt::LeftButton);
        // Both the stored number and the sample are checked, so the preview cannot show a size
        // other than the one Ok would apply.
        QCOMPARE(int(dialog->working().FontSize), stored);
        QCOMPARE(dialog->txtSample->font().pointSize(), stored);
    }

    void okWithoutChangesShowsThePageAgain() {
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(12), kSettings));
        platform::TextBox* note = app.window().famHidden->txtNote;
        // Typed with key events rather than set in code, so the note counts as the user's own
        // unsaved edit.
        QTest::keyClicks(app.window().famHidden->txtNoteEditor, QStringLiteral("kept"));
        QTest::mouseClick(openOptions(app)->cmdOptions[frmoptions::Ok], Qt::LeftButton);
        QCOMPARE(note->text(), QStringLiteral("kept"));
        // Read back from the book file, because the pane alone could still show a note that was
        // never written. By the time Ok has redisplayed the page, the edit must already be saved.
        QCOMPARE(testing::readNoteFromFile(app.bookPath, 1),
                 std::optional(std::optional(note->text())));
    }

    void fontSizeItems_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("size");
        QTest::newRow("&Small") << 0 << 10;
        QTest::newRow("&Medium") << 1 << 14;
        QTest::newRow("&Large") << 2 << 17;
        QTest::newRow("&Extra Large") << 3 << 24;
        QTest::newRow("&Really too large") << 4 << 30;
    }
    void fontSizeItems() {
        QFETCH(int, item);
        QFETCH(int, size);
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(12), kSettings));
        // The starting size of 12 matches none of the five items, so none is ticked until one is
        // chosen.
        QCOMPARE(checkedItems(app.window().mnuFont, 0), QList<int>());
        // Small is chosen first so that the tick has to move in the later rows. In the row for
        // Small itself the item is triggered twice, which must not toggle its tick off.
        app.window().mnuFont[0]->trigger();
        app.window().mnuFont[static_cast<size_t>(item)]->trigger();
        QCOMPARE(app.window().famHidden->txtMainEditor->font().pointSize(), size);
        QCOMPARE(app.window().famHidden->txtNoteEditor->font().pointSize(), size);
        QCOMPARE(checkedItems(app.window().mnuFont, 0), QList<int>{item});
    }

    void optionsLeaveTheFontSizeMarkAlone() {
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(12), kSettings));
        // The tick remembers the item last chosen here, not the current size: after Large and then
        // 20 points from the dialog, item 2 stays ticked although the text is no longer 17 points.
        app.window().mnuFont[2]->trigger();
        frmoptions* dialog = openOptions(app);
        app.scripted.dialogs.fontAnswers.push_back(
            platform::FontChoice{QStringLiteral("Liberation Serif"), 20, false, false});
        QTest::mouseClick(dialog->cmdChangeFont, Qt::LeftButton);
        QTest::mouseClick(dialog->cmdOptions[frmoptions::Ok], Qt::LeftButton);
        QCOMPARE(app.window().famHidden->txtMainEditor->font().pointSize(), 20);
        QCOMPARE(checkedItems(app.window().mnuFont, 0), QList<int>{2});
    }

    // F1, F3 and F9 give their own number, but ten sections are on F11, so the count cannot be
    // worked out from the key alone.
    void sectionsPerPageKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("count");
        QTest::newRow("Shift+F1") << int(Qt::Key_F1) << 1;
        QTest::newRow("Shift+F3") << int(Qt::Key_F3) << 3;
        QTest::newRow("Shift+F9") << int(Qt::Key_F9) << 9;
        QTest::newRow("Shift+F11") << int(Qt::Key_F11) << 10;
    }
    void sectionsPerPageKeys() {
        QFETCH(int, key);
        QFETCH(int, count);
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(12), kSettings));
        // Five differs from every count in the rows, so each key has a real change to make; from
        // the starting value of 1, Shift+F1 would have none.
        app.window().mnuPara[5]->trigger();
        // The page is composed once, with FillingCombo set while its text goes in.
        QList<bool> fillingAtRedisplay;
        const int composedBefore = app.window().composer().compositionCount();
        // Context object for the connection. It is declared after the harness and the list, so it
        // is destroyed first and cuts the connection before the list goes and the application
        // shuts down.
        QObject watch;
        QObject::connect(app.window().famHidden->txtMainEditor, &QPlainTextEdit::textChanged,
                         &watch, [&] { fillingAtRedisplay << app.core->FillingCombo; });
        // Sent to the find box, which shows that the shortcut works while the focus is in a text
        // field.
        QTest::keyClick(app.window().famTextToLookFor->txtFind, Qt::Key(key), Qt::ShiftModifier);
        QCOMPARE(app.window().composer().compositionCount() - composedBefore, 1);
        // Without this, a page that was never rewritten would leave the list empty and the next
        // check would pass for nothing.
        QVERIFY(!fillingAtRedisplay.isEmpty());
        QVERIFY(!fillingAtRedisplay.contains(false));
        QVERIFY(!app.core->FillingCombo);
        QCOMPARE(app.core->displaySettings.ParagraphsPerPage, qint16(count));
        QCOMPARE(checkedItems(app.window().mnuPara, 1), QList<int>{count});
        // Twelve sections are enough to fill even the ten-section page, so the count is not cut
        // short by the end of the book.
        QCOMPARE(app.pageText().count(QStringLiteral("Section ")), count);
    }

    void toolsMenu() {
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(12), kSettings));
        const auto& tools = app.window().mnuTools;
        QCOMPARE(tools[1]->text(), QStringLiteral("&Options..."));
        QVERIFY(tools[2]->isSeparator() && tools[5]->isSeparator());
        QCOMPARE(tools[6]->text(), QStringLiteral("&Feast Preparation Wizard..."));
        QTest::keyClick(app.window().famTextToLookFor->txtFind, Qt::Key_O, Qt::ControlModifier);
        frmoptions* dialog = openWindow<frmoptions>();
        QVERIFY(dialog);
        tools[1]->trigger();  // brought forward, not a second one
        QCOMPARE(app.window().findChildren<frmoptions*>().size(), 1);
    }
};

QTEST_MAIN(DisplayOptionsTest)
#include "tst_displayoptions.moc"
