// The main window: controls, menus, layout for its size, and saving on the way out.
#include "AppHarness.h"
#include "TextFit.h"

#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "notes/frmAddBookMark.h"
#include "notes/frmBookMark.h"
#include "notes/frmNoteSearch.h"
#include "options/frmoptions.h"
#include "output/frmTempWindow.h"
#include "platform/TwipGeometry.h"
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

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace orlenta;
using platform::TwipRect;
using platform::twipRect;
using testing::AppHarness;

// Drives the real main window and compares what its widgets then hold. A test makes its own
// AppHarness, puts a settings file or screen scale in place if it needs one, and only then calls
// startWith, so that the window starts from them. Sizes are set in pixels through setClientSize
// and read back in twips through twipRect. TwipRect has to be a metatype because the layout rows
// carry it through QVariant, from addColumn to QFETCH.
Q_DECLARE_METATYPE(platform::TwipRect)

namespace {

// Gives the window a client area of exactly this many pixels.
void setClientSize(app::frmMain& window, int width, int height) {
    // The window's height includes the menu bar, so its height is added to leave the central
    // widget exactly the size asked for. The events are then run so that the layout has followed
    // before the caller measures.
    window.resize(width, height + window.menuBar()->height());
    QCoreApplication::processEvents();
}

QStringList captions(const QMenu* menu) {
    QStringList all;
    for (const QAction* action : menu->actions()) {
        // The ampersands stay in the text, so a comparison covers the Alt letters as well as the
        // words. A separator becomes a dash, which keeps its place in the order under test.
        all << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return all;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void menusCarryTheirCaptionsAndShortcuts() {
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(3)));
        app::frmMain& w = app.window();
        QCOMPARE(captions(w.mnuMain[0]), (QStringList{"&Print", "-", "&Export to Text File",
                                                      "Export All &Notes...", "-", "E&xit"}));
        QCOMPARE(captions(w.mnuMain[3]),
                 (QStringList{"&Options...", "-", "&Find Your Note...", "All Your &Notes...",
                              "&Goto Page...", "-", "&Feast Preparation Wizard..."}));
        QCOMPARE(captions(w.mnuMain[5]),
                 (QStringList{"Other Sarenic Software you can get!", "-", "&About..."}));
        QCOMPARE(w.mnuFile[app::FileMenu::Exit]->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+X")));
        QCOMPARE(w.mnuTools[app::ToolsMenu::GotoPage]->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(w.mnuPara[9]->shortcut(), QKeySequence(QStringLiteral("Shift+F9")));
        QCOMPARE(w.mnuPara[10]->shortcut(), QKeySequence(QStringLiteral("Shift+F11")));
        // No settings file was written for this harness, so these checked states are the ones the
        // program starts with by itself.
        QVERIFY(w.mnuPara[4]->isChecked());
        QVERIFY(!w.mnuPara[5]->isChecked());
        QVERIFY(w.mnuView[app::ViewMenu::NoteWindow]->isChecked());
        // With no bookmarks kept yet, the menu's slots for them exist but stay hidden; both ends
        // of the range are included.
        for (size_t i = notes::BookMarkMenu::FirstSlot; i <= notes::BookMarkMenu::LastSlot; ++i) {
            QVERIFY(!w.mnuBookMark[i]->isVisible());
        }
        QCOMPARE(w.famGoTo->cmbGoto->count(), 11);
        QCOMPARE(w.famGoTo->cmbGoto->currentText(), QStringLiteral("THE OPENING OF THE WAY"));
        // The bar runs over page numbers, not sections: the book here has only three sections.
        QCOMPARE(w.famMove->hsbMain->minimum(), 3);
        QCOMPARE(w.famMove->hsbMain->maximum(), 206);
        QVERIFY(!w.cmdLocate->isVisible());
        QCOMPARE(w.famHidden->cmdBar->text(), QStringLiteral("Enter note here"));
        QCOMPARE(w.famMove->datMain->caption(), QStringLiteral("Click to move around"));
    }

    void displaySettingsReachBothPanes() {
        AppHarness app;
        // Colours are numbers with red in the lowest byte, then green, then blue: 255 is 0x0000FF
        // and gives pure red, 65280 is 0x00FF00 and gives pure green. A flag of -1 counts as true.
        // The file has to be there before startWith.
        app.writeSettingsFile(
            "[Settings]\nFontName=Liberation Sans\nFontSize=14\nFontBold=-1\nFontItalic=-1\n"
            "ForeColor=255\nBackColor=65280\n");
        QVERIFY(app.startWith(testing::simpleRows(3)));
        for (QPlainTextEdit* pane :
             {app.window().famHidden->txtMainEditor, app.window().famHidden->txtNoteEditor}) {
            QCOMPARE(pane->font().family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(pane->font().pointSize(), 14);
            QVERIFY(pane->font().bold());
            QVERIFY(pane->font().italic());
            QCOMPARE(pane->palette().color(QPalette::Text), QColor(255, 0, 0));
            QCOMPARE(pane->palette().color(QPalette::Base), QColor(0, 255, 0));
        }
        // A change in memory reaches both panes when the page is shown again.
        app.core->displaySettings.FontSize = 30;
        // Blue is the third byte, so this number is blue here, although the same digits in the
        // usual RGB order would be red.
        app.core->displaySettings.BackColor = 0xFF0000;  // blue
        app.window().RedisplayPage();
        QCOMPARE(app.window().famHidden->txtNoteEditor->font().pointSize(), 30);
        QCOMPARE(app.window().famHidden->txtMainEditor->palette().color(QPalette::Base),
                 QColor(0, 0, 255));
    }

    void layoutFollowsTheWindowSize_data() {
        // The layout is in twips at the screen's logical DPI: a screen of twice the DPI
        // places everything where the 96-dpi layout does, in twice the pixels.
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("viewNote");
        QTest::addColumn<double>("framesTop");
        QTest::addColumn<TwipRect>("area");
        QTest::addColumn<TwipRect>("text");
        QTest::addColumn<TwipRect>("note");
        QTest::addColumn<TwipRect>("bar");
        // At 96 dpi a pixel is 15 twips, so the client area is 12000 by 6000. The frames stand
        // 1145 above the bottom: 6000 - 1145 = 4855. The area ends 50 above them, at 4805. From
        // that come off 75 below the note, 700 for the note, 195 for the bar and 150 above the
        // text, which leaves the text 3685. The bar then starts at 150 + 3685 = 3835 and the note
        // at 4030.
        QTest::newRow("800x400, note shown")
            << 96.0 << 800 << 400 << true << 4855.0 << TwipRect{0, 0, 12000, 4805}
            << TwipRect{50, 150, 11900, 3685} << TwipRect{50, 4030, 11900, 700}
            << TwipRect{50, 3835, 11900, 195};
        // Without the note the text gets its height and the bar's too: 4805 - 75 - 150 = 4580. The
        // note and the bar are not resized to the window but parked far to the left, at -20000.
        QTest::newRow("800x400, note hidden")
            << 96.0 << 800 << 400 << false << 4855.0 << TwipRect{0, 0, 12000, 4805}
            << TwipRect{50, 150, 11900, 4580} << TwipRect{-20000, 945, 2850, 700}
            << TwipRect{-20000, 1050, 2850, 195};
        // 400 by 300 pixels are 6000 by 4500 twips. The 1500 twips lost in height all come off the
        // text, 3685 - 1500 = 2185, while the note and the bar keep their heights and move up.
        QTest::newRow("400x300, note shown")
            << 96.0 << 400 << 300 << true << 3355.0 << TwipRect{0, 0, 6000, 3305}
            << TwipRect{50, 150, 5900, 2185} << TwipRect{50, 2530, 5900, 700}
            << TwipRect{50, 2335, 5900, 195};
        // At 192 dpi a pixel is 7.5 twips, so twice the pixels give the same 12000 by 6000 and the
        // same numbers as in the first row.
        QTest::newRow("1600x800 at scale 2, note shown")
            << 192.0 << 1600 << 800 << true << 4855.0 << TwipRect{0, 0, 12000, 4805}
            << TwipRect{50, 150, 11900, 3685} << TwipRect{50, 4030, 11900, 700}
            << TwipRect{50, 3835, 11900, 195};
    }
    void layoutFollowsTheWindowSize() {
        QFETCH(double, dpi);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, viewNote);
        QFETCH(double, framesTop);
        QFETCH(TwipRect, area);
        QFETCH(TwipRect, text);
        QFETCH(TwipRect, note);
        QFETCH(TwipRect, bar);
        AppHarness app;
        // An empty settings file leaves the note pane at its default, which is shown.
        app.writeSettingsFile(viewNote ? "" : "[Settings]\nViewNote=False\n");
        // Replaced before startWith, so that the window is built at this scale from the beginning
        // and not rescaled later.
        app.core->twips = platform::Twips(dpi, dpi);
        QVERIFY(app.startWith(testing::simpleRows(3)));
        app::frmMain& w = app.window();
        setClientSize(w, width, height);
        QCOMPARE(w.central->size(), QSize(width, height));
        for (QWidget* frame : std::initializer_list<QWidget*>{w.famTextToLookFor, w.famMove,
                                                              w.famQuery, w.famGoTo}) {
            QCOMPARE(twipRect(frame).top, framesTop);
        }
        QCOMPARE(twipRect(w.famTextToLookFor).left, 0.0);
        // The frame's left edge does not follow the width: it is 7920 even in the row whose window
        // is only 6000 twips wide.
        QCOMPARE(twipRect(w.famGoTo).left, 7920.0);
        // These compare exact twips, which whole pixels could not give back: a text height of 3685
        // is 245.67 pixels at 96 dpi. The pixel geometry is therefore checked separately below,
        // against the rounding of toPixels.
        QCOMPARE(twipRect(w.famHidden), area);
        QCOMPARE(twipRect(w.famHidden->txtMainEditor), text);
        QCOMPARE(twipRect(w.famHidden->txtNoteEditor), note);
        QCOMPARE(twipRect(w.famHidden->cmdBar), bar);
        const platform::Twips& twips = app.core->twips;
        QCOMPARE(w.famHidden->txtMainEditor->geometry(),
                 twips.toPixels(text.left, text.top, text.width, text.height));
        QCOMPARE(w.famHidden->txtNoteEditor->geometry(),
                 twips.toPixels(note.left, note.top, note.width, note.height));
        QCOMPARE(w.famGoTo->geometry().topLeft(),
                 QPoint(twips.toPixelsX(7920), twips.toPixelsY(framesTop)));
        // A part inside a control has to follow the scale too: 270 twips are 18 pixels at 96 dpi
        // and 36 at 192.
        QCOMPARE(w.famMove->datMain->button(reader::DataNavigator::First)->width(),
                 twips.toPixelsX(270));
    }

    void noControlClipsItsText_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "main";
        QTest::newRow("go to page") << "goto";
        QTest::newRow("note search") << "notes";
        QTest::newRow("query") << "query";
        QTest::newRow("headers index") << "headers";
        QTest::newRow("splash") << "splash";
        QTest::newRow("options") << "options";
        QTest::newRow("add bookmark") << "addBookmark";
        QTest::newRow("edit bookmarks") << "editBookmarks";
        QTest::newRow("about") << "about";
        QTest::newRow("temporary window") << "temp";
    }
    void noControlClipsItsText() {
        QFETCH(QString, window);
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(3)));
        app::frmMain& w = app.window();
        // The row "main" matches no branch below and keeps this value. A new row needs a branch of
        // its own, or it would measure the main window again.
        QWidget* shown = &w;
        // Made here and not in its branch, because shown still points to it when the texts are
        // measured at the end.
        app::frmSplash splash(app.core->twips);
        if (window == QStringLiteral("splash")) {
            splash.show();
            shown = &splash;
        } else if (window == QStringLiteral("goto")) {
            // Triggering the action returns while the new window is open, so the window can be
            // looked up by its type right after. The other branches rely on the same order.
            w.mnuTools[app::ToolsMenu::GotoPage]->trigger();
            shown = testing::openWindow<reader::frmGoto>();
        } else if (window == QStringLiteral("notes")) {
            w.mnuTools[app::ToolsMenu::FindYourNote]->trigger();
            shown = testing::openWindow<notes::frmNoteSearch>();
        } else if (window == QStringLiteral("query")) {
            QTest::mouseClick(w.famQuery->cmdQuery[search::QueryButton::Query], Qt::LeftButton);
            shown = testing::openWindow<search::frmQuery>();
        } else if (window == QStringLiteral("headers")) {
            w.mnuView[app::ViewMenu::HeadersIndex]->trigger();
            shown = testing::openWindow<search::frmHeaders>();
        } else if (window == QStringLiteral("options")) {
            w.mnuTools[app::ToolsMenu::Options]->trigger();
            shown = testing::openWindow<options::frmoptions>();
        } else if (window == QStringLiteral("addBookmark")) {
            w.mnuBookMark[notes::BookMarkMenu::Add]->trigger();
            shown = testing::openWindow<notes::frmAddBookMark>();
        } else if (window == QStringLiteral("editBookmarks")) {
            w.mnuBookMark[notes::BookMarkMenu::Edit]->trigger();
            shown = testing::openWindow<notes::frmBookMark>();
        } else if (window == QStringLiteral("about")) {
            // The index counts separators: the Help menu holds one entry, a separator and then
            // About.
            w.mnuHelp[2]->trigger();
            shown = testing::openWindow<app::frmAbout>();
        } else if (window == QStringLiteral("temp")) {
            w.mnuView[app::ViewMenu::TempWindow]->trigger();
            shown = testing::openWindow<output::frmTempWindow>();
        }
        // Catches a window that did not open, before its controls are looked at.
        QVERIFY(shown != nullptr);
        // Lets the new window be shown and laid out, so that the controls have their final sizes
        // when their texts are measured.
        QCoreApplication::processEvents();
        const QStringList clipped = testing::clippedTexts(shown);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

    void tinyWindowSkipsTheStepsThatCannotBeDone() {
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(3)));
        app::frmMain& w = app.window();
        // An ordinary size first, so that the text pane has a known height to keep when the window
        // becomes too small.
        setClientSize(w, 800, 400);
        const double textHeight = twipRect(w.famHidden->txtMainEditor).height;
        // 1500 twips: the text pane would need a negative height
        setClientSize(w, 800, app.core->twips.toPixelsY(1500));
        // 1500 twips less 1145 for the frames and 50 for the gap leave 305. The text would get 305
        // - 75 - 700 - 195 - 150 = -815, so that step is left out and the pane keeps its earlier
        // height.
        QCOMPARE(twipRect(w.famHidden).height, 305.0);
        QCOMPARE(twipRect(w.famHidden->txtMainEditor).height, textHeight);
        QCOMPARE(twipRect(w.famHidden->txtNoteEditor).height, 700.0);
        // The note is still placed below the text and the bar, with the old text height: 150 +
        // 3685 + 195 = 4030, outside the area that can be seen.
        QCOMPARE(twipRect(w.famHidden->txtNoteEditor).top, 150 + textHeight + 195);
    }

    void windowNeverSmallerThan1000Twips() {
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(3)));
        app.window().resize(20, 20);
        QCoreApplication::processEvents();
        QVERIFY(app.window().width() >= app.core->twips.toPixelsX(1000));
        QVERIFY(app.window().height() >= app.core->twips.toPixelsY(1000));
    }

    void minimiseAndRestoreKeepTheLayout() {
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(3)));
        app::frmMain& w = app.window();
        setClientSize(w, 800, 400);
        // Taken after the resize, so the comparison at the end tells this layout apart from the
        // one the window started with.
        const TwipRect before = twipRect(w.famHidden->txtMainEditor);
        w.showMinimized();
        QCoreApplication::processEvents();
        w.showNormal();
        QCoreApplication::processEvents();
        QCOMPARE(twipRect(w.famHidden->txtMainEditor), before);
    }

    void windowTakesMostOfTheScreen() {
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(3)));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The frame counts: the whole window stands on the screen.
        const QRect frame = app.window().frameGeometry();
        // Makes sure that the platform gives the window a frame at all; without one the checks
        // below could not tell the frame's size from the window's own.
        QVERIFY(frame != app.window().geometry());
        // The fraction is cut off, not rounded: on a screen 1920 wide, 1881.6 becomes 1881.
        QCOMPARE(frame.width(), int(0.98 * screen.width()));
        QCOMPARE(frame.height(), int(0.95 * screen.height()));
        QCOMPARE(frame.topLeft(), screen.topLeft());
    }

    void closingSavesTheSettings_data() {
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("close box") << false;
        QTest::newRow("File > Exit, Ctrl+X") << true;
    }
    void closingSavesTheSettings() {
        QFETCH(bool, byShortcut);
        AppHarness app;
        QVERIFY(app.startWith(testing::simpleRows(3)));
        // Changed only in memory, so the 7 can reach the file only by being saved on the way out.
        app.core->displaySettings.ParagraphsPerPage = 7;
        // Proves that starting wrote no file, so what is read below comes from the closing.
        QVERIFY(!app.settingsFileExists());
        if (byShortcut) {
            app.window().activateWindow();
            // Qt matches a shortcut against the active window, so the key must not be sent before
            // the window is active.
            QVERIFY(QTest::qWaitForWindowActive(&app.window()));
            app.window().famTextToLookFor->txtFind->setFocus();
            // Ctrl+X is also Cut in a line edit. With the focus in the find box, the test shows
            // that the menu's Exit gets the key there as well.
            QTest::keyClick(app.window().famTextToLookFor->txtFind, Qt::Key_X, Qt::ControlModifier);
        } else {
            QVERIFY(app.window().close());
        }
        QVERIFY(app.window().settingsSaved());
        QVERIFY(app.settingsFileContent().contains("ParagraphsPerPage=7"));
        // 700 is the height of the note pane in twips, the same as in the layout rows.
        QVERIFY(app.settingsFileContent().contains("NoteHeight=700"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
