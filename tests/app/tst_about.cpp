// The About box and the other-titles notice of the Help menu.
#include "AppHarness.h"

#include "app/frmAbout.h"

#include <QAction>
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

frmAbout* openAbout(AppHarness& app) {
    app.window().mnuHelp[2]->trigger();
    return openWindow<frmAbout>();
}

}  // namespace

class AboutTest : public QObject {
    Q_OBJECT
  private slots:
    void aboutBoxShowsTheTitle() {
        AppHarness app;
        QVERIFY(startActive(app, testing::simpleRows(3), std::nullopt));
        QCOMPARE(app.window().mnuHelp[2]->text(), QStringLiteral("&About..."));
        frmAbout* box = openAbout(app);
        QVERIFY(box);
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowTitle(), QStringLiteral("About..."));
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QVERIFY(!(box->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(box->lblTitle->text(), QStringLiteral("Orlenta: Study Tool"));
        // Drawn in Times New Roman's face: the font itself where installed, else its stand-in.
        QCOMPARE(QFontInfo(box->lblTitle->font()).family(),
                 QFontInfo(QFont(QStringLiteral("Times New Roman"))).family());
        QCOMPARE(box->lblTitle->font().pointSizeF(), 15.75);
        QCOMPARE(box->lblTitle->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(box->lblTitle->alignment(), Qt::AlignCenter);
        QCOMPARE(box->cmdClose->text(), QStringLiteral("&Close"));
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
        QVERIFY(activate(box));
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
        QVERIFY(shown.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size() >= 3);
    }
};

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
