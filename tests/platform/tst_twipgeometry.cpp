// A widget's place in twips reads back as it was set, until something else moves it.
#include "platform/TwipGeometry.h"

#include <QTest>
#include <QWidget>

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
};

QTEST_MAIN(TwipGeometryTest)
#include "tst_twipgeometry.moc"
