// One start-up, up to its first window painted: bench_startup bare | book [--page-out FILE] |
// page FILE | book --close-after. "book" starts the program as its main does (the book is
// looked for in its usual places) and with --page-out keeps its first page, the text box's
// size and font in FILE; with --close-after it waits for the whole book and closes as a
// reader does, keeping what the next start resumes from;
// "bare" shows a Qt window with a one-line text box; "page" shows a bare Qt text box holding
// that kept page, at that size and in that font, so what the program adds to Qt's own cost
// of drawing the page can be told apart. bench_book times them, whole processes side by side.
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
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using namespace orlenta;

// The first page as the program shows it: what a bare text box needs to draw the same.
struct KeptPage {
    QSize size;
    QFont font;
    QString text;
};

bool keepPage(const QWidget& main, const QString& path) {
    const auto* box = main.findChild<QPlainTextEdit*>(QStringLiteral("txtMain"));
    QFile file(path);
    if (!box || !file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream out(&file);
    out << box->size() << box->font() << box->toPlainText();
    return out.status() == QDataStream::Ok;
}

KeptPage keptPage(const QString& path) {
    KeptPage page;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in >> page.size >> page.font >> page.text;
    }
    return page;
}

int startOnce(int argc, char** argv, const QByteArray& mode, const QString& pageFile,
              bool closeAfter) {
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
                    [this] {
                        std::printf("%lld\n", nowNs());
                        std::fflush(stdout);
                        if (afterPainted) {
                            afterPainted();
                        }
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
        std::function<void()> afterPainted;
    } spy;
    if (mode == "bare" || mode == "page") {
        QPlainTextEdit window;
        if (mode == "page") {
            const KeptPage page = keptPage(pageFile);
            if (page.text.isEmpty()) {
                std::fprintf(stderr, "no page kept in %s\n", qPrintable(pageFile));
                return 1;
            }
            window.setFont(page.font);
            window.resize(page.size);
            window.setPlainText(page.text);
        } else {
            window.setPlainText(QStringLiteral("A bare window."));
        }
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
    if (closeAfter) {
        // As a reader ends a run: once the whole book is in, the window is closed, which
        // keeps the settings and the place of the page's section for the next start.
        spy.afterPainted = [&main] {
            main->data().file()->table().complete();
            main->close();
        };
    } else if (!pageFile.isEmpty()) {
        // Kept once the window is painted, so the page is the one the reader sees.
        spy.afterPainted = [&main, pageFile] {
            if (!keepPage(*main, pageFile)) {
                std::fprintf(stderr, "the first page could not be kept in %s\n",
                             qPrintable(pageFile));
                std::_Exit(1);
            }
        };
    }
    application.installEventFilter(&spy);
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("book");
    QString pageFile;
    if (mode == "page" && argc > 2) {
        pageFile = QString::fromLocal8Bit(argv[2]);
    } else if (mode == "book" && argc > 3 && QByteArray(argv[2]) == "--page-out") {
        pageFile = QString::fromLocal8Bit(argv[3]);
    }
    const bool closeAfter = mode == "book" && argc > 2 && QByteArray(argv[2]) == "--close-after";
    return startOnce(argc, argv, mode, pageFile, closeAfter);
}
