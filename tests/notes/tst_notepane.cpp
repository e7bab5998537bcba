// The note pane: the empty-note rule, the splitter bar and showing or hiding the pane.
#include "AppHarness.h"

#include "platform/TwipGeometry.h"
#include "reader/ReadingFrame.h"

#include <QAction>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace orlenta;
using platform::twipRect;
using testing::AppHarness;
using testing::FixtureRow;
using testing::readNoteFromFile;

namespace {

// Gives the window a client area of exactly this many pixels.
void setClientSize(app::frmMain& window, int width, int height) {
    // The window's height includes the menu bar, so its height is added to leave the client area
    // asked for. Events are processed at once so that callers measure the panes after the resize.
    window.resize(width, height + window.menuBar()->height());
    QCoreApplication::processEvents();
}

// Position of a child in its parent's stacking order: higher is drawn on top.
qsizetype stackIndex(const QWidget* widget) {
    // Qt keeps sibling widgets in the parent's child list in drawing order, and raising one moves
    // it to the end of that list.
    return widget->parentWidget()->children().indexOf(widget);
}

}  // namespace

class NotePaneTest : public QObject {
    Q_OBJECT
  private slots:
    // The stored and written notes are optionals so that NULL and an empty text stay apart. Rows
    // with both flags false just give the pane the focus and take it away again. Three spaces must
    // come back as three: the rule fills an empty note and does not shorten a blank one.
    void emptyNoteBecomesOneSpace_data() {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<bool>("deleteByKeys");
        QTest::addColumn<bool>("byMouseMove");
        QTest::addColumn<std::optional<QString>>("written");
        const std::optional<QString> space = QStringLiteral(" ");
        QTest::newRow("emptied, then the text pane clicked")
            << std::optional<QString>(QStringLiteral("old")) << true << false << space;
        QTest::newRow("null note, mouse moves over the pane")
            << std::optional<QString>() << false << true << space;
        QTest::newRow("empty note, mouse moves over the pane")
            << std::optional<QString>(QString()) << false << true << space;
        QTest::newRow("spaces only, focus lost")
            << std::optional<QString>(QStringLiteral("   ")) << false << false
            << std::optional<QString>(QStringLiteral("   "));
        QTest::newRow("spaces only, mouse moves")
            << std::optional<QString>(QStringLiteral("   ")) << false << true
            << std::optional<QString>(QStringLiteral("   "));
    }
    void emptyNoteBecomesOneSpace() {
        QFETCH(std::optional<QString>, stored);
        QFETCH(bool, deleteByKeys);
        QFETCH(bool, byMouseMove);
        QFETCH(std::optional<QString>, written);
        AppHarness app;
        // The second section gives moveNext somewhere to go, and leaving section 1 is what writes
        // its note.
        QVERIFY(startActive(app, {{1, 3, std::nullopt, QStringLiteral("One."), stored},
                                  {2, 4, std::nullopt, QStringLiteral("Two."), std::nullopt}}));
        reader::ReadingFrame* area = app.window().famHidden;
        if (byMouseMove) {
            // Two different positions make sure that at least one of them is a real movement,
            // wherever the pointer was before.
            QTest::mouseMove(area->txtNoteEditor->viewport(), QPoint(20, 10));
            QTest::mouseMove(area->txtNoteEditor->viewport(), QPoint(30, 12));
        } else {
            area->txtNoteEditor->setFocus();
            if (deleteByKeys) {
                // Three Backspaces from the end remove exactly "old". The pane is then still
                // empty, which shows that the rule waits for the focus to leave and does not act
                // during the typing.
                QTest::keyClick(area->txtNoteEditor, Qt::Key_End);
                for (int i = 0; i < 3; ++i) {
                    QTest::keyClick(area->txtNoteEditor, Qt::Key_Backspace);
                }
                QCOMPARE(app.noteText(), QString());
            }
            // The click moves the focus from the note to the text, and that loss is what applies
            // the rule in these rows.
            QTest::mouseClick(area->txtMainEditor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY(!area->txtNoteEditor->hasFocus());
        }
        QCOMPARE(app.noteText(), written.value_or(QString()));
        app.records().moveNext();
        // The outer optional is opened and the inner one compared, so a NULL left in the book
        // would not pass for a space.
        QCOMPARE(*readNoteFromFile(app.bookPath, 1), written);
    }

    // The held height is H - top - T, at 15 twips a pixel. Moves of -4 and -6 lift the bar by 150
    // twips to 3685, and 4805 - 3685 - 150 is 970. The limits apply at the release: 40 pixels down
    // give 220 while held, then 500.
    void draggingTheBar_data() {
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QList<int>>("moves");  // y of each move inside the bar, in pixels
        QTest::addColumn<int>("heldHeight");
        QTest::addColumn<int>("releasedHeight");
        // 400 pixels: famHidden 4805 twips high, bar top 3835, T 150.
        QTest::newRow("within the limits, two moves add up")
            << 400 << Qt::LeftButton << QList<int>{-4, -6} << 970 << 970;
        QTest::newRow("dropped low: below 500 becomes 500")
            << 400 << Qt::LeftButton << QList<int>{40} << 220 << 500;
        // 250 pixels up put the bar at 3835 - 3750 = 85, so the held height is 4805 - 85 - 150 =
        // 4570; the release cuts it to 4805 - 500.
        QTest::newRow("near the top: H - 500")
            << 400 << Qt::LeftButton << QList<int>{-250} << 4570 << 4305;
        // 130 pixels: famHidden 755 twips high, too low for the panes to be laid out anew, so
        // the bar stays at 3835; the upper limit, tested second, wins.
        QTest::newRow("H below 1000: H - 500, below 500")
            << 130 << Qt::LeftButton << QList<int>{2} << -3260 << 255;
        QTest::newRow("right button: the pointer only")
            << 400 << Qt::RightButton << QList<int>{-10} << 700 << 700;
    }
    void draggingTheBar() {
        QFETCH(int, clientHeight);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QList<int>, moves);
        QFETCH(int, heldHeight);
        QFETCH(int, releasedHeight);
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(3)));
        // A twip is 1/1440 of an inch, so 15 to the pixel holds at 96 dots per inch and the
        // table's numbers fit no other scale.
        if (app.core->twips.fromPixelsY(1) != 15.0) {
            QSKIP("the table is worked out for 96 dots per inch");
        }
        app::frmMain& w = app.window();
        setClientSize(w, 800, 400);
        reader::ReadingFrame* area = w.famHidden;
        QPushButton* bar = area->cmdBar;
        // The pointer starts over the text so that the next move really enters the bar.
        QTest::mouseMove(area->txtMainEditor, QPoint(20, 20));
        QTest::mouseMove(bar, QPoint(20, 3));  // no button: the pointer only
        QCOMPARE(bar->cursor().shape(), Qt::SizeVerCursor);
        QCOMPARE(app.core->displaySettings.NoteHeight, 700);
        // The row's own height is set after the panes were laid out at 400 pixels. That is how the
        // 130 pixel row gets a bar that still stands at 3835.
        setClientSize(w, 800, clientHeight);
        const double barTop = twipRect(bar).top;
        const platform::TwipRect textBefore = twipRect(area->txtMainEditor);
        // A reference, so each later comparison sees the value the drag has just stored.
        qint16& noteHeight = app.core->displaySettings.NoteHeight;
        QCOMPARE(noteHeight, 700);

        // Pressed at y 0, so each move's y is the distance the bar travels. The bar follows the
        // pointer, and the next y counts from its new place, which is why the moves add up.
        QTest::mousePress(bar, button, {}, QPoint(20, 0));
        double expectedTop = barTop;
        for (int y : moves) {
            QTest::mouseMove(bar, QPoint(20, y));
            if (button == Qt::LeftButton) {
                expectedTop += y * 15.0;
            }
        }
        // With the right button nothing was added to expectedTop, so this also checks that the bar
        // stayed where it was.
        QCOMPARE(twipRect(bar).top, expectedTop);
        QCOMPARE(noteHeight, heldHeight);
        QCOMPARE(bar->cursor().shape(), Qt::SizeVerCursor);
        if (button == Qt::LeftButton) {
            // While held, the bar is drawn over the text and the text over the note, as the bar
            // may cross both panes before they are laid out again.
            QVERIFY(stackIndex(area->txtNoteEditor) < stackIndex(area->txtMainEditor));
            QVERIFY(stackIndex(area->txtMainEditor) < stackIndex(bar));
            QCOMPARE(twipRect(area->txtMainEditor), textBefore);  // no layout until released
        }

        // Released at the bar's own y 0, which adds no further movement.
        QTest::mouseRelease(bar, button, {}, QPoint(20, 0));
        QCOMPARE(noteHeight, releasedHeight);
        QVERIFY(area->txtNoteEditor->hasFocus());
        if (button == Qt::LeftButton) {
            // The attribute is cleared when a widget's cursor is unset, so the bar has given up
            // the sizing pointer after a drag.
            QVERIFY(!bar->testAttribute(Qt::WA_SetCursor));
            QCOMPARE(twipRect(area->txtNoteEditor).height, double(releasedHeight));
            // After the layout the bar ends exactly where the note pane begins, with no gap or
            // overlap.
            QCOMPARE(twipRect(bar).top + twipRect(bar).height, twipRect(area->txtNoteEditor).top);
        } else {
            QCOMPARE(twipRect(bar).top, barTop);
            QCOMPARE(twipRect(area->txtMainEditor), textBefore);
        }
    }

    void hidingAndShowingKeepTheHeight() {
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(3)));
        app::frmMain& w = app.window();
        setClientSize(w, 800, 400);
        QAction* item = w.mnuView[app::ViewMenu::NoteWindow];
        QVERIFY(item->isChecked());
        // The height is set behind the window's back, so the layout has to be asked for before the
        // panes are measured.
        app.core->displaySettings.NoteHeight = 1200;
        w.MainFormResize();
        const platform::TwipRect shownText = twipRect(w.famHidden->txtMainEditor);
        const platform::TwipRect shownNote = twipRect(w.famHidden->txtNoteEditor);

        item->trigger();
        QVERIFY(!app.core->displaySettings.ViewNote);
        QVERIFY(!item->isChecked());
        // Hiding moves the pane and the bar far off to the left instead of making them invisible,
        // so their position is what tells.
        QCOMPARE(twipRect(w.famHidden->txtNoteEditor).left, -20000.0);
        QCOMPARE(twipRect(w.famHidden->cmdBar).left, -20000.0);
        // With the note gone, the text takes the full 4805 twips less 225, which is 4580.
        QCOMPARE(twipRect(w.famHidden->txtMainEditor).height, 4805 - 225.0);
        QCOMPARE(app.core->displaySettings.NoteHeight, 1200);

        item->trigger();
        QVERIFY(app.core->displaySettings.ViewNote);
        QVERIFY(item->isChecked());
        // The same rectangles as before hiding show that the height of 1200 was kept and used
        // again.
        QCOMPARE(twipRect(w.famHidden->txtMainEditor), shownText);
        QCOMPARE(twipRect(w.famHidden->txtNoteEditor), shownNote);
        QCOMPARE(shownNote.height, 1200.0);

        QVERIFY(w.close());
        QVERIFY(app.settingsFileContent().contains("ViewNote=True"));
    }

    void hiddenAtStartShowsUnchecked() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nViewNote=False\nNoteHeight=900\n");
        QVERIFY(app.startWith(testing::simpleRows(3)));
        QVERIFY(!app.window().mnuView[app::ViewMenu::NoteWindow]->isChecked());
        app.window().mnuView[app::ViewMenu::NoteWindow]->trigger();
        QVERIFY(app.window().mnuView[app::ViewMenu::NoteWindow]->isChecked());
        // The 900 in the settings file does not carry over: the pane opens at 700, the height it
        // also has in the other tests at the start.
        QCOMPARE(twipRect(app.window().famHidden->txtNoteEditor).height, 700.0);
    }
};

QTEST_MAIN(NotePaneTest)
#include "tst_notepane.moc"
