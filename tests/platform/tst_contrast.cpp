// Fixed colours made readable on whatever background a theme gives.
#include "platform/Contrast.h"

#include <QTest>

using namespace orlenta;
using platform::ContrastRatio;
using platform::ReadableOn;

// The first test pins ContrastRatio() to known values; the second then relies on it to judge what
// ReadableOn() returns, so a failure in the first makes the second's verdicts meaningless.
class ContrastTest : public QObject {
    Q_OBJECT
  private slots:
    void contrastRatioAsWcagDefinesIt_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        // The lighter colour goes on top of the fraction whichever argument it is, so swapping the
        // two must not turn 21 into 1/21.
        QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same") << QColor(0, 0, 255) << QColor(0, 0, 255) << 1.0;
        // Pure blue has a luminance of 0.0722, so the ratio is (1 + 0.05) / (0.0722 + 0.05) =
        // 8.59.
        QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
        QTest::newRow("grey 118 on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    }
    void contrastRatioAsWcagDefinesIt() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two decimals, hence the tolerance of 0.01.
        QVERIFY2(qAbs(ContrastRatio(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(ContrastRatio(first, second))));
    }

    void aFixedColourIsKeptOrShadedUntilItReads_data() {
        QTest::addColumn<QColor>("fixed");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        // Read only in rows where kept is false; the test returns before it for the others.
        QTest::addColumn<bool>("lighter");
        QTest::newRow("blue on a light window")
            << QColor(0, 0, 255) << QColor(239, 239, 239) << true << false;
        QTest::newRow("blue on a dark window")
            << QColor(0, 0, 255) << QColor(53, 53, 53) << false << true;
        QTest::newRow("blue on black") << QColor(0, 0, 255) << QColor(Qt::black) << false << true;
        // Red reaches about 3.5 here and about 3.1 on the dark window below, so it has to darken
        // on one and lighten on the other.
        QTest::newRow("red on a light window")
            << QColor(Qt::red) << QColor(239, 239, 239) << false << false;
        QTest::newRow("red on a dark window")
            << QColor(Qt::red) << QColor(53, 53, 53) << false << true;
        QTest::newRow("pink on white")
            << QColor(255, 128, 128) << QColor(Qt::white) << false << false;
        QTest::newRow("yellow on white")
            << QColor(255, 255, 0) << QColor(Qt::white) << false << false;
        QTest::newRow("white on blue") << QColor(Qt::white) << QColor(0, 0, 255) << true << false;
        // The hardest background: black and white both barely reach the contrast on it, black
        // a little more.
        QTest::newRow("grey on middle grey")
            << QColor(128, 128, 128) << QColor(118, 118, 118) << false << false;
    }
    void aFixedColourIsKeptOrShadedUntilItReads() {
        QFETCH(QColor, fixed);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        QFETCH(bool, lighter);
        const QColor shown = ReadableOn(fixed, background);
        const double ratio = ContrastRatio(shown, background);
        QVERIFY2(ratio >= platform::kReadableContrast, qPrintable(QString::number(ratio)));
        // A colour that already reads must come back exactly as given. It also has to skip the
        // upper bound below, which white on blue, at 8.59, would exceed.
        if (kept) {
            QCOMPARE(shown, fixed);
            return;
        }
        // The nearest shade that reads, not a jump to black or white...
        QVERIFY2(ratio < platform::kReadableContrast + 0.1, qPrintable(QString::number(ratio)));
        // ...of the same hue and saturation, lighter or darker as the background asks.
        if (fixed.hslHue() >= 0) {
            // hslHue() is -1 for a grey, so the grey row goes straight to the lightness check.
            QVERIFY(qAbs(shown.hslHueF() - fixed.hslHueF()) < 1.0f);
            QVERIFY(qAbs(shown.hslSaturationF() - fixed.hslSaturationF()) < 0.02f);
        }
        QCOMPARE(shown.lightnessF() > fixed.lightnessF(), lighter);
    }
};

QTEST_MAIN(ContrastTest)
#include "tst_contrast.moc"
