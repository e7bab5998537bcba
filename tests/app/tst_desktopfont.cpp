// Every window under the desktop's font, from 8 to 14 pt, left to right and right to left:
// no caption is cut off and every control stands inside its window.
#include "AppHarness.h"
#include "TextFit.h"

#include "app/Translations.h"
#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "notes/BookMarkMenu.h"
#include "notes/frmAddBookMark.h"
#include "notes/frmBookMark.h"
#include "notes/frmNoteSearch.h"
#include "notes/frmYourNotes.h"
#include "options/frmoptions.h"
#include "output/frmPrint.h"
#include "output/frmTempWindow.h"
#include "reader/GoToFrame.h"
#include "reader/ReadingFrame.h"
#include "reader/frmGoto.h"
#include "search/FindFrame.h"
#include "search/QueryFrame.h"
#include "search/frmHeaders.h"
#include "search/frmQuery.h"
#include "wizard/frmFeast.h"
#include "wizard/frmFeastSelect.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

#include <functional>
#include <memory>

using namespace orlenta;
using testing::AppHarness;

namespace {

// Opens the program's windows one at a time in a fixed font and fails with the names of any
// captions or controls that do not fit. Each data row sets the layout direction, starts a fresh
// AppHarness in the wanted point size, gets the window from open() and measures it only after
// pending events have run. Problems met on the way to a window, such as in the wizard's choosing
// dialog, go into the same list as those of the window itself, so one check reports them all. Two
// further tests cover sideways scrolling of the main window and the fixed size of the print
// window. The layout direction belongs to the whole application, so cleanup() puts it back after
// each run.
const QString kFamily = QStringLiteral("DejaVu Sans");

// The wizard walk searches for "unity" and then picks item 0 of what was found, so at least one
// row must keep that word.
std::vector<testing::FixtureRow> book() {
    return {{1, 3, QStringLiteral("I"), QStringLiteral("Unity first."), {}},
            {2, 4, QStringLiteral("II"), QStringLiteral("Second, on unity."), {}},
            {3, 5, QStringLiteral("III"), QStringLiteral("Third."), {}}};
}

// A window the screen cannot hold would cut its own controls.
QStringList beyondTheScreen(const QWidget* window) {
    // Only the size is compared, not the position: a window exactly as large as the free area
    // passes, and one pushed partly off the screen is not reported here.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (window->width() <= screen.width() && window->height() <= screen.height()) {
        return {};
    }
    return {QStringLiteral("%1 is %2x%3")
                .arg(window->objectName())
                .arg(window->width())
                .arg(window->height())};
}

// Opens the wizard and walks it to this step; the choosing dialog of the topic step is
// checked while it is open, into clipped.
wizard::frmFeast* wizardAt(app::frmMain& w, int step, QStringList& clipped) {
    // Returns null when no wizard opened; the loop is then skipped and the caller's QVERIFY fails.
    w.mnuTools[app::ToolsMenu::FeastWizard]->trigger();
    auto* wizard = testing::openWindow<wizard::frmFeast>();
    // The counter is the step being left, so the loop stops with the wanted step on show: for step
    // 5 it leaves steps 1 to 4, and for step 1 it presses nothing.
    for (int at = 1; wizard != nullptr && at < step; ++at) {
        if (at == 3) {
            wizard->cmbNumber->setCurrentIndex(0);
        }
        if (at == 4) {
            QTest::keyClicks(wizard->txtConcept, QStringLiteral("unity"));
            // The click on Next further down does not return while the modal dialog is open, so
            // the work on the dialog must be queued first. The timer then fires inside the
            // dialog's own event loop.
            QTimer::singleShot(0, [&clipped] {
                auto* dialog =
                    qobject_cast<wizard::frmFeastSelect*>(QApplication::activeModalWidget());
                // A failure here cannot stop the test from inside the timer, so it is left as text
                // in the list that the caller requires to be empty.
                if (dialog == nullptr) {
                    clipped << QStringLiteral("no choosing dialog");
                    return;
                }
                clipped << testing::clippedTexts(dialog) << beyondTheScreen(dialog);
                // Something has to be chosen and the dialog closed from here, or the click that
                // opened it would never come back.
                dialog->lstFeast->item(0)->setSelected(true);
                QTest::mouseClick(dialog->cmdFeastSelect[1], Qt::LeftButton);
            });
        }
        // The buttons are counted from 0 and the steps from 1: leaving step 4 presses cmdNext[3].
        QTest::mouseClick(wizard->cmdNext[static_cast<size_t>(at - 1)], Qt::LeftButton);
    }
    return wizard;
}

// The window named, opened as the reader opens it; owned holds one the test makes itself.
QWidget* open(AppHarness& app, const QString& name, std::unique_ptr<QWidget>& owned,
              QStringList& clipped) {
    app::frmMain& w = app.window();
    if (name == QStringLiteral("main")) {
        return &w;
    }
    // These two are built directly from the harness's twips instead of through a menu, and belong
    // to the caller through owned.
    if (name == QStringLiteral("splash")) {
        owned = std::make_unique<app::frmSplash>(app.core->twips);
    } else if (name == QStringLiteral("print")) {
        owned = std::make_unique<output::frmPrint>(app.core->twips);
    }
    if (owned) {
        owned->show();
        return owned.get();
    }
    // The openers are stored as functions so that only the window asked for is opened. They
    // capture locals by reference, which holds because the chosen one is called before this
    // function returns.
    const std::map<QString, std::function<QWidget*()>> openers = {
        {QStringLiteral("options"),
         [&] {
             w.mnuTools[app::ToolsMenu::Options]->trigger();
             return testing::openWindow<options::frmoptions>();
         }},
        {QStringLiteral("goto"),
         [&] {
             w.mnuTools[app::ToolsMenu::GotoPage]->trigger();
             return testing::openWindow<reader::frmGoto>();
         }},
        {QStringLiteral("headers"),
         [&] {
             w.mnuView[app::ViewMenu::HeadersIndex]->trigger();
             return testing::openWindow<search::frmHeaders>();
         }},
        {QStringLiteral("query"),
         [&] {
             QTest::mouseClick(w.famQuery->cmdQuery[search::QueryButton::Query], Qt::LeftButton);
             return testing::openWindow<search::frmQuery>();
         }},
        {QStringLiteral("addBookmark"),
         [&] {
             w.mnuBookMark[notes::BookMarkMenu::Add]->trigger();
             return testing::openWindow<notes::frmAddBookMark>();
         }},
        {QStringLiteral("editBookmarks"),
         [&] {
             w.mnuBookMark[notes::BookMarkMenu::Edit]->trigger();
             return testing::openWindow<notes::frmBookMark>();
         }},
        {QStringLiteral("noteSearch"),
         [&] {
             w.mnuTools[app::ToolsMenu::FindYourNote]->trigger();
             return testing::openWindow<notes::frmNoteSearch>();
         }},
        {QStringLiteral("yourNotes"),
         [&] {
             w.mnuTools[app::ToolsMenu::YourNotes]->trigger();
             return testing::openWindow<notes::frmYourNotes>();
         }},
        {QStringLiteral("temp"),
         [&] {
             w.mnuView[app::ViewMenu::TempWindow]->trigger();
             return testing::openWindow<output::frmTempWindow>();
         }},
        {QStringLiteral("about"),
         [&] {
             w.mnuHelp[2]->trigger();
             return testing::openWindow<app::frmAbout>();
         }},
    };
    // The last character is the step, so "wizard4" walks to step 4. This must come before the
    // lookup, as the map has no wizard entries.
    if (name.startsWith(QStringLiteral("wizard"))) {
        return wizardAt(w, name.back().digitValue(), clipped);
    }
    // With at() a name missing from the map throws, where operator[] would add an empty function
    // and call that.
    return openers.at(name)();
}

// Controls with text, and the frames, cut by the edge of what holds them, where nobody can
// read them whole. One wholly out of view is put there on purpose (a wizard step not shown),
// and a scrolled area's contents may pass its edge.
QStringList cutByAnEdge(const QWidget* window) {
    QStringList cut;
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        const QWidget* holder = child->parentWidget();
        // Other kinds of widget are passed over, plain containers among them; their children are
        // still looked at, each against its own parent.
        const bool counts =
            qobject_cast<const QLabel*>(child) || qobject_cast<const QAbstractButton*>(child) ||
            qobject_cast<const QGroupBox*>(child) || qobject_cast<const QComboBox*>(child) ||
            qobject_cast<const QLineEdit*>(child);
        // Visibility is asked relative to the window, so a control hidden along with its wizard
        // step does not count. A child that is a window itself has its geometry in screen
        // coordinates, which cannot be compared with its parent's rectangle.
        if (!counts || !child->isVisibleTo(window) || child->isWindow() || holder == nullptr) {
            continue;
        }
        // The contents of a scroll area are a child of its viewport, and the viewport a child of
        // the area, hence the look two levels up. Only that direct child is excused; controls
        // deeper inside are still held to the edges of their own parent.
        const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(holder->parentWidget());
        if (scrolled != nullptr && scrolled->viewport() == holder) {
            continue;
        }
        const QRect place = child->geometry();
        // In a holder 100 wide, a control 20 wide at x = 90 overlaps the edge and is reported. At
        // x = 120 it does not intersect at all and passes as put away on purpose.
        if (holder->rect().intersects(place) && !holder->rect().contains(place)) {
            cut << QStringLiteral("%1 in %2").arg(child->objectName(), holder->objectName());
        }
    }
    return cut;
}

}  // namespace

class DesktopFontTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Whether a caption fits depends on the glyph widths, so a substituted family would make
        // the results meaningless. A skip at this point skips all the tests of the class.
        if (!QFontDatabase::families().contains(kFamily)) {
            QSKIP("DejaVu Sans is not installed");
        }
        // A translation's captions are often longer than the English ones they replace.
        const QString language = qEnvironmentVariable("ORLENTA_TEST_LANGUAGE");
        // This is done once, before the first harness exists, so every window is built with the
        // translation in place. With the variable unset or empty, translations_ stays null.
        if (!language.isEmpty()) {
            translations_ = std::make_unique<app::Translations>(QLocale(language));
        }
    }
    // Runs after every data row, failed ones included, so a right-to-left row cannot leak into the
    // next test.
    void cleanup() { QApplication::setLayoutDirection(Qt::LeftToRight); }

    // The main window gives 5 sizes x 2 directions x 2 client sizes = 20 rows and the other 17
    // windows give 10 each, 190 in all.
    void noWindowClipsItsText_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("points");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QSize>("client");
        const QStringList windows = {
            "main",        "splash",        "options",    "goto",      "headers", "query",
            "addBookmark", "editBookmarks", "noteSearch", "yourNotes", "temp",    "print",
            "about",       "wizard1",       "wizard2",    "wizard3",   "wizard4", "wizard5"};
        for (const QString& window : windows) {
            for (int points : {8, 10, 11, 12, 14}) {
                for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                    const char* way = direction == Qt::LeftToRight ? "ltr" : "rtl";
                    // The empty braces make one default QSize, which is invalid (-1 x -1). It
                    // still yields a row, and the test reads it as "leave the window at its own
                    // size".
                    const QList<QSize> clients = window == QStringLiteral("main")
                                                     ? QList<QSize>{{800, 600}, {1920, 1080}}
                                                     : QList<QSize>{{}};
                    for (const QSize& client : clients) {
                        QTest::addRow("%s %dpt %s %dx%d", qPrintable(window), points, way,
                                      client.width(), client.height())
                            << window << points << direction << client;
                    }
                }
            }
        }
    }
    void noWindowClipsItsText() {
        QFETCH(QString, window);
        QFETCH(int, points);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QSize, client);
        // Set before the harness is made, so the windows are laid out in this direction from the
        // start.
        QApplication::setLayoutDirection(direction);
        AppHarness app(QFont(kFamily, points));
        QVERIFY(app.startWith(book()));
        if (client.isValid()) {
            // The client size is meant without the menu bar: with a bar 25 high, 800 x 600 becomes
            // a window of 800 x 625.
            app.window().resize(client.width(), client.height() + app.window().menuBar()->height());
        }
        QStringList clipped;
        // Declared after app and so destroyed before it, since the windows held here were built
        // from the harness's twips.
        std::unique_ptr<QWidget> owned;
        QWidget* shown = open(app, window, owned, clipped);
        QVERIFY(shown != nullptr);
        // Layout and resize events still waiting would otherwise leave old geometry to be
        // measured.
        QCoreApplication::processEvents();
        clipped << testing::clippedTexts(shown);
        // The main window is left out because the row dictates its size, and 1920 x 1080 plus the
        // menu bar may be more than the test screen has.
        if (shown != &app.window()) {
            clipped << beyondTheScreen(shown);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
        const QStringList cut = cutByAnEdge(shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void theFramesScrollUnderThePage_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void theFramesScrollUnderThePage() {
        QFETCH(Qt::LayoutDirection, direction);
        QApplication::setLayoutDirection(direction);
        AppHarness app(QFont(kFamily, 14));
        QVERIFY(app.startWith(book()));
        app::frmMain& w = app.window();
        w.resize(800, 600);
        QCoreApplication::processEvents();
        auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("centralScroll"));
        QVERIFY(scroll != nullptr);
        QScrollBar* bar = scroll->horizontalScrollBar();
        // Without a bar that can move, the checks below would pass or fail without testing any
        // scrolling.
        QVERIFY(bar->isVisible() && bar->maximum() > 0);
        // The position is translated into viewport coordinates, so it changes with the bar. The
        // whole widget must lie inside, not just a part.
        const auto inView = [&](const QWidget* widget) {
            const QRect place(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
            return scroll->viewport()->rect().contains(place);
        };
        // At one end of the bar or the other the reader sees each frame whole, and the page
        // at both.
        QStringList unseen = {w.famTextToLookFor->objectName(), w.famGoTo->objectName()};
        // Both frames start as unseen and are struck off at whichever end shows them whole. The
        // test does not name the end, since that may differ with the direction.
        for (int value : {bar->minimum(), bar->maximum()}) {
            bar->setValue(value);
            QCoreApplication::processEvents();
            QVERIFY2(inView(w.famHidden), qPrintable(QString::number(value)));
            for (const QWidget* frame :
                 {static_cast<QWidget*>(w.famTextToLookFor), static_cast<QWidget*>(w.famGoTo)}) {
                if (inView(frame)) {
                    unseen.removeAll(frame->objectName());
                }
            }
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral(", "))));
    }

    // The printed page is the print window drawn to paper: a larger desktop font must not
    // change how its lines break.
    void thePrintWindowKeepsItsSize() {
        AppHarness design;
        // Only the size is kept; the window itself is a temporary and gone after this line.
        const QSize designed = output::frmPrint(design.core->twips).size();
        AppHarness large(QFont(kFamily, 14));
        QCOMPARE(output::frmPrint(large.core->twips).size(), designed);
        // 1440 twips are one inch. This proves that the larger font really did change the scale,
        // without which the equal sizes above would show nothing.
        QVERIFY(large.core->twips.toPixelsX(1440) > design.core->twips.toPixelsX(1440));
    }

  private:
    // Held by the test object so that the translation outlasts every harness made in the tests.
    std::unique_ptr<app::Translations> translations_;
};

QTEST_MAIN(DesktopFontTest)
#include "tst_desktopfont.moc"
