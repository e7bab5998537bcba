// A widget's place in twips reads back as it was set, until something else moves it.
#include "platform/TwipGeometry.h"

#include <QFontMetricsF>
#include <QTest>
#include <QWidget>
#include <QtMath>

using namespace orlenta::platform;

Q_DECLARE_METATYPE(TwipRect)

class TwipGeometryTest : public QObject {
    Q_OBJECT
  private slots:
    void readsBackWhatWasSetThenFollowsTheWidget() {
        const Twips twips(96, 96);
        QWidget parent;
        QWidget child(&parent);
        // 2850 twips is 190 pixels; 1.5 x 150 is not a whole number of pixels.
        setTwipRect(&child, twips, {50, 225, 2850, 707});
        QCOMPARE(twipRect(&child), (TwipRect{50, 225, 2850, 707}));
        QCOMPARE(child.geometry(), QRect(3, 15, 190, 47));

        QVERIFY(!setTwipHeight(&child, twips, -1));  // refused, nothing changes
        QCOMPARE(twipRect(&child), (TwipRect{50, 225, 2850, 707}));
        QVERIFY(setTwipTop(&child, twips, 300));
        QCOMPARE(twipRect(&child), (TwipRect{50, 300, 2850, 707}));

        child.move(10, 20);  // moved by other means: its pixels now tell
        QCOMPARE(twipRect(&child).left, Twips::forPrimaryScreen().fromPixelsX(10));
        QCOMPARE(twipRect(&child).top, Twips::forPrimaryScreen().fromPixelsY(20));
    }

    void oneEdgeKeepsTheOthersAtTheLayoutsDpi() {
        // Placed by other means, the other edges are read at the DPI the edge is set in.
        const Twips twice(192, 192);
        QWidget parent;
        QWidget child(&parent);
        child.setGeometry(10, 20, 190, 40);
        QVERIFY(setTwipLeft(&child, twice, 480));
        QCOMPARE(child.geometry(), QRect(64, 20, 190, 40));
        QCOMPARE(twipRect(&child, twice), (TwipRect{480, 150, 1425, 300}));
    }

    void rightToLeftCountsFromTheRightEdge() {
        const Twips twips(96, 96);
        QWidget parent;
        parent.setLayoutDirection(Qt::RightToLeft);
        parent.resize(300, 100);
        parent.show();
        QWidget first(&parent);
        QWidget second(&parent);
        setTwipRect(&first, twips, {150, 150, 1500, 300});
        setTwipRect(&second, twips, {1800, 150, 1500, 300});
        QCOMPARE(first.geometry(), QRect(190, 10, 100, 20));
        QCOMPARE(second.geometry(), QRect(80, 10, 100, 20));
        // Read back as set, and placed again from the new right edge when the parent grows.
        QCOMPARE(twipRect(&first, twips), (TwipRect{150, 150, 1500, 300}));
        parent.resize(400, 100);
        QCOMPARE(first.geometry(), QRect(290, 10, 100, 20));
        QCOMPARE(twipRect(&second, twips), (TwipRect{1800, 150, 1500, 300}));
        // A window is not mirrored on its screen.
        QWidget window;
        setTwipRect(&window, twips, {150, 150, 1500, 300});
        QCOMPARE(window.geometry().topLeft(), QPoint(10, 10));
    }

    void aWidgetMadeWhereAnotherWasKeepsNoneOfItsTwips() {
        // The twips live beside the widget, by its address; a widget made in the same place
        // after the first is gone must read its own pixels, not the twips set on the first.
        const Twips twips(96, 96);
        QWidget parent;
        alignas(QWidget) unsigned char storage[sizeof(QWidget)];
        auto* first = new (storage) QWidget(&parent);
        setTwipRect(first, twips, {50, 225, 2850, 707});  // 3, 15, 190, 47 pixels
        first->~QWidget();
        auto* second = new (storage) QWidget(&parent);
        second->setGeometry(3, 15, 190, 47);
        QCOMPARE(twipRect(second, twips), (TwipRect{45, 225, 2850, 705}));
        second->~QWidget();
    }

    void theDesktopFontGrowsTheLayout_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("grows");
        QTest::newRow("the design font") << QFont(QStringLiteral("Liberation Sans"), 8) << false;
        QTest::newRow("a smaller font keeps the design")
            << QFont(QStringLiteral("Liberation Sans"), 6) << false;
        QTest::newRow("a 14 pt desktop") << QFont(QStringLiteral("DejaVu Sans"), 14) << true;
    }
    void theDesktopFontGrowsTheLayout() {
        QFETCH(QFont, font);
        QFETCH(bool, grows);
        const Twips screen = Twips::forPrimaryScreen();
        const Twips desktop = Twips::forPrimaryScreen(font);
        const QFontMetricsF metrics(font);
        if (!grows) {
            QCOMPARE(desktop.toPixelsX(1440), screen.toPixelsX(1440));
            QCOMPARE(desktop.toPixelsY(1440), screen.toPixelsY(1440));
            return;
        }
        // A caption has at the desktop's size the room its twips gave it at 8 pt.
        const QFontMetricsF design(QFont(QStringLiteral("Liberation Sans"), 8));
        for (const char* text : {"Click to move around", "Whole Word", "UnQuery"}) {
            const QString caption = QString::fromLatin1(text);
            const double room = screen.fromPixelsX(qCeil(design.horizontalAdvance(caption)));
            QVERIFY2(desktop.toPixelsX(room) >= metrics.horizontalAdvance(caption), text);
        }
        const double line = screen.fromPixelsY(qCeil(design.height()));
        QVERIFY(desktop.toPixelsY(line) >= metrics.height());
        // The print window keeps to the screen.
        QCOMPARE(desktop.withoutFontGrowth().toPixelsX(1440), screen.toPixelsX(1440));
    }
};

QTEST_MAIN(TwipGeometryTest)
#include "tst_twipgeometry.moc"
