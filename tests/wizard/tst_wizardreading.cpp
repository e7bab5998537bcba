// The wizard as a screen reader hears it and as a dark theme shows it: every step, and the
// dialog that chooses the passages.
#include "AccessibleSweep.h"
#include "DarkPalette.h"
#include "WizardFixture.h"

#include "platform/Contrast.h"

#include <QLabel>
#include <QLineEdit>

using namespace orlenta;
using testing::WizardFixture;

namespace {

// Both texts contain "lamp", the word the step test later types into txtConcept.
std::vector<testing::FixtureRow> lampBook() {
    return {{1, 3, QStringLiteral("I"), QStringLiteral("The lamp of unity is lit."), {}},
            {2, 4, QStringLiteral("II"), QStringLiteral("A lamp for the community."), {}}};
}

// An empty result means nothing was found; several findings come back as one line, parted by " |
// ".
QString indistinctIn(QWidget* window) {
    return testing::IndistinctControls(window).join(QStringLiteral(" | "));
}

}  // namespace

class WizardReadingTest : public QObject {
    Q_OBJECT
  private slots:
    // Findings from each step and from the dialog gather in one list that is checked last, so a
    // single run reports them all.
    void everyStepsControlsHaveNamesOfTheirOwn() {
        WizardFixture f;
        QVERIFY(f.open(lampBook()));
        f.w().show();
        QStringList heard;
        // Reads f.step() at each call, so a finding is labelled with the step showing at that
        // moment.
        const auto sweep = [&] {
            if (const QString indistinct = indistinctIn(&f.w()); !indistinct.isEmpty()) {
                heard << QStringLiteral("step %1: %2").arg(f.step()).arg(indistinct);
            }
        };
        sweep();
        f.click(f.w().cmdNext[0]);
        sweep();
        f.click(f.w().cmdNext[1]);
        sweep();
        f.w().cmbNumber->setCurrentIndex(0);  // one Writing, so that what is found is enough
        f.click(f.w().cmdNext[2]);
        sweep();
        QTest::keyClicks(f.w().txtConcept, QStringLiteral("lamp"));
        // The callback runs while the dialog is open, so it must both inspect the dialog and click
        // it shut.
        const bool chose = f.nextWhileChoosing([&](wizard::frmFeastSelect& dialog) {
            if (const QString indistinct = indistinctIn(&dialog); !indistinct.isEmpty()) {
                heard << QStringLiteral("choosing: ") + indistinct;
            }
            WizardFixture::tick(dialog, {0});
            QTest::mouseClick(dialog.cmdFeastSelect[1], Qt::LeftButton);
        });
        QVERIFY(chose);
        // Without this, a wizard that had not moved on would have its previous step swept again
        // and the last one missed.
        QCOMPARE(f.step(), 5);
        sweep();
        QVERIFY2(heard.isEmpty(), qPrintable(heard.join(QStringLiteral("\n"))));
    }

    // Qt Test pairs this with the test by the _data suffix; the column name must match the QFETCH
    // variable.
    void stepBadgeReadsUnderLightAndDarkThemes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void stepBadgeReadsUnderLightAndDarkThemes() {
        QFETCH(bool, dark);
        // Declared before the fixture, so the wizard is built under the theme and destroyed before
        // the theme scope ends.
        const testing::ThemeScope theme(dark);
        WizardFixture f;
        QVERIFY(f.open(lampBook()));
        for (QLabel* badge : {f.w().lblStep, f.w().lblStepNumber}) {
            const QPalette colours = badge->palette();
            // Unless the label fills its background, the Window colour measured below is not what
            // lies behind the text.
            QVERIFY(badge->autoFillBackground());
            QVERIFY2(platform::ContrastRatio(colours.color(QPalette::WindowText),
                                             colours.color(QPalette::Window)) >=
                         platform::kReadableContrast,
                     qPrintable(badge->objectName()));
        }
    }
};

QTEST_MAIN(WizardReadingTest)
#include "tst_wizardreading.moc"
