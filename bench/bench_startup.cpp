// One start-up, up to its first window painted: bench_startup bare|book. "book" starts the
// program as its main does (the book is looked for in its usual places); "bare" shows a Qt
// window with a text box. bench_book times both, whole processes side by side.
#include "app/DatabaseLocation.h"
#include "app/Startup.h"
#include "app/TerminationClose.h"
#include "app/frmMain.h"
#include "core/AppCore.h"
#include "platform/CommonDialogs.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace orlenta;

int startOnce(int argc, char** argv, const QByteArray& mode) {
    QApplication application(argc, argv);
    // Prints when the first paint event arrives (before anything is drawn) and when the
    // whole window has been painted and flushed, on the clock the parent started from; the
    // process then ends at once, so its teardown is not counted.
    struct PaintSpy : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && !painted) {
                painted = true;
                std::printf("%lld ", nowNs());
                QMetaObject::invokeMethod(
                    qApp,
                    [] {
                        std::printf("%lld\n", nowNs());
                        std::fflush(stdout);
                        std::_Exit(0);
                    },
                    Qt::QueuedConnection);
            }
            return false;
        }
        static long long nowNs() {
            return std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        }
        bool painted = false;
    } spy;
    if (mode == "bare") {
        QPlainTextEdit window;
        window.setPlainText(QStringLiteral("A bare window."));
        application.installEventFilter(&spy);
        window.show();
        return QApplication::exec();
    }
    app::SetUpApplication();
    platform::QtMessageBoxes messages;
    platform::QtCommonDialogs dialogs;
    platform::QtPointer pointer;
    platform::QtBeeper beeper;
    platform::QtClipboard clipboard;
    platform::Platform platform{messages, dialogs, pointer, beeper, clipboard};
    platform::IniSettingsStore settings(platform::IniSettingsStore::defaultPath());
    core::AppCore core(platform, settings,
                       {QDir::homePath(),
                        app::InstalledDataDir(QCoreApplication::applicationDirPath(),
                                              app::ConfiguredInstallLayout()),
                        QDir::currentPath(), qEnvironmentVariable("XDG_DATA_HOME")});
    // The splash is painted first: only a paint after the page is composed counts.
    std::unique_ptr<app::frmMain> main = app::StartOrlenta(core);
    if (!main) {
        return 1;
    }
    const auto termination = app::CloseOnTermination(*main);
    application.installEventFilter(&spy);
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return startOnce(argc, argv, argc > 1 ? QByteArray(argv[1]) : QByteArray("book"));
}
