// The go-to-page dialog: what it offers, the typed page numbers, closing, and staying in front.
#include "AppHarness.h"

#include "core/ProgramWindowWatcher.h"
#include "reader/PageComposer.h"
#include "reader/frmGoto.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace orlenta;
using reader::frmGoto;
using testing::AppHarness;
using testing::FixtureRow;

namespace {

// The limits match the list in the dialog, which runs from 3 to 206. They do not depend on the
// rows loaded, whose last page here is 100.
const QString kRangeMessage = QStringLiteral("Please enter or choose a number between 3 and 206");

// IDs count up from 1 in the order given, and each body names its ID, so the text on screen tells
// which section was reached.
std::vector<FixtureRow> rowsOnPages(const std::vector<qint64>& pages) {
    std::vector<FixtureRow> rows;
    qint64 id = 1;
    for (qint64 page : pages) {
        rows.push_back({id, page, std::nullopt, QStringLiteral("Body %1.").arg(id), std::nullopt});
        ++id;
    }
    return rows;
}

// IDs 1 to 7.
std::vector<FixtureRow> book() {
    // The gaps matter: nothing lies on 57, so a search from there goes on to 59, which has two
    // sections, IDs 5 and 6. Nothing lies after 100.
    return rowsOnPages({3, 12, 13, 56, 59, 59, 100});
}

// With one section to a page, the page text is exactly one body and its closing breaks, so it can
// be compared whole. The settings must be written before startWith.
bool startOnePerPage(AppHarness& app, const std::vector<FixtureRow>& rows) {
    app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
    return app.startWith(rows);
}

// Presses F5 in the main window and returns the dialog that opened.
QPointer<frmGoto> openWithF5(AppHarness& app) {
    app::frmMain& main = app.window();
    // The main window must be active before the key is sent; if it does not become so, a null
    // pointer is returned and the caller's QVERIFY fails there.
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main)) {
        return nullptr;
    }
    QTest::keyClick(&main, Qt::Key_F5);
    // A QPointer turns null by itself when the dialog is deleted, which is how the tests see that
    // it has closed. Only a visible child is taken, so a closed dialog still awaiting deletion is
    // passed over.
    QPointer<frmGoto> dialog;
    for (frmGoto* candidate : main.findChildren<frmGoto*>()) {
        if (candidate->isVisible()) {
            dialog = candidate;
        }
    }
    if (dialog && !QTest::qWaitForWindowActive(dialog)) {
        return nullptr;
    }
    return dialog;
}

void typePage(frmGoto* dialog, const QString& text) {
    // The box opens showing 3, which must not mix with the typed number. The keys then go through
    // the line edit as a reader's would.
    dialog->cmbPage->lineEdit()->clear();
    QTest::keyClicks(dialog->cmbPage->lineEdit(), text);
}

}  // namespace

// Each test starts its own program and opens the dialog by its key, so the way in is covered along
// with the dialog.
class GotoDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void opensAfreshOnThePageList() {
        AppHarness app;
        QVERIFY(startOnePerPage(app, book()));
        QPointer<frmGoto> dialog = openWithF5(app);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Go to page..."));
        QVERIFY(!dialog->isModal());
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
        // The type bits are compared as a whole, because Qt's window types share bits and testing
        // for Qt::Dialog alone could match another type.
        QCOMPARE(dialog->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
        const platform::Twips& twips = app.core->twips;
        QCOMPARE(dialog->size(), QSize(twips.toPixelsX(2580), twips.toPixelsY(1230)));
        // Equal minimum and maximum sizes are what keep the dialog from being resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centred when it loads, before the window frame is known: within the frame's width.
        QVERIFY(qAbs(dialog->frameGeometry().center().x() - screen.center().x()) <= 3);
        QVERIFY(qAbs(dialog->frameGeometry().center().y() - screen.center().y()) <= 3);

        QComboBox* pages = dialog->cmbPage;
        QVERIFY(pages->isEditable());
        // 206 - 3 + 1 entries, so the last index is 203.
        QCOMPARE(pages->count(), 204);
        QCOMPARE(pages->itemText(0), QStringLiteral("3"));
        QCOMPARE(pages->itemText(203), QStringLiteral("206"));
        QCOMPARE(pages->currentText(), QStringLiteral("3"));
        QCOMPARE(dialog->cmdGoto[0]->text(), QStringLiteral("&Go!"));
        QCOMPARE(dialog->cmdGoto[1]->text(), QStringLiteral("&Cancel"));
        QVERIFY(dialog->cmdGoto[0]->isDefault());

        typePage(dialog, QStringLiteral("50"));
        QTest::mouseClick(dialog->cmdGoto[1], Qt::LeftButton);
        // Closing deletes the dialog instead of hiding it, and the deletion may wait for the event
        // loop. The next F5 makes a new one, which shows 3 again and not the 50 typed before.
        QTRY_VERIFY(dialog.isNull());
        QPointer<frmGoto> again = openWithF5(app);
        QVERIFY(again);
        QCOMPARE(again->cmbPage->currentText(), QStringLiteral("3"));
    }

    // The number is read from the leading digits, after any blanks, so "12abc" is 12. The search
    // takes the first section on that page or later: 57 lands on ID 5, the first of the two on
    // page 59. 206 is within the range and accepted but finds nothing, while 2 and 207 are
    // refused.
    void typedPageIsSearched_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("landsOn");  // 0: nothing moves
        QTest::addColumn<bool>("refused");
        QTest::newRow("digits then letters") << "12abc" << 2 << false;
        QTest::newRow("blank before, no section on 57") << " 57" << 5 << false;
        QTest::newRow("206, nothing on or after it") << "206" << 0 << false;
        QTest::newRow("below the first page") << "2" << 0 << true;
        QTest::newRow("zero") << "0" << 0 << true;
        QTest::newRow("letters only") << "abc" << 0 << true;
        QTest::newRow("nothing typed") << "" << 0 << true;
        QTest::newRow("past the last page") << "207" << 0 << true;
    }
    void typedPageIsSearched() {
        QFETCH(QString, typed);
        QFETCH(int, landsOn);
        QFETCH(bool, refused);
        AppHarness app;
        QVERIFY(startOnePerPage(app, book()));
        const QString page = app.pageText();
        const int composed = app.window().composer().compositionCount();
        QPointer<frmGoto> dialog = openWithF5(app);
        QVERIFY(dialog);

        typePage(dialog, typed);
        QTest::mouseClick(dialog->cmdGoto[0], Qt::LeftButton);

        // The seeking flag must be down and the pointer depth back at 0 whether the number was
        // refused, found or not found.
        QVERIFY(!app.core->SeekingPage);
        QCOMPARE(app.scripted.pointer.depth, 0);
        // A refusal shows the message and keeps the dialog open with the focus back in the box,
        // ready for another try. An accepted number closes the dialog without a message, even if
        // no section was found.
        if (refused) {
            QCOMPARE(app.scripted.messages.texts(), QStringList{kRangeMessage});
            QCOMPARE(app.scripted.messages.shown.first().icon, platform::MessageIcon::Information);
            QVERIFY(dialog && dialog->isVisible());
            QTRY_VERIFY(dialog->cmbPage->hasFocus());
        } else {
            QVERIFY(app.scripted.messages.shown.isEmpty());
            QTRY_VERIFY(dialog.isNull());
        }
        // When nothing moves, the page is not even composed again, so the count stays as it was
        // before the dialog opened.
        if (landsOn == 0) {
            QCOMPARE(app.currentId(), 1);
            QCOMPARE(app.pageText(), page);
            QCOMPARE(app.window().composer().compositionCount(), composed);
        } else {
            QCOMPARE(app.currentId(), landsOn);
            QCOMPARE(app.pageText(), QStringLiteral("Body %1.\r\n\r\n").arg(landsOn));
        }
    }

    void enterPressesGo() {
        AppHarness app;
        QVERIFY(startOnePerPage(app, book()));
        QPointer<frmGoto> dialog = openWithF5(app);
        QVERIFY(dialog);
        typePage(dialog, QStringLiteral("100"));
        // Return is sent to the line edit, not to the button, so this relies on Go being the
        // dialog's default button.
        QTest::keyClick(dialog->cmbPage->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(app.currentId(), 7);
    }

    // Only ID 6 matches the query. In the whole book 57 would land on ID 5, so reaching 6 shows
    // that the search stays within the selected rows.
    void searchesTheQuerysSelection() {
        AppHarness app;
        std::vector<FixtureRow> rows = book();
        rows[5].body = QStringLiteral("Kept 6.");  // the second section on page 59
        QVERIFY(startOnePerPage(app, rows));
        app.core->InQuery = true;
        app.window().data().setRecordSource(
            QStringLiteral("SELECT * FROM tblMain WHERE body LIKE '*Kept*'"));
        QVERIFY(app.window().data().refresh());
        QPointer<frmGoto> dialog = openWithF5(app);
        QVERIFY(dialog);
        typePage(dialog, QStringLiteral("57"));
        QTest::mouseClick(dialog->cmdGoto[0], Qt::LeftButton);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(app.currentId(), 6);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void closingLeavesThePage_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("Esc key") << "escape";
        QTest::newRow("close box") << "close";
    }
    void closingLeavesThePage() {
        QFETCH(QString, how);
        AppHarness app;
        QVERIFY(startOnePerPage(app, book()));
        const int composed = app.window().composer().compositionCount();
        QPointer<frmGoto> dialog = openWithF5(app);
        QVERIFY(dialog);
        // 100 is a page that Go would find, at ID 7, so staying on ID 1 shows that none of the
        // three ways of closing starts the search.
        typePage(dialog, QStringLiteral("100"));
        if (how == QLatin1String("cancel")) {
            QTest::mouseClick(dialog->cmdGoto[1], Qt::LeftButton);
        } else if (how == QLatin1String("escape")) {
            QTest::keyClick(dialog->cmbPage->lineEdit(), Qt::Key_Escape);
        } else {
            dialog->close();
        }
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(app.currentId(), 1);
        QCOMPARE(app.window().composer().compositionCount(), composed);
        QVERIFY(!app.core->SeekingPage);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void comesBackToTheFrontWithABeep() {
        AppHarness app;
        QVERIFY(startOnePerPage(app, book()));
        QPointer<frmGoto> dialog = openWithF5(app);
        QVERIFY(dialog);
        QCOMPARE(app.scripted.beeper.beeps, 0);

        // Activating the main window should make the dialog beep and take the front again. The
        // count is checked once more after that, since its own return must not set off a second
        // beep.
        app.window().activateWindow();
        QTRY_COMPARE(app.scripted.beeper.beeps, 1);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(dialog.data()));
        QVERIFY(dialog->isVisible());
        QCOMPARE(app.scripted.beeper.beeps, 1);
    }

    // Two windows that both insist on the front could pull it from each other without end. Here
    // the dialog gives way: it stays open behind the rival and does not beep.
    void givesWayToAWindowThatAlsoKeepsInFront() {
        AppHarness app;
        QVERIFY(startOnePerPage(app, book()));
        QPointer<frmGoto> dialog = openWithF5(app);
        QVERIFY(dialog);
        QWidget rival;  // behaves like another dialog that comes back to the front
        int rivalComebacks = 0;
        new core::ProgramWindowWatcher(&rival, [&](QWidget*) {
            ++rivalComebacks;
            rival.raise();
            rival.activateWindow();
        });
        rival.show();

        rival.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rival));
        // Nothing is expected to happen, so there is no condition to wait for; the pause gives a
        // late return to the front time to show up in the counts.
        QTest::qWait(300);
        QCOMPARE(app.scripted.beeper.beeps, 0);
        QCOMPARE(rivalComebacks, 0);
        QCOMPARE(QApplication::activeWindow(), &rival);
        QVERIFY(dialog && dialog->isVisible());
    }
};

QTEST_MAIN(GotoDialogTest)
#include "tst_gotodialog.moc"
