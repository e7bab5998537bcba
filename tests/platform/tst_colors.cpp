/*
 * Checks that fromBgr and toBgr undo each other on numbers holding red in the low byte, green in
 * the next and blue in the third, and that neither bits above those three bytes nor a QColor's
 * alpha take part.
 */
#include "platform/Colors.h"

#include <QtTest>

using namespace orlenta::platform;

class TestColors : public QObject {
    Q_OBJECT

  private slots:
    void storedColoursConvert_data() {
        QTest::addColumn<int>("bgr");
        QTest::addColumn<QColor>("color");
        QTest::newRow("black") << 0 << QColor(0, 0, 0);
        QTest::newRow("red is the low byte") << 0x0000FF << QColor(255, 0, 0);
        QTest::newRow("green") << 0x00FF00 << QColor(0, 255, 0);
        QTest::newRow("blue, the default background") << 16711680 << QColor(0, 0, 255);
        QTest::newRow("white, the default text") << 16777215 << QColor(255, 255, 255);
        // Three unequal bytes show up a swapped channel: 0x56, the low byte, is red, 0x34 green
        // and 0x12 blue.
        QTest::newRow("mixed") << 0x123456 << QColor(0x56, 0x34, 0x12);
    }
    void storedColoursConvert() {
        QFETCH(int, bgr);
        QFETCH(QColor, color);
        QCOMPARE(fromBgr(bgr), color);
        QCOMPARE(toBgr(color), bgr);
    }

    void theHighByteIsNotAColour() {
        QCOMPARE(fromBgr(0x7F0000FF), QColor(255, 0, 0));
        // As an int this is negative; the sign bit must not leak into the colour.
        QCOMPARE(fromBgr(int(0x80FFFFFFu)), QColor(255, 255, 255));
        QCOMPARE(toBgr(QColor(10, 20, 30, 40)), 0x1E140A);  // alpha is dropped
    }
};

QTEST_GUILESS_MAIN(TestColors)
#include "tst_colors.moc"
