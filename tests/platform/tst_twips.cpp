/*
 * Checks the conversion between twips, 1440 to the inch, and whole device pixels. The first three
 * tests give the dpi themselves, so their numbers hold on any display; the last two take it from
 * the primary screen and need the running GUI application that QTEST_MAIN sets up. Going to pixels
 * rounds to an int, while going back yields a double.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using orlenta::platform::Twips;

class TestTwips : public QObject {
    Q_OBJECT

  private slots:
    void twipsToPixels_data() {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("an inch at 96") << 96.0 << 1440.0 << 96;
        QTest::newRow("one pixel at 96") << 96.0 << 15.0 << 1;
        // 7 twips at 96 dpi are 7 * 96 / 1440 = 0.47 pixel and vanish; the next row's 7.5 are
        // exactly 0.5 and become 1.
        QTest::newRow("rounds down below a half") << 96.0 << 7.0 << 0;
        QTest::newRow("rounds up from a half") << 96.0 << 7.5 << 1;
        QTest::newRow("note pane at 96") << 96.0 << 700.0 << 47;
        QTest::newRow("out of view at 96") << 96.0 << -20000.0 << -1333;
        QTest::newRow("an inch at 120") << 120.0 << 1440.0 << 120;
        // 195 * 144 / 1440 = 19.5, another exact half, which goes up to 20.
        QTest::newRow("bar at 144") << 144.0 << 195.0 << 20;
    }
    void twipsToPixels() {
        QFETCH(double, dpi);
        QFETCH(double, twips);
        QFETCH(int, pixels);
        const Twips both(dpi, dpi);
        QCOMPARE(both.toPixelsX(twips), pixels);
        QCOMPARE(both.toPixelsY(twips), pixels);
    }

    void axesHaveTheirOwnDpi() {
        const Twips twips(96, 192);
        QCOMPARE(twips.toPixelsX(1440), 96);
        QCOMPARE(twips.toPixelsY(1440), 192);
        QCOMPARE(twips.fromPixelsX(96), 1440.0);
        QCOMPARE(twips.fromPixelsY(96), 720.0);
        // Left and width use 96 dpi (225 / 15 = 15, 11400 / 15 = 760), top and height 192 (525 /
        // 7.5 = 70, 8775 / 7.5 = 1170).
        QCOMPARE(twips.toPixels(225, 525, 11400, 8775), QRect(15, 70, 760, 1170));
    }

    void pixelsToTwips() {
        QCOMPARE(Twips(96, 96).fromPixelsX(1), 15.0);
        QCOMPARE(Twips(120, 120).fromPixelsY(10), 120.0);
        QCOMPARE(Twips(96, 96).fromPixelsX(-3), -45.0);
    }

    void thePrimaryScreenGivesTheDpi() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen != nullptr);
        const Twips twips = Twips::forPrimaryScreen();
        // 1440 twips are one inch, so the result is the dpi itself, rounded.
        QCOMPARE(twips.toPixelsX(1440), qRound(screen->logicalDotsPerInchX()));
        QCOMPARE(twips.toPixelsY(1440), qRound(screen->logicalDotsPerInchY()));
    }

    // The controls' font is measured on the first conversion, by each copy alike: a copy
    // taken before that and one taken after grow the lengths as a measure taken at once.
    void theControlsFontGrowsEveryCopyAlike() {
        QFont large = QGuiApplication::font();
        large.setPointSize(16);
        const Twips screen = Twips::forPrimaryScreen();
        const double dpiY = screen.toPixelsY(1440);
        const Twips atOnce(screen.toPixelsX(1440), dpiY,
                           orlenta::platform::fontGrowth(large, dpiY));
        const Twips grown = Twips::forPrimaryScreen(large);
        const Twips before = grown;
        const QRect expected = atOnce.toPixels(225, 525, 11400, 8775);
        QVERIFY(expected.width() > screen.toPixelsX(11400));  // 16 pt is past the design font
        // The first conversion on grown happens here, so the copy named before has to be taken
        // above this line and the one named after below it.
        QCOMPARE(grown.toPixels(225, 525, 11400, 8775), expected);
        const Twips after = grown;
        QCOMPARE(before.toPixels(225, 525, 11400, 8775), expected);
        QCOMPARE(after.toPixels(225, 525, 11400, 8775), expected);
        QCOMPARE(after.fromPixelsX(expected.width()), atOnce.fromPixelsX(expected.width()));
        QCOMPARE(grown.withoutFontGrowth().toPixelsX(11400), screen.toPixelsX(11400));
    }
};

QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
