// A window learns when another of the program's windows becomes active, and only then.
#include "core/ProgramWindowWatcher.h"

#include <QMessageBox>
#include <QTest>
#include <QWidget>

using orlenta::core::ProgramWindowWatcher;

// Shows windows, activates them in turn and records what each ProgramWindowWatcher reports through
// its callback. A report is due when activation passes from the watched window to another window
// of the program, but not to the watched window's own message box, nor to a window that has a
// watcher too. Each step waits until the window is really active, as activation arrives through
// the event loop.
class WindowWatcherTest : public QObject {
    Q_OBJECT
  private slots:
    void reportsAnotherProgramWindowOnly() {
        QWidget main;
        main.setWindowTitle(QStringLiteral("main"));
        QWidget dialog;
        dialog.setWindowTitle(QStringLiteral("dialog"));
        QList<QWidget*> reported;
        new ProgramWindowWatcher(&dialog, [&](QWidget* now) { reported << now; });
        main.show();
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        // Its own message box does not count.
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("t"),
                                    QStringLiteral("x"), QMessageBox::Ok, &dialog);
        box->show();
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box));
        // Delivers events still queued, so a wrong report that comes late is seen before the list
        // is checked.
        QCoreApplication::processEvents();
        QVERIFY(reported.isEmpty());
        box->close();
        delete box;
        // The dialog has to be active again, so that the next change goes straight from it to
        // main.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTRY_COMPARE(reported.size(), 1);
        QCOMPARE(reported.first(), &main);
    }

    void anotherWatchedWindowGetsItsWay() {
        QWidget first;
        QWidget second;
        int firstLost = 0;
        int secondLost = 0;
        new ProgramWindowWatcher(&first, [&](QWidget*) { ++firstLost; });
        new ProgramWindowWatcher(&second, [&](QWidget*) { ++secondLost; });
        first.show();
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        second.show();
        second.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        QCoreApplication::processEvents();
        // Activation went from first to second and back, yet neither callback may have run, as
        // both windows are watched.
        QCOMPARE(firstLost, 0);
        QCOMPARE(secondLost, 0);
    }
};

QTEST_MAIN(WindowWatcherTest)
#include "tst_windowwatcher.moc"
