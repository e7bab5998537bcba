// A seeded random walk through the whole program: each seed is one run in a process of its
// own, which does its actions on the real windows, starts the program again whenever an
// action closes it, and at the end looks for every note it typed on disk. A crash, a hang,
// a sanitizer report or a misplaced note fails the seed, with the tail of its action log and
// the command that runs that seed again.
#include "walk/WalkRun.h"
#include "walk/WalkSeeds.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

using namespace orlenta;

namespace {

constexpr int kTailLines = 40;

// The end of the run's output: its last actions, and whatever the sanitizers or Qt said.
QString tailOf(const QString& output) {
    const QStringList lines = output.split(QLatin1Char('\n'));
    QStringList tail;
    QStringList other;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("walk: "))) {
            tail << line;
        } else if (!line.trimmed().isEmpty() &&
                   !line.startsWith(QLatin1String("This plugin does not support"))) {
            other << line;
        }
    }
    tail = tail.mid(qMax(0, static_cast<int>(tail.size()) - kTailLines));
    other = other.mid(qMax(0, static_cast<int>(other.size()) - 60));
    return tail.join(QLatin1Char('\n')) +
           (other.isEmpty()
                ? QString()
                : QStringLiteral("\n--- other output ---\n") + other.join(QLatin1Char('\n')));
}

struct Run {
    bool ended = false;
    bool crashed = false;
    int exitCode = 0;
    QString output;
};

// One walk in a process of its own, so that a crash, a hang or a sanitizer report ends that
// process and not the test.
Run runSeed(int seed, int actions) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORLENTA_WALK_RUN"), QString::number(seed));
    environment.insert(QStringLiteral("ORLENTA_WALK_ACTIONS"), QString::number(actions));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    Run run;
    if (!child.waitForStarted()) {
        run.ended = true;
        run.exitCode = -1;
        run.output = child.errorString();
        return run;
    }
    run.ended = child.waitForFinished(walk::walkTimeLimit(actions) * 1000);
    if (!run.ended) {
        child.kill();
        child.waitForFinished();
    }
    run.crashed = child.exitStatus() == QProcess::CrashExit;
    run.exitCode = child.exitCode();
    run.output = QString::fromUtf8(child.readAll());
    return run;
}

bool sanitizerSpoke(const QString& output) {
    return output.contains(QLatin1String("ERROR: AddressSanitizer")) ||
           output.contains(QLatin1String("ERROR: LeakSanitizer")) ||
           output.contains(QLatin1String("runtime error:"));
}

}  // namespace

class WalkTest : public QObject {
    Q_OBJECT
  private slots:
    void walk_data() {
        QTest::addColumn<int>("seed");
        for (const int seed : walk::walkSeeds()) {
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
        }
    }

    void walk() {
        QFETCH(int, seed);
        const int actions = walk::walkActions();
        const Run run = runSeed(seed, actions);
        const QString& output = run.output;

        QString verdict;
        if (!run.ended) {
            verdict = QStringLiteral("hung: killed after %1 s").arg(walk::walkTimeLimit(actions));
        } else if (run.crashed) {
            verdict = QStringLiteral("crashed");
        } else if (sanitizerSpoke(output)) {
            verdict = QStringLiteral("a sanitizer reported a fault");
        } else if (run.exitCode != 0) {
            verdict = QStringLiteral("failed (exit code %1)").arg(run.exitCode);
        }
        if (!verdict.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("walk seed %1 %2\n%3\nRerun this seed with:\n  %4")
                                 .arg(seed)
                                 .arg(verdict, tailOf(output),
                                      walk::rerunCommand(QCoreApplication::applicationFilePath(),
                                                         seed, actions))));
        }
        const QStringList lines = output.trimmed().split(QLatin1Char('\n'));
        qInfo("%s", qPrintable(lines.last()));
    }

    // The actions come from the seed alone, so a failing seed can be watched again.
    void sameSeedWalksTheSameWay() {
        const auto actionLog = [](const QString& output) {
            QStringList actions;
            for (const QString& line : output.split(QLatin1Char('\n'))) {
                if (line.startsWith(QLatin1String("walk: #"))) {
                    actions << line;
                }
            }
            return actions;
        };
        const Run first = runSeed(7, 60);
        const Run second = runSeed(7, 60);
        QVERIFY2(first.ended && second.ended, "a run of seed 7 hung");
        const QStringList actions = actionLog(first.output);
        QVERIFY(actions.size() >= 60);
        QCOMPARE(actionLog(second.output), actions);
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("ORLENTA_WALK_RUN")) {
        return walk::runWalk(qEnvironmentVariableIntValue("ORLENTA_WALK_RUN"), walk::walkActions());
    }
    WalkTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_walk.moc"
