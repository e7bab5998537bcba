// The window icon arrives once the first window other than the splash has painted.
#include "app/WindowIcon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTest>
#include <QWidget>

using orlenta::app::WindowIcon;

namespace {

// Notes whether the application had its icon when the window's first paint came.
struct FirstPaintWatch : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            iconAtFirstPaint = !QApplication::windowIcon().isNull();
        }
        return false;
    }
    bool painted = false;
    bool iconAtFirstPaint = false;
};

}  // namespace

class WindowIconTest : public QObject {
    Q_OBJECT
  private slots:
    void theIconFollowsTheFirstPaintOfAWindowButTheSplash() {
        QVERIFY(QApplication::windowIcon().isNull());
        WindowIcon::SetAfterFirstPaint();

        QWidget splash(nullptr, Qt::SplashScreen);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QTest::qWait(50);
        QVERIFY(QApplication::windowIcon().isNull());

        QWidget window;
        FirstPaintWatch watch;
        window.installEventFilter(&watch);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(watch.painted);
        QVERIFY(!watch.iconAtFirstPaint);
        QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        if (QIcon::fromTheme(QStringLiteral("org.orlenta.Orlenta")).isNull()) {
            QCOMPARE(QApplication::windowIcon().availableSizes(),
                     QList<QSize>({QSize(32, 32), QSize(48, 48), QSize(256, 256)}));
        }
        // Its work done, the watcher has gone.
        QTRY_VERIFY(qApp->findChildren<WindowIcon*>().isEmpty());
    }
};

QTEST_MAIN(WindowIconTest)
#include "tst_windowicon.moc"
