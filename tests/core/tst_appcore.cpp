// Small helpers every window uses: FileExists, CenterForm, the fixed tables.
#include "AppHarness.h"
#include "WithoutRoot.h"

#include "app/frmSplash.h"
#include "core/AppCore.h"
#include "core/FlagScope.h"
#include "core/MessageHost.h"
#include "platform/WaitCursor.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace orlenta;

namespace {

// Remembers which window each box was placed over.
class ParentRecorder : public platform::MessageBoxes {
  public:
    // Records the parent before answering, so the order of the list is the order of the messages.
    // The fixed answer Yes lets a test tell an answer that came from a box from the Ok given when
    // no box is shown.
    platform::MessageAnswer show(QWidget* parent, const QString&, const QString&,
                                 platform::MessageIcon, platform::MessageButtons) override {
        parents << parent;
        return platform::MessageAnswer::Yes;
    }
    QList<QWidget*> parents;
};

}  // namespace

// Each slot builds its own windows, messages and pointers, so the slots share no state and can be
// run alone or in another order.
class AppCoreTest : public QObject {
    Q_OBJECT
  private slots:
    void flagScopeClearsItsFlagOnEveryWayOut() {
        bool flag = false;
        {
            const core::FlagScope scope(flag);
            QVERIFY(flag);
        }
        QVERIFY(!flag);

        // Released early, the flag is down at once, and whatever sets it again afterwards is
        // left alone when the scope ends.
        {
            core::FlagScope scope(flag);
            scope.release();
            QVERIFY(!flag);
            // Set by hand while the scope is still alive. A destructor that cleared the flag once
            // more after the release would bring it down, and the check below the block would
            // fail.
            flag = true;
        }
        QVERIFY(flag);

        flag = false;
        // Returns from two places while a scope holds the flag. The results 1 and 2 show which way
        // out was taken, and the flag, captured by reference, can be checked after both.
        const auto leaveEarly = [&flag](bool early) {
            const core::FlagScope scope(flag);
            if (early) {
                return 1;
            }
            return 2;
        };
        QCOMPARE(leaveEarly(true), 1);
        QVERIFY(!flag);
        QCOMPARE(leaveEarly(false), 2);
        QVERIFY(!flag);
    }

    // Seven messages are sent while the named window is hidden, shown, forgotten and destroyed.
    // The recorder gathers the parent of each, and the single comparison at the end checks all
    // seven in order.
    void messagesGoOverTheNamedWindowWhileItIsOnScreen() {
        ParentRecorder boxes;
        core::ScreenMessages messages(boxes);
        const auto say = [&messages](QWidget* parent = nullptr) {
            return messages.message(QStringLiteral("Said."), platform::MessageIcon::Information,
                                    parent);
        };
        say();  // no window named yet
        auto window = std::make_unique<QWidget>();
        // Kept because the unique pointer is emptied before the final comparison. From then on the
        // address is only compared, never followed.
        QWidget* const named = window.get();
        messages.showOver(window.get());
        QCOMPARE(messages.parentWindow(), window.get());
        say();  // named, but not on the screen yet
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        say();
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        say(&other);              // the caller's own window wins
        messages.forget(&other);  // not the named one: nothing changes
        say();
        messages.forget(window.get());
        say();
        // Named again because the forget above has cleared it. Without this the next check would
        // pass even if a destroyed window were not noticed.
        messages.showOver(window.get());
        window.reset();  // a window that goes is forgotten with it
        QCOMPARE(messages.parentWindow(), nullptr);
        say();
        QCOMPARE(boxes.parents,
                 (QList<QWidget*>{nullptr, nullptr, named, &other, named, nullptr, nullptr}));
    }

    void messagesAfterTheScreenHasGoneAreAnsweredOk() {
        ParentRecorder boxes;
        core::ScreenMessages messages(boxes);
        messages.screenGone();
        // The recorder would have answered Yes, so an Ok cannot come from it. The empty list then
        // confirms that no box was asked for.
        QCOMPARE(
            messages.message(QStringLiteral("Unseen."), platform::MessageIcon::Critical, nullptr),
            platform::MessageAnswer::Ok);
        QVERIFY(boxes.parents.isEmpty());
    }

    void waitCursorRestoresOncePerWait() {
        testing::CountingPointer pointer;
        {
            const platform::WaitCursor outer(pointer);
            QCOMPARE(pointer.depth, 1);
            {
                platform::WaitCursor inner(pointer);
                QCOMPARE(pointer.depth, 2);
                // Ends the inner wait before its block does, so its destructor runs on a wait
                // already released. A second restore there would take the depth to 0 too early and
                // the restores to 3.
                inner.release();
                QCOMPARE(pointer.depth, 1);
            }
            // A released wait does not restore a second time.
            QCOMPARE(pointer.depth, 1);
        }
        QCOMPARE(pointer.depth, 0);
        QCOMPARE(pointer.waits, 2);
        QCOMPARE(pointer.restores, 2);
    }

    void fileExistsOnlyForFilesThatAreThere_data() {
        // Names are taken relative to the test's temporary folder, except the empty one and the
        // one that starts with a slash.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("a file") << "book.mdb" << true;
        QTest::newRow("no such file") << "missing.mdb" << false;
        QTest::newRow("no such folder") << "nowhere/book.mdb" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("empty name") << "" << false;
        // A pipe would block whoever opens it until a writer comes, that is forever.
        QTest::newRow("a pipe") << "pipe" << false;
        QTest::newRow("a link to a file") << "link-to-book" << true;
        QTest::newRow("a link to a pipe") << "link-to-pipe" << false;
        QTest::newRow("a device") << "/dev/null" << false;
    }
    void fileExistsOnlyForFilesThatAreThere() {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("book.mdb")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
        // Made with the POSIX call, which returns 0 on success. Nothing ever writes to the pipe,
        // so a check that simply opened it for reading would hang the test.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("book.mdb")),
                            dir.filePath(QStringLiteral("link-to-book"))));
        // Looking at the link alone would not tell this one from the link to the book, so the
        // answer has to come from what the link leads to.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("pipe")),
                            dir.filePath(QStringLiteral("link-to-pipe"))));
        // An absolute name does not lie in the temporary folder and is passed on as it stands.
        if (name.startsWith(QLatin1Char('/'))) {
            QCOMPARE(core::FileExists(name), exists);
            return;
        }
        // The empty name is passed as an empty string. Joined to the folder's path it would name
        // the folder itself, and the row would test a folder a second time.
        QCOMPARE(core::FileExists(name.isEmpty() ? QString() : dir.filePath(name)), exists);
    }

    void fileHeldWithoutPermissionCountsAsPresent() {
        QTemporaryDir dir;
        // Open for everyone to look in; only the file itself refuses to be read.
        QVERIFY(QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadOther | QFileDevice::ExeOther));
        const QString path = dir.filePath(QStringLiteral("held.mdb"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Takes away every permission, the owner's included. The folder was opened to others
        // above, so a refusal met by another user comes from the file and not from the way to it.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        // Checked from the same user as the held file. A FileExists that took every failed open
        // for a file that is there would pass the first half and fail on this one.
        const QString missing = dir.filePath(QStringLiteral("missing.mdb"));
        // Root reads any file, so the check runs where the permission really is refused.
        const testing::Outcome outcome = testing::runWithoutRoot(
            [&] { return core::FileExists(path) && !core::FileExists(missing); });
        if (outcome == testing::Outcome::Unavailable) {
            QSKIP("no unprivileged user to run the check as");
        }
        QCOMPARE(outcome, testing::Outcome::Passed);
    }

    void centerFormPlacesTheWindowMidScreen() {
        QWidget window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        core::CenterForm(&window);
        // The position is worked out from the outer frame, title bar included. With a 1920 by 1080
        // screen and a 310 by 230 frame, left is (1920 - 310) / 2 = 805 and top is (1080 - 230) /
        // 2 = 425.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = window.frameGeometry();
        QCOMPARE(frame.left(), (screen.width() - frame.width()) / 2);
        QCOMPARE(frame.top(), (screen.height() - frame.height()) / 2);
        QCOMPARE(window.size(), QSize(300, 200));
    }

    void splashShowsTheTitleMidScreen() {
        // At 96 dots per inch a pixel is 15 twips, so 4635 by 1815 twips makes a splash of 309 by
        // 121 pixels.
        const platform::Twips twips(96, 96);
        app::frmSplash splash(twips);
        QCOMPARE(splash.lblTitle->text(), QStringLiteral("Orlenta"));
        QCOMPARE(splash.lblTitle->alignment(), Qt::AlignCenter);
        QCOMPARE(splash.lblTitle->palette().color(QPalette::WindowText), QColor(255, 128, 128));
        QCOMPARE(splash.size(), QSize(twips.toPixelsX(4635), twips.toPixelsY(1815)));
        // Without a frame the widget's own width and height are its outer size, which is why the
        // centre can be checked below with width and height and not with the frame geometry.
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(splash.x(), (screen.width() - splash.width()) / 2);
        QCOMPARE(splash.y(), (screen.height() - splash.height()) / 2);
    }

    void buildTablesClearsFlags() {
        testing::AppHarness app;
        // Both flags are raised first, so that finding them down afterwards shows BuildTables
        // cleared them and not that they began that way.
        app.core->FillingCombo = true;
        app.core->SeekingPage = true;
        app.core->BuildTables();
        QCOMPARE(app.core->FillingCombo, false);
        QCOMPARE(app.core->SeekingPage, false);
    }
};

// Gives the tests a QApplication, which the widgets and the primary screen need.
QTEST_MAIN(AppCoreTest)
#include "tst_appcore.moc"
