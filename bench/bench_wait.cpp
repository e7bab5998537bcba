// How long the GUI thread goes without turning its event loop while the book is still
// loading behind the first page:
//   bench_wait [--dir FOLDER] [--scales 10,49,100] [--runs 5]
// Each run is a whole start-up in a process of its own, the program as it starts, with a
// 1 ms timer on the GUI thread whose longest gap is the longest step. Two kinds of run:
// a find pressed at once after the first page (an absent word with common letters, so the
// whole book is scanned), and a find pressed once the load is done, then again warm.
// While the find pressed at once waits, a key goes to the window every 5 ms as the window
// system delivers it; the longest any of them waits to be handled is the input held.
// A third kind starts the program on the book with notes, waits for the load, and presses
// each of the reader's actions in turn (WaitActions.h), giving the longest step of each.
// A fourth presses one jump at once after the first page (WaitActions.h), keys sent as for
// the find, until its page is shown.
// Times are medians; every row ends with its ratio.
#include "BenchOptions.h"
#include "BenchReport.h"
#include "BenchSqlite.h"
#include "WaitActions.h"
#include "WaitProbes.h"
#include "app/Startup.h"
#include "app/frmMain.h"
#include "core/AppCore.h"
#include "core/WaitNotice.h"
#include "engine/records/RecordSet.h"
#include "platform/CommonDialogs.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "search/FindFrame.h"

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

using namespace orlenta::bench;

using namespace orlenta;

constexpr const char* kAbsentWord = "the the the";

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Lets the event loop run for a while, the probe ticking.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Each reader action pressed in turn on the loaded book; prints "action<k> seconds", the
// longest step from the press until its effects have run. A dialog it holds open (the
// wizard's choosing list) is answered at once, as a quick reader would.
void timeActions(app::frmMain& main, StallProbe& probe) {
    const std::vector<ReaderAction> actions = readerActions();
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    answer.start(5);
    for (size_t k = 0; k < actions.size(); ++k) {
        closeOpenWindows();
        actions[k].prepare(main);
        settle(30);
        probe.takeLongest();
        QTimer::singleShot(0, [&main, &action = actions[k]] { action.press(main); });
        settle(50);
        // A query on a large book is looked for on a worker: until its dialog has gone.
        for (int waited = 0; waited < 10000 && (openWindowOf<search::frmQuery>() ||
                                                main.findChild<core::WaitNotice*>());
             waited += 10) {
            settle(10);
        }
        settle(50);
        std::printf("action%zu %.9f\n", k, probe.takeLongest());
    }
}

// Runs the event loop until the run is over, then ends it, before anything the run's
// handlers use goes out of scope.
[[noreturn]] void runToTheEnd() {
    QApplication::exec();
    std::fflush(stdout);
    std::_Exit(0);  // nothing to tidy; the book is only read
}

// Runs `then` on the GUI thread as soon as the whole book is in, then ends the run.
[[noreturn]] void runOnceLoaded(const engine::BookTable& table, const std::function<void()>& then) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!table.isLoaded()) {
            return;
        }
        poll.stop();
        then();
        QCoreApplication::quit();
    });
    poll.start(2);
    runToTheEnd();
}

// One start-up on the book at `path`; prints "name seconds" lines for the parent.
int runOnce(int argc, char** argv, const QString& path, const QByteArray& mode) {
    const auto start = Clock::now();
    QApplication application(argc, argv);
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("tavi"));
    QFile::link(QFileInfo(path).absoluteFilePath(), home.filePath(QStringLiteral("tavi/tavi.mdb")));
    SilentMessages messages;
    platform::QtCommonDialogs dialogs;
    platform::QtPointer pointer;
    platform::QtBeeper beeper;
    platform::QtClipboard clipboard;
    platform::Platform platform{messages, dialogs, pointer, beeper, clipboard};
    const QString ini = home.filePath(QStringLiteral("tavi.ini"));
    if (mode.startsWith("jump")) {
        // Slot 0 points at the book's last section, for the bookmark jump.
        const qint64 last = Sqlite(path, false).number("SELECT max(ID) FROM tblMain");
        QFile file(ini);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QStringLiteral("[Settings]\nBookMarkText0=Last\nBookMarkSection0=X\n"
                                      "BookMarkPage0=206\nBookMarkID0=%1\n")
                           .arg(last)
                           .toUtf8()) < 0) {
            return 1;
        }
    }
    platform::IniSettingsStore settings(ini);
    core::AppCore core(platform, settings, {home.path(), QString(), home.path()});

    StallProbe probe(start);
    std::unique_ptr<app::frmMain> main = app::StartOrlenta(core);
    if (!main) {
        return 1;
    }
    const double firstPage = secondsSince(start);
    const double startUpStep = probe.takeLongest();
    const auto find = [&] {
        main->famTextToLookFor->txtFind->setText(QString::fromUtf8(kAbsentWord));
        main->famTextToLookFor->cmdFind[0]->click();
    };
    const auto print = [](const char* name, double seconds) {
        std::printf("%s %.9f\n", name, seconds);
    };
    print("firstPage", firstPage);
    print("startUpStep", startUpStep);

    if (mode == "actions") {
        const engine::BookTable& table = main->data().file()->table();
        runOnceLoaded(table, [&] {
            table.complete();
            timeActions(*main, probe);
        });
    }
    if (mode.startsWith("jump")) {
        const std::vector<LoadJump> jumps = jumpsDuringLoad();
        const auto k = static_cast<size_t>(mode.mid(4).toInt());
        if (k >= jumps.size()) {
            return 1;
        }
        std::unique_ptr<InputProbe> input;
        const engine::BookTable& table = main->data().file()->table();
        const qint64 from = main->data().recordset().current()->id;
        QTimer shown;
        // Its page is shown once the record set stands elsewhere and nothing waits.
        QObject::connect(&shown, &QTimer::timeout, [&] {
            const engine::Section* at = main->data().recordset().current();
            if (!table.isLoaded() || main->findChild<core::WaitNotice*>() || !at ||
                at->id == from) {
                return;
            }
            shown.stop();
            print("jumpShown", secondsSince(start));
            input->stop();
            print("jumpHeld", input->longest());
            print("longestStep", probe.takeLongest());
            QCoreApplication::quit();
        });
        QTimer::singleShot(0, [&] {
            input = std::make_unique<InputProbe>(main->windowHandle());
            shown.start(1);
            jumps[k].press(*main);
        });
        runToTheEnd();
    } else if (mode == "at-once") {
        std::unique_ptr<InputProbe> input;
        const auto answered = [&] {
            print("answer", secondsSince(start));
            input->stop();
            print("inputHeld", input->longest());
            QTimer::singleShot(0, [&] {
                print("longestStep", probe.takeLongest());
                QCoreApplication::quit();
            });
        };
        // The absent word's answer is its miss, told once the whole book has been searched.
        messages.onShow = [&] {
            messages.onShow = nullptr;
            QMetaObject::invokeMethod(qApp, answered, Qt::QueuedConnection);
        };
        QTimer::singleShot(0, [&] {
            input = std::make_unique<InputProbe>(main->windowHandle());
            find();
        });
        runToTheEnd();
    } else {
        runOnceLoaded(main->data().file()->table(), [&] {
            print("loaded", secondsSince(start));
            const auto before = Clock::now();
            find();
            print("firstFind", secondsSince(before));
            std::vector<double> warm;
            for (int i = 0; i < 7; ++i) {
                const auto again = Clock::now();
                find();
                warm.push_back(secondsSince(again));
            }
            std::sort(warm.begin(), warm.end());
            print("warmFind", warm[warm.size() / 2]);
        });
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Runs {
    std::map<QString, std::vector<double>> figures;
    double median(const QString& name) const {
        const auto it = figures.find(name);
        return it == figures.end() ? 0 : ::median(it->second);
    }
    double longest(const QString& name) const {
        const auto it = figures.find(name);
        return it == figures.end() ? 0 : *std::max_element(it->second.begin(), it->second.end());
    }
};

bool runChild(const QString& self, const QString& path, const QString& mode, Runs& runs) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    child.setProcessEnvironment(environment);
    child.start(self, {QStringLiteral("--once"), mode, QStringLiteral("--book"), path});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        say(QStringLiteral("the %1 run failed: %2")
                .arg(mode, QString::fromLocal8Bit(child.readAllStandardError())));
        return false;
    }
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2) {
            runs.figures[QString::fromLatin1(parts[0])].push_back(parts[1].toDouble());
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    bench::BenchOptions options(argc, argv, {10, 49, 100});
    const int count = std::max(1, options.number("--runs", 5));
    if (const QString once = options.value("--once"); !once.isEmpty()) {
        return runOnce(argc, argv, options.value("--book"), once.toLocal8Bit());
    }

    const QString self = QString::fromLocal8Bit(argv[0]);
    return options.forEachSampleBook([&](int scale, const QString& path) {
        Runs runs;
        runChild(self, path, QStringLiteral("after-load"), runs);  // warms the page cache
        runs = Runs();
        for (int i = 0; i < count; ++i) {
            if (!runChild(self, path, QStringLiteral("at-once"), runs) ||
                !runChild(self, path, QStringLiteral("after-load"), runs)) {
                return 1;
            }
        }
        say(QStringLiteral("\n### Scale %1: %2 (%3 MB), %4 runs of each")
                .arg(scale)
                .arg(QFileInfo(path).fileName())
                .arg(QFileInfo(path).size() / 1e6, 0, 'f', 1)
                .arg(count));
        say(QStringLiteral("| what | ours | peer | peer's | ratio |"));
        say(QStringLiteral("|---|---:|---|---:|---:|"));
        const double goal = 0.1;
        // The reader's actions once the book is in, on its copy with notes where there is one.
        const QString notes = QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() +
                                                             QStringLiteral("-notes.mdb"));
        const QString actionBook = QFileInfo::exists(notes) ? notes : path;
        for (int i = 0; i < count; ++i) {
            if (!runChild(self, actionBook, QStringLiteral("actions"), runs)) {
                return 1;
            }
        }
        row(QStringLiteral("longest GUI step, find at once (median of runs)"),
            runs.median(QStringLiteral("longestStep")), QStringLiteral("goal"), goal);
        row(QStringLiteral("longest GUI step, find at once (worst run)"),
            runs.longest(QStringLiteral("longestStep")), QStringLiteral("goal"), goal);
        row(QStringLiteral("longest a key waits, find at once (median of runs)"),
            runs.median(QStringLiteral("inputHeld")), QStringLiteral("goal"), goal);
        row(QStringLiteral("longest a key waits, find at once (worst run)"),
            runs.longest(QStringLiteral("inputHeld")), QStringLiteral("goal"), goal);
        row(QStringLiteral("start-up step, to the first page"),
            runs.median(QStringLiteral("startUpStep")), QStringLiteral("goal"), goal);
        row(QStringLiteral("find at once: start to its answer"),
            runs.median(QStringLiteral("answer")), QStringLiteral("start to whole book in"),
            runs.median(QStringLiteral("loaded")));
        const std::vector<LoadJump> jumps = jumpsDuringLoad();
        for (size_t k = 0; k < jumps.size(); ++k) {
            Runs jumped;
            for (int i = 0; i < count; ++i) {
                if (!runChild(self, path, QStringLiteral("jump%1").arg(k), jumped)) {
                    return 1;
                }
            }
            const QString name = QString::fromUtf8(jumps[k].name);
            row(QStringLiteral("longest a key waits, %1 at once (median of runs)").arg(name),
                jumped.median(QStringLiteral("jumpHeld")), QStringLiteral("goal"), goal);
            row(QStringLiteral("longest a key waits, %1 at once (worst run)").arg(name),
                jumped.longest(QStringLiteral("jumpHeld")), QStringLiteral("goal"), goal);
            row(QStringLiteral("%1 at once: start to its page").arg(name),
                jumped.median(QStringLiteral("jumpShown")),
                QStringLiteral("start to whole book in"), runs.median(QStringLiteral("loaded")));
        }
        const std::vector<ReaderAction> actions = readerActions();
        for (size_t k = 0; k < actions.size(); ++k) {
            const QString figure = QStringLiteral("action%1").arg(k);
            row(QStringLiteral("longest GUI step, ") + QString::fromUtf8(actions[k].name) +
                    QStringLiteral(" (worst run)"),
                runs.longest(figure), QStringLiteral("goal"), goal);
        }
        row(QStringLiteral("first find after the load (\"") + QString::fromUtf8(kAbsentWord) +
                QStringLiteral("\")"),
            runs.median(QStringLiteral("firstFind")), QStringLiteral("same find, warm"),
            runs.median(QStringLiteral("warmFind")));
        return 0;
    });
}
