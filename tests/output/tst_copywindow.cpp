// Copying the page's selection, and the temporary window with its own copy of the page.
#include "AppHarness.h"
#include "OutputFixture.h"

#include "output/OutputCommands.h"
#include "output/frmTempWindow.h"
#include "reader/ReadingFrame.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;
using testing::OutputFixture;

namespace {

// Font and colours are chosen to stand out: size 15, bold and italic to see whether the temporary
// window takes them over, red text (255) on green (65280) to see that it does not take the
// colours.
const QByteArray kCopySettings =
    "[Settings]\nParagraphsPerPage=1\nFontName=Liberation Serif\nFontSize=15\n"
    "FontBold=-1\nFontItalic=-1\nForeColor=255\nBackColor=65280\n";

// The first page as the reading area shows it: its section and the page's empty line.
const QString kFirstPage = QStringLiteral("First line.\r\nSecond line.\r\n\r\n");

// With one section a page this makes two pages of different text, and just the first has a note.
std::vector<FixtureRow> twoPages() {
    return {{1, 3, std::nullopt, QStringLiteral("First line.\r\nSecond line."),
             QStringLiteral("A note of mine.")},
            {2, 4, std::nullopt, QStringLiteral("Another page."), std::nullopt}};
}

// Looks through the application's top-level windows instead of asking the output commands, so it
// also finds a window they no longer keep track of.
QList<output::frmTempWindow*> tempWindows() {
    QList<output::frmTempWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<output::frmTempWindow*>(widget)) {
            found << window;
        }
    }
    return found;
}

}  // namespace

// Tests that need real shortcuts and settings run the whole application; those about the commands
// themselves use OutputFixture and call them directly, with the page text set by hand.
class CopyWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Positions count a line break as two characters. In the second row, start 6 skips "First "
    // and length 13 is 5 for "line.", 2 for the break and 6 for "Second".
    void copyTakesThePageSelectionFromEitherPane_data() {
        QTest::addColumn<bool>("fromNotePane");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("copied");
        QTest::newRow("page pane, two characters") << false << 0 << 2 << "Fi";
        QTest::newRow("note pane, across the line break") << true << 6 << 13 << "line.\r\nSecond";
    }
    void copyTakesThePageSelectionFromEitherPane() {
        QFETCH(bool, fromNotePane);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, copied);
        AppHarness app;
        QVERIFY(startActive(app, twoPages(), kCopySettings));
        reader::ReadingFrame& area = *app.window().famHidden;
        area.txtMain->setSelStart(start);
        area.txtMain->setSelLength(length);
        // A decoy: "A not" is selected in the note. If Copy took the selection of the pane with
        // the focus, the second row would put this on the clipboard instead of the page's text.
        area.txtNote->setSelStart(0);
        area.txtNote->setSelLength(5);
        QPlainTextEdit* focus = fromNotePane ? area.txtNoteEditor : area.txtMainEditor;
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(app.scripted.clipboard.content, copied);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    // A single character is too short to copy, while the two-character row above goes through, so
    // the limit lies between them.
    void copyOfOneCharacterAsksForMore() {
        OutputFixture f;
        QVERIFY(f.open(twoPages(), kFirstPage));
        AppHarness& app = f.app;
        // Filled beforehand so that a refused copy can be seen to leave the old content alone,
        // rather than clear it.
        app.scripted.clipboard.content = QStringLiteral("before");
        f.area.txtMain->setSelStart(0);
        f.area.txtMain->setSelLength(1);
        f.commands->Copy();
        QCOMPARE(app.scripted.messages.texts(),
                 QStringList{QStringLiteral("Please highlight some text first")});
        QCOMPARE(app.scripted.messages.shown.first().icon, platform::MessageIcon::Information);
        QCOMPARE(app.scripted.clipboard.content, QStringLiteral("before"));
    }

    void temporaryWindowIsASnapshotInTheReadersFont() {
        AppHarness app;
        QVERIFY(startActive(app, twoPages(), kCopySettings));
        const QString firstPage = app.pageText();
        QTest::keyClick(app.window().famHidden->txtMainEditor, Qt::Key_N, Qt::ControlModifier);
        // Held in a QPointer because opening the window again is expected to destroy this one.
        QPointer<output::frmTempWindow> first = app.window().output().tempWindow();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), QStringLiteral("Temporary Window"));
        QCOMPARE(first->txtTempWindow->text(), firstPage);
        const QFont font = first->txtTempWindowEditor->font();
        QCOMPARE(font.family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(font.pointSize(), 15);
        QVERIFY(font.bold() && font.italic());
        // The desktop's colours, not the page's.
        const QPalette system = QApplication::palette(first->txtTempWindowEditor);
        QCOMPARE(first->txtTempWindowEditor->palette().color(QPalette::Base),
                 system.color(QPalette::Base));
        QCOMPARE(first->txtTempWindowEditor->palette().color(QPalette::Text),
                 system.color(QPalette::Text));

        // The window does not follow the page; opening it again replaces it.
        app.records().moveNext();
        // Makes sure the page really changed; if it had not, the unchanged text in the window
        // would prove nothing.
        QVERIFY(app.pageText() != firstPage);
        QCOMPARE(first->txtTempWindow->text(), firstPage);
        app.window().mnuView[app::ViewMenu::TempWindow]->trigger();
        // Tested straight after the trigger, without waiting for events: the old window must be
        // gone by the time the command returns, so two are never left side by side.
        QVERIFY(!first);
        QCOMPARE(tempWindows().size(), 1);
        QCOMPARE(tempWindows().first()->txtTempWindow->text(), app.pageText());
    }

    void temporaryWindowButtonsAndKeys() {
        OutputFixture f;
        QVERIFY(f.open(twoPages(), kFirstPage));
        AppHarness& app = f.app;
        f.commands->ShowTempWindow();
        QPointer<output::frmTempWindow> window = f.commands->tempWindow();
        // Key presses reach the default button just as for a user once the window is active, so
        // this comes before Enter is sent.
        QVERIFY(window && testing::activate(window));

        // Enter is Copy; with nothing selected it says so, in the window's own words.
        QTest::keyClick(window->txtTempWindowEditor, Qt::Key_Return);
        QCOMPARE(app.scripted.messages.texts(),
                 QStringList{QStringLiteral("Please highlight some test first")});
        // The text is compared to show that Enter did not also put a line break into the editor.
        QCOMPARE(window->txtTempWindow->text(), f.pageText());

        // Button 2 selects the whole text and button 1 copies it, so this order matters: copying
        // first would bring up the message again.
        QTest::mouseClick(window->cmdTemp[2], Qt::LeftButton);
        QCOMPARE(window->txtTempWindow->selText(), f.pageText());
        QTest::mouseClick(window->cmdTemp[1], Qt::LeftButton);
        QCOMPARE(app.scripted.clipboard.content, f.pageText());
        QVERIFY(app.scripted.clipboard.content.contains(QStringLiteral("\r\n")));
        // Still the one message from Enter, so the successful copy added none.
        QCOMPARE(app.scripted.messages.shown.size(), 1);

        // The button clicks may have moved the focus, and Escape has to work from inside the text
        // as well.
        window->txtTempWindowEditor->setFocus();
        QTest::keyClick(window->txtTempWindowEditor, Qt::Key_Escape);
        QTRY_VERIFY(!window);
        QVERIFY(tempWindows().isEmpty());

        // Opened afresh, since Escape destroyed the first window, to show that button 0 closes it
        // in the same way.
        f.commands->ShowTempWindow();
        window = f.commands->tempWindow();
        QVERIFY(window);
        QTest::mouseClick(window->cmdTemp[0], Qt::LeftButton);
        QTRY_VERIFY(!window);
    }
};

QTEST_MAIN(CopyWindowTest)
#include "tst_copywindow.moc"
