// The About box and the other-titles notice of the Help menu.
#include "AppHarness.h"

#include "DarkPalette.h"

#include "app/PathLabel.h"
#include "app/frmAbout.h"
#include "core/ProgramInfo.h"
#include "platform/Contrast.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace orlenta;
using app::frmAbout;
using testing::activate;
using testing::AppHarness;
using testing::openWindow;

namespace {

// Goes through the menu item rather than calling ShowAbout, so the item's connection is tested as
// well. The callers check the result for null before using it.
frmAbout* openAbout(AppHarness& app) {
    app.window().mnuHelp[2]->trigger();
    return openWindow<frmAbout>();
}

}  // namespace

// Each test starts a program of its own through a local AppHarness, so no window, setting or book
// carries over from one test to the next.
class AboutTest : public QObject {
    Q_OBJECT
  private slots:
    void aboutBoxShowsTheTitle() {
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(3), std::nullopt));
        QCOMPARE(app.window().mnuHelp[2]->text(), QStringLiteral("&About..."));
        frmAbout* box = openAbout(app);
        QVERIFY(box);
        // The box must leave the main window usable, since a click there is one of the ways
        // aboutBoxCloses expects it to go.
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowTitle(), QStringLiteral("About..."));
        // Equal smallest and largest sizes mean the box cannot be resized.
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QVERIFY(!(box->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(box->lblTitle->text(), QStringLiteral("Orlenta: Study Tool"));
        // Drawn in Times New Roman's face: the font itself where installed, else its stand-in.
        QCOMPARE(QFontInfo(box->lblTitle->font()).family(),
                 QFontInfo(QFont(QStringLiteral("Times New Roman"))).family());
        // 15.75 points is 21 pixels at 96 dpi (15.75 * 96 / 72).
        QCOMPARE(box->lblTitle->font().pointSizeF(), 15.75);
        QCOMPARE(box->lblTitle->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(box->lblTitle->alignment(), Qt::AlignCenter);
        QCOMPARE(box->cmdClose->text(), QStringLiteral("&Close"));
    }

    // The version and licence come from the build, the places from the run that shows them.
    void aboutBoxTellsTheVersionLicenceAndPlaces() {
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(3), std::nullopt));
        frmAbout* box = openAbout(app);
        QVERIFY(box);
        QCOMPARE(box->lblTitle->text(), QStringLiteral("Orlenta: Study Tool"));
        QCOMPARE(box->lblVersion->text(),
                 QStringLiteral("Version ") + QLatin1String(core::kProgramVersion));
        // Both sides of the comparison above read the same constant, so an empty version would
        // pass there; it fails here.
        QVERIFY(!QByteArray(core::kProgramVersion).isEmpty());
        QCOMPARE(box->lblLicense->text(),
                 QLatin1String(core::kCopyright) +
                     QStringLiteral("\nFree software under the GNU General Public License, "
                                    "version 3 or later"));

        // The settings folder is the one holding the harness's ini file; the unsaved notes are
        // expected in the same folder.
        const QString settingsFolder = QFileInfo(app.iniPath).absolutePath();
        // The expected paths are worked out from the harness's own files, not read back from the
        // box, so a label wired to the wrong place shows up as a mismatch.
        const std::vector<std::pair<app::PathLabel*, QString>> places = {
            {box->lblBookFile, QFileInfo(app.bookPath).absoluteFilePath()},
            {box->lblSettingsFolder, settingsFolder},
            {box->lblUnsavedNotesFolder, settingsFolder},
            {box->lblBackupsFolder, app.home + QStringLiteral("/.local/share/tavi/backups")}};
        for (const auto& [label, path] : places) {
            const QString native = QDir::toNativeSeparators(path);
            QCOMPARE(label->path(), native);
            // The tooltip carries the whole path even where the label's text had to be shortened.
            QCOMPARE(label->toolTip(), native);
            QVERIFY(label->isVisible());
            // Whole, or shortened in the middle to fit: its start and its end stay in view.
            const QString shown = label->text();
            if (shown != native) {
                // Splitting at the ellipsis must give two parts: "/home/…/tavi.mdb" gives "/home/"
                // and "/tavi.mdb", which have to be the start and the end of the full path.
                const QStringList ends = shown.split(QChar(0x2026));
                QCOMPARE(ends.size(), 2);
                QVERIFY(native.startsWith(ends[0]) && native.endsWith(ends[1]));
            }
            // A screen reader must get the whole path, whatever the label has room to show.
            QVERIFY(QAccessible::queryAccessibleInterface(label)
                        ->text(QAccessible::Name)
                        .endsWith(native));
            // A label's geometry is relative to its parent, so it is moved into the box's
            // coordinates first: a label at (10, 20) in a parent placed at (5, 5) lies at (15, 25)
            // in the box.
            QVERIFY(box->rect().contains(
                label->geometry().translated(label->parentWidget()->mapTo(box, QPoint()))));
        }
    }

    void aLongBookPathIsShortenedInTheMiddle() {
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(3), std::nullopt));
        // 221 characters in all: 2, then 30 times 7, then 9 for the file name.
        const QString longPath = QStringLiteral("/a") + QStringLiteral("/folder").repeated(30) +
                                 QStringLiteral("/tavi.mdb");
        // Called directly, because the menu item would show the harness's own book path. The other
        // three places are left empty and are not looked at here.
        app::ShowAbout(*app.core, {longPath, QString(), QString(), QString()}, &app.window());
        frmAbout* box = openWindow<frmAbout>();
        QVERIFY(box);
        const QString shown = box->lblBookFile->text();
        QVERIFY(shown.startsWith(QStringLiteral("/a/folder")));
        QVERIFY(shown.endsWith(QStringLiteral("/tavi.mdb")));
        QVERIFY(shown.contains(QChar(0x2026)));
        // Measured in the label's own font, so the shortened text must really fit and not merely
        // contain an ellipsis.
        QVERIFY(box->lblBookFile->fontMetrics().horizontalAdvance(shown) <=
                box->lblBookFile->contentsRect().width());
    }

    // The title's blue on a light theme; a lighter blue where a dark theme would swallow it.
    void aboutTitleReadsOnLightAndDarkThemes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void aboutTitleReadsOnLightAndDarkThemes() {
        QFETCH(bool, dark);
        // Set up before the harness, so that the program starts under the theme; being destroyed
        // in reverse order, it also outlasts the program.
        const testing::ThemeScope theme(dark);
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(3), std::nullopt));
        frmAbout* box = openAbout(app);
        QVERIFY(box);
        const QColor title = box->lblTitle->palette().color(QPalette::WindowText);
        const QColor behind = box->palette().color(QPalette::Window);
        // Lightness runs from 0 to 255. This proves that the wanted theme took hold, without which
        // the dark row would only test the light theme again.
        QCOMPARE(behind.lightness() < 128, dark);
        QVERIFY2(platform::ContrastRatio(title, behind) >= platform::kReadableContrast,
                 qPrintable(title.name()));
        // Hue 240 is pure blue, and making a colour lighter in HSL leaves its hue alone.
        QCOMPARE(title.hslHue(), 240);  // blue all the same
        // The light theme keeps the exact blue, while the dark one must have replaced it.
        QCOMPARE(title == QColor(0, 0, 255), !dark);
        // The other lines are in the theme's own text colour.
        QCOMPARE(box->lblVersion->palette().color(QPalette::WindowText),
                 box->palette().color(QPalette::WindowText));
    }

    void aboutBoxCloses_data() {
        QTest::addColumn<QString>("by");
        QTest::newRow("Esc") << "esc";
        QTest::newRow("Close") << "close";
        QTest::newRow("the main window clicked") << "main";
    }
    void aboutBoxCloses() {
        QFETCH(QString, by);
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(3), std::nullopt));
        frmAbout* box = openAbout(app);
        // The box has to be the active window first; otherwise activating the main window in the
        // third row would take nothing away from it.
        QVERIFY(activate(box));
        // A QPointer turns null when its object is destroyed, so the wait below is for the box to
        // be deleted, not just hidden.
        QPointer<frmAbout> alive(box);
        if (by == "esc") {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (by == "close") {
            QTest::mouseClick(box->cmdClose, Qt::LeftButton);
        } else {
            QVERIFY(activate(&app.window()));
        }
        QTRY_VERIFY(!alive);
        // Loaded afresh the next time.
        frmAbout* again = openAbout(app);
        QVERIFY(again);
        // findChildren counts hidden windows too, so a box left over from the first opening would
        // make this 2.
        QCOMPARE(app.window().findChildren<frmAbout*>().size(), 1);
    }

    void otherTitlesNotice() {
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(3), std::nullopt));
        QCOMPARE(app.window().mnuHelp[0]->text(),
                 QStringLiteral("Other Sarenic Software you can get!"));
        app.window().mnuHelp[0]->trigger();
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage& shown = app.scripted.messages.shown[0];
        QCOMPARE(shown.caption, QStringLiteral("Orlenta"));
        QCOMPARE(shown.icon, platform::MessageIcon::Information);
        QCOMPARE(shown.text, app::OtherTitlesText());
        // The text was compared with its own source above, so an empty one would match; at least
        // three lines with something on them are required here. Blank lines do not count.
        QVERIFY(shown.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size() >= 3);
    }
};

// Supplies a main that creates a QApplication and runs the private slots. The moc include after it
// is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
