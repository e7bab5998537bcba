// One start-up, ended by the first paint: bench_startup bare|book. "book" starts the
// program as it always starts (the book is looked for in its usual places); "bare" shows
// a Qt window with a text box. bench_book times both, whole processes side by side.
#include "app/Startup.h"
#include "app/frmMain.h"
#include "core/AppCore.h"
#include "platform/CommonDialogs.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPlainTextEdit>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace orlenta;

int startOnce(int argc, char** argv, const QByteArray& mode) {
    QApplication application(argc, argv);
    struct PaintSpy : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                std::fflush(stdout);
                std::_Exit(0);  // as soon as anything is painted; nothing to tidy
            }
            return false;
        }
    } spy;
    if (mode == "bare") {
        QPlainTextEdit window;
        window.setPlainText(QStringLiteral("A bare window."));
        application.installEventFilter(&spy);
        window.show();
        return QApplication::exec();
    }
    QApplication::setApplicationName(QStringLiteral("Orlenta"));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    platform::QtMessageBoxes messages;
    platform::QtCommonDialogs dialogs;
    platform::QtPointer pointer;
    platform::QtBeeper beeper;
    platform::QtClipboard clipboard;
    platform::Platform platform{messages, dialogs, pointer, beeper, clipboard};
    platform::IniSettingsStore settings(platform::IniSettingsStore::defaultPath());
    core::AppCore core(platform, settings, {QDir::homePath(), QString(), QDir::currentPath()});
    // The splash is painted first: only a paint after the page is composed counts.
    std::unique_ptr<app::frmMain> main = app::StartOrlenta(core);
    if (!main) {
        return 1;
    }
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
