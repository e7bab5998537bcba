// The navigator's arrows, drawn by the buttons themselves.
#include "reader/NavigatorButton.h"

#include <QImage>
#include <QTest>

using orlenta::reader::NavigatorButton;

namespace {

// Where the arrow's ink is: per row, its leftmost and rightmost dark pixel.
struct Ink {
    int top = -1, bottom = -1;
    std::vector<int> left, right;
    bool any() const { return top >= 0; }
    int middle() const { return (top + bottom) / 2; }
};

Ink inkOf(NavigatorButton& button) {
    const QImage image = button.grab().toImage();
    Ink ink;
    ink.left.assign(image.height(), -1);
    ink.right.assign(image.height(), -1);
    // Only the middle of the button: the bevel at its edges is not the arrow.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                ink.top = ink.top < 0 ? y : ink.top;
                ink.bottom = y;
                ink.left[y] = ink.left[y] < 0 ? x : ink.left[y];
                ink.right[y] = x;
            }
        }
    }
    return ink;
}

}  // namespace

class NavigatorButtonsTest : public QObject {
    Q_OBJECT
  private slots:
    void eachArrowPointsItsWay_data() {
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("toTheEnd");
        QTest::addColumn<QSize>("size");
        QTest::newRow("first") << true << true << QSize(18, 22);
        QTest::newRow("previous") << true << false << QSize(18, 22);
        QTest::newRow("next") << false << false << QSize(18, 22);
        QTest::newRow("last") << false << true << QSize(18, 22);
        QTest::newRow("last, twice the size") << false << true << QSize(36, 44);
    }
    void eachArrowPointsItsWay() {
        QFETCH(bool, left);
        QFETCH(bool, toTheEnd);
        QFETCH(QSize, size);
        NavigatorButton button(
            left ? NavigatorButton::Points::Left : NavigatorButton::Points::Right, toTheEnd,
            nullptr);
        button.setFixedSize(size);
        const Ink ink = inkOf(button);
        QVERIFY(ink.any());
        QVERIFY(ink.bottom - ink.top >= size.height() / 3);
        // The tip is on the middle row: there the ink reaches further the way it points than
        // a quarter of the way down, unless the end bar is there at every row.
        const int top = ink.top + (ink.bottom - ink.top) / 4, middle = ink.middle();
        if (left) {
            QCOMPARE(ink.left[middle] < ink.left[top], !toTheEnd);
            // Antialiasing may shade the base's corner a pixel apart.
            QVERIFY(ink.right[middle] <= ink.right[top] + 1);
        } else {
            QCOMPARE(ink.right[middle] > ink.right[top], !toTheEnd);
            QVERIFY(ink.left[middle] >= ink.left[top] - 1);
        }
        // The arrow sits in the middle of the button.
        const int centre = (ink.left[middle] + ink.right[middle] + 1) / 2;
        QVERIFY(qAbs(centre - size.width() / 2) <= 2);
    }

    void aDisabledArrowIsGreyed() {
        NavigatorButton button(NavigatorButton::Points::Right, false, nullptr);
        button.setFixedSize(18, 22);
        button.setEnabled(false);
        QVERIFY(!inkOf(button).any());
    }
};

QTEST_MAIN(NavigatorButtonsTest)
#include "tst_navigatorbuttons.moc"
