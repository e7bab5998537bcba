// The wizard window: its layout, the feast calendar, walking the steps, the community name.
#include "WizardFixture.h"

#include "core/AppCore.h"
#include "platform/TextBox.h"
#include "platform/TwipGeometry.h"
#include "wizard/FeastCalendar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace orlenta;
using testing::WizardFixture;

namespace {

std::vector<testing::FixtureRow> lampBook() {
    return {{1, 3, QStringLiteral("I"), QStringLiteral("The lamp of unity is lit."), {}},
            {2, 4, QStringLiteral("II"), QStringLiteral("A community gathers."), {}},
            {3, 5, QStringLiteral("III"), QStringLiteral("Nothing here."), {}}};
}

// The one panel a reader can see, or -1 when it is not exactly one at (1000, 105).
int panelInView(const wizard::frmFeast& w) {
    // Holds -1 until a panel is found, so no panel in view and two in view both come back as -1.
    // Positions are in twips, and a panel out of view must be parked at -20000 as well as hidden.
    int shown = -1;
    for (int i = 0; i < wizard::kStepCount; ++i) {
        const QGroupBox* panel = w.famFeast[static_cast<size_t>(i)];
        const platform::TwipRect at = platform::twipRect(panel);
        if (panel->isVisible() && at.left == 1000 && at.top == 105) {
            if (shown >= 0) {
                return -1;
            }
            shown = i;
        } else if (panel->isVisible() || at.left != -20000 || at.top != 105) {
            // A panel out of view is hidden too, so that Tab and its buttons' keys skip it.
            return -1;
        }
    }
    return shown;
}

}  // namespace

// The tests read the wizard's controls directly. Panels and buttons are held in arrays counted
// from 0, while steps are counted from 1, so step 4 is panel 3.
class FeastStepsTest : public QObject {
    Q_OBJECT
  private slots:
    void feastCalendarRunsFromSplendorToLoftiness() {
        // The calendar lists are used from index 1 to 19, whereas the combo box counts its entries
        // from 0: a feast's entry is its number less one.
        QCOMPARE(wizard::FeastNames()[1], QStringLiteral("Splendor"));
        QCOMPARE(wizard::FeastDates()[19], QStringLiteral("March 2"));
    }

    void opensOnStepOne() {
        WizardFixture f;
        QVERIFY(f.open(lampBook()));
        wizard::frmFeast& w = f.w();
        QCOMPARE(w.windowTitle(), QStringLiteral("19-Day Feast Preparation Wizard"));
        // The layout is given in twips and turned into pixels for the screen in use, so the test
        // converts too instead of naming pixels.
        QCOMPARE(w.size(),
                 QSize(f.app.core->twips.toPixelsX(4365), f.app.core->twips.toPixelsY(2310)));
        QCOMPARE(w.lblStep->text(), QStringLiteral("Step"));
        QCOMPARE(w.lblStepNumber->text(), QStringLiteral("1 of 5"));
        QCOMPARE(panelInView(w), 0);
        QCOMPARE(platform::twipRect(w.famFeast[0]), (platform::TwipRect{1000, 105, 3270, 2115}));
        QCOMPARE(platform::twipRect(w.cmdNext[0]), (platform::TwipRect{1995, 1575, 1065, 435}));
        QCOMPARE(platform::twipRect(w.cmdOutput[1]), (platform::TwipRect{1995, 1050, 1065, 435}));

        // The caret waits after the final "of " for the place name.
        QCOMPARE(w.txtCommunityName->text(), testing::kDefaultCommunityName);
        QCOMPARE(w.txtCommunityName->selStart(), testing::kDefaultCommunityName.size());
        QCOMPARE(w.txtCommunityName->selLength(), 0);
        // The focus belongs to the editor inside the text box, not to the box around it.
        QCOMPARE(w.focusWidget(), w.txtCommunityName->editor());

        QCOMPARE(w.cmbNumber->count(), 19);
        // The list holds 1 more than a multiple of nothing here: 19 counts, with 5 chosen at the
        // start, from which the key test steps on to 6.
        QCOMPARE(w.cmbNumber->currentText(), QStringLiteral("5"));
        QVERIFY(!w.cmbFeastname->isEditable());
        QStringList entries;
        for (int i = 0; i < w.cmbFeastname->count(); ++i) {
            entries << w.cmbFeastname->itemText(i);
        }
        QCOMPARE(entries,
                 QStringList(
                     {"Splendor (March 21)", "Glory (April 9)", "Beauty (April 28)",
                      "Grandeur (May 17)", "Light (June 5)", "Mercy (June 24)", "Words (July 13)",
                      "Perfection (August 1)", "Names (August 20)", "Might (September 8)",
                      "Will (September 27)", "Knowledge (October 16)", "Power (November 4)",
                      "Speech (November 23)", "Questions (December 12)", "Honour (December 31)",
                      "Sovereignty (January 19)", "Dominion (February 7)", "Loftiness (March 2)"}));
    }

    // The feast chosen is the one falling today or at most 18 days ahead. Most feasts lie 19 days
    // apart, so one is in reach; the longer gap before March 2 is where none may be, and then the
    // last entry is taken.
    void preselectsTheComingFeast_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("entry");
        // January 1 plus 18 days is January 19, Sovereignty, entry 17: the furthest a feast may
        // lie ahead.
        QTest::newRow("new year's day: 18 days ahead") << QDate(2025, 1, 1) << 17;
        QTest::newRow("on a feast day") << QDate(2025, 12, 31) << 16;
        QTest::newRow("first day of the year's feasts") << QDate(2025, 3, 21) << 1;
        QTest::newRow("the day after a feast") << QDate(2025, 3, 22) << 2;
        // December 12 is itself a feast day, entry 15; the next one, on December 31, is 19 days
        // off and must not be taken instead.
        QTest::newRow("19 days ahead is too far") << QDate(2025, 12, 12) << 15;
        QTest::newRow("Dominion itself") << QDate(2025, 2, 7) << 18;
        // From February 8 to March 2 is 22 days, so nothing is in reach and entry 19 comes from
        // the fallback. Four days later, in the next row, the same entry is reached by the 18-day
        // rule.
        QTest::newRow("after Dominion: none in reach") << QDate(2025, 2, 8) << 19;
        QTest::newRow("Loftiness just in reach") << QDate(2025, 2, 12) << 19;
        QTest::newRow("after Loftiness") << QDate(2025, 3, 3) << 1;
        QTest::newRow("leap day") << QDate(2028, 2, 29) << 19;
        // March 3 to March 21 is 18 days in any year, so the leap day before it must not shift the
        // result.
        QTest::newRow("leap year, after Loftiness") << QDate(2028, 3, 3) << 1;
        QTest::newRow("leap year, late in the year") << QDate(2028, 12, 13) << 16;
    }
    void preselectsTheComingFeast() {
        QFETCH(QDate, today);
        QFETCH(int, entry);
        WizardFixture f;
        // The date has to be set before the wizard opens, since that is when the feast is
        // preselected.
        f.clock.date = today;
        QVERIFY(f.open(lampBook()));
        QCOMPARE(f.w().cmbFeastname->currentIndex() + 1, entry);
    }

    void nextAndPreviousWalkOneStepAtATime() {
        WizardFixture f;
        QVERIFY(f.open(lampBook()));
        wizard::frmFeast& w = f.w();
        // Step number, visible panel and label are checked together, so none of them can change
        // without the others.
        const auto at = [&](int step) {
            return f.step() == step && panelInView(w) == step - 1 &&
                   w.lblStepNumber->text() == QString::number(step) + QStringLiteral(" of 5");
        };
        f.click(w.cmdNext[0]);
        QVERIFY(at(2));
        f.click(w.cmdNext[1]);
        QVERIFY(at(3));
        f.click(w.cmdNext[2]);
        QVERIFY(at(4));
        QCOMPARE(w.focusWidget(), w.txtConcept);
        // Step 1 has no Previous button, so this array runs one behind cmdNext: cmdPrevious[2]
        // stands on step 4 and cmdNext[2] on step 3.
        f.click(w.cmdPrevious[2]);
        QVERIFY(at(3));
        f.click(w.cmdPrevious[1]);
        QVERIFY(at(2));
        f.click(w.cmdPrevious[0]);
        QVERIFY(at(1));

        QVERIFY(f.wizard);
        f.wizard->close();
        QTRY_VERIFY(!f.wizard);  // closing discards it
    }

    // Every change of step leaves the keys with the panel in view: a key pressed after Next
    // must never land in a panel that has gone, least of all in the community name, which
    // heads every passage.
    void theKeysFollowThePanelInView() {
        WizardFixture f;
        QVERIFY(f.open(lampBook()));
        wizard::frmFeast& w = f.w();
        w.activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the key
        // presses below need this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const auto keysGoTo = [&](QWidget* expected) {
            QWidget* focus = QApplication::focusWidget();
            return focus == expected && focus->isVisible();
        };
        // The key goes to whatever has the focus, as a reader's would, and the shortcut must then
        // find the Next of the panel in view.
        const auto altN = [&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        };

        altN();
        QTRY_COMPARE(f.step(), 2);
        QVERIFY(keysGoTo(w.cmbFeastname));
        // Up must move one entry back, so this needs a preselected feast other than the first. The
        // letters "zz" begin no entry and must leave the choice alone.
        const int feast = w.cmbFeastname->currentIndex();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zz"));
        QCOMPARE(w.cmbFeastname->currentIndex(), feast - 1);

        altN();
        QTRY_COMPARE(f.step(), 3);
        QVERIFY(keysGoTo(w.cmbNumber));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(w.cmbNumber->currentText(), QStringLiteral("6"));

        altN();
        QTRY_COMPARE(f.step(), 4);
        QVERIFY(keysGoTo(w.txtConcept));

        // Previous clicked with the mouse takes the focus along too.
        f.click(w.cmdPrevious[2]);
        QVERIFY(keysGoTo(w.cmbNumber));
        f.click(w.cmdPrevious[1]);
        QVERIFY(keysGoTo(w.cmbFeastname));
        f.click(w.cmdPrevious[0]);
        QVERIFY(keysGoTo(w.txtCommunityName->editor()));
        QCOMPARE(w.txtCommunityName->text(), testing::kDefaultCommunityName);

        // Back from the choosing dialog, the window's keys go to Print once it is active again.
        QVERIFY(f.walkToOutput(QStringLiteral("lamp"), {0}));
        // Asks the window for its focus widget, which it remembers even while it is not active.
        QCOMPARE(w.focusWidget(), w.cmdOutput[0]);
    }

    void outputStepGoesBackOrCancels() {
        WizardFixture f;
        QVERIFY(f.open(lampBook()));
        QVERIFY(f.walkToOutput(QStringLiteral("lamp"), {0}));
        wizard::frmFeast& w = f.w();
        QCOMPARE(w.lblStepNumber->text(), QStringLiteral("5 of 5"));
        QCOMPARE(panelInView(w), 4);
        // Going back from the output step keeps the topic, so Next can run the same search and
        // open the choosing dialog again.
        f.click(w.cmdPrevious[3]);
        QCOMPARE(f.step(), 4);
        QCOMPARE(panelInView(w), 3);
        QCOMPARE(w.txtConcept->text(), QStringLiteral("lamp"));
        QVERIFY(f.nextWhileChoosing([](wizard::frmFeastSelect& dialog) {
            WizardFixture::tick(dialog, {0});
            QTest::mouseClick(dialog.cmdFeastSelect[1], Qt::LeftButton);
        }));
        QCOMPARE(f.step(), 5);
        f.click(w.cmdcancel);
        QTRY_VERIFY(!f.wizard);
    }

    void communityNameIsKeptExactlyAsTyped() {
        WizardFixture f;
        QVERIFY(f.open(lampBook()));
        QPlainTextEdit* editor = f.w().txtCommunityName->editor();
        // The blank before the line break is typed on purpose: it would be lost if the name were
        // trimmed line by line. Return is kept as "\r\n".
        QTest::keyClicks(editor, QStringLiteral("London "));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("North"));
        // Next on step 1 is what confirms the name; the test after this one leaves by closing
        // instead.
        f.click(f.w().cmdNext[0]);

        const QString typed = testing::kDefaultCommunityName + QStringLiteral("London \r\nNorth");
        QCOMPARE(f.app.core->CommunityName, typed);
        // Written at once, not only at exit: a fresh store reads it back.
        platform::IniSettingsStore stored(f.app.iniPath);
        QCOMPARE(stored.value(QStringLiteral("CommunityName"), QString()), typed);
    }

    void communityNameNotConfirmedIsNotKept() {
        WizardFixture f;
        QVERIFY(f.open(lampBook()));
        QTest::keyClicks(f.w().txtCommunityName->editor(), QStringLiteral("Leeds"));
        f.wizard->close();
        QCOMPARE(f.app.core->CommunityName, testing::kDefaultCommunityName);
        // Not even a settings file may appear, which shows that closing writes nothing, not merely
        // that the name is unchanged.
        QVERIFY(!f.app.settingsFileExists());

        // Opened again it starts afresh, at step 1 with the name as it was.
        QVERIFY(f.reopen());
        QCOMPARE(f.step(), 1);
        QCOMPARE(f.w().txtCommunityName->text(), testing::kDefaultCommunityName);
    }

    void aBookThatCannotBeOpenedIsReported() {
        WizardFixture f;
        // The folder "gone" is not there, so opening the book must fail.
        f.app.bookPath = f.app.dir.filePath(QStringLiteral("gone/tavi.mdb"));
        QVERIFY(!f.reopen());
        QCOMPARE(f.app.scripted.messages.shown.size(), 1);
        QCOMPARE(f.app.scripted.messages.shown[0].icon, platform::MessageIcon::Critical);
        QVERIFY(f.app.scripted.messages.shown[0].text.contains(f.app.bookPath));
        // The wizard object exists even after the failure, but it must not have been shown.
        QVERIFY(!f.w().isVisible());
    }
};

// This file has a main() of its own too, so it is built as a program apart from the other tests.
QTEST_MAIN(FeastStepsTest)
#include "tst_feaststeps.moc"
