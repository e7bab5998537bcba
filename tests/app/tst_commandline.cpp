// The command lines of orlenta and orlenta-convert-book: --help and --version answered
// without a display, Qt's own options left to Qt, anything else refused with exit status 2.
#include "app/CommandLine.h"
#include "core/ProgramInfo.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using orlenta::app::CommandLineRequest;
using Action = CommandLineRequest::Action;

namespace {

// What came of one run of a program. The exit code means something only when finished is true.
struct Run {
    bool finished = false;
    int exitCode = -1;
    QString out, errors;
};

// As from a console with no display at all: were a window to be opened, Qt would fail to
// find one and end the program.
Run start(const QString& program, const QStringList& arguments) {
    // A copy of this process's environment, so that everything but the display settings reaches
    // the program unchanged.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    // Waits at most a minute. A program that did not start, ran over the time or crashed counts as
    // not finished, so a crash cannot pass for an ordinary exit code.
    run.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

}  // namespace

// Tests the command line at two levels: readsTheRequest calls the parser within this process,
// while the other tests run the built programs and look at their output and exit codes.
class TestCommandLine : public QObject {
    Q_OBJECT

  private slots:
    void readsTheRequest_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        // Empty unless the action is Refuse; the test compares it in every row, so an accepted
        // command line must also leave no complaint behind.
        QTest::addColumn<QString>("refusal");
        QTest::newRow("nothing") << QStringList{} << Action::Run << "";
        QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << "";
        QTest::newRow("-h") << QStringList{"-h"} << Action::ShowHelp << "";
        QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << "";
        QTest::newRow("-v") << QStringList{"-v"} << Action::ShowVersion << "";
        // The order does not matter: help is chosen although the version was asked for first.
        QTest::newRow("help wins") << QStringList{"--version", "--help"} << Action::ShowHelp << "";
        // Mixes the forms an option can take: one dash or two, the value as the next argument or
        // joined by "=". The separate values, such as "offscreen" and "800x600", must not be taken
        // for file names.
        QTest::newRow("Qt's options")
            << QStringList{"-platform", "offscreen",         "-reverse",         "--style",
                           "Fusion",    "-stylesheet=a.qss", "-qwindowgeometry", "800x600"}
            << Action::Run << "";
        // Here "--version" is the window title, used up as the value of the option before it, so
        // the program simply runs.
        QTest::newRow("a value that looks like an option")
            << QStringList{"-qwindowtitle", "--version"} << Action::Run << "";
        QTest::newRow("Qt's options, then ours")
            << QStringList{"-platform", "offscreen", "--version"} << Action::ShowVersion << "";
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << Action::Refuse << "orlenta: unknown option '--bogus'";
        QTest::newRow("a misspelt Qt option")
            << QStringList{"-platfrom", "offscreen"} << Action::Refuse
            << "orlenta: unknown option '-platfrom'";
        QTest::newRow("Qt's option in a form Qt does not take")
            << QStringList{"--platform=offscreen"} << Action::Refuse
            << "orlenta: unknown option '--platform=offscreen'";
        QTest::newRow("a file") << QStringList{"tavi.mdb"} << Action::Refuse
                                << "orlenta: unexpected argument 'tavi.mdb'";
        // A bad argument outweighs a good one: the request for help is not answered.
        QTest::newRow("a file after a good option")
            << QStringList{"--help", "tavi.mdb"} << Action::Refuse
            << "orlenta: unexpected argument 'tavi.mdb'";
        // The option stands last, so there is no argument left to be its value.
        QTest::newRow("a value missing") << QStringList{"-reverse", "-platform"} << Action::Refuse
                                         << "orlenta: option '-platform' needs a value";
    }
    void readsTheRequest() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, refusal);
        // The program's name goes in front, as it does in a real argument list, and must not be
        // taken for an argument itself.
        const CommandLineRequest request =
            orlenta::app::ReadCommandLine(QStringList{"orlenta"} + arguments);
        QCOMPARE(request.action, action);
        QCOMPARE(request.refusal, refusal);
    }

    void answersWithoutADisplay_data() {
        // The paths of both programs come from macros set by the build. The usage line is expected
        // to repeat the path the program was started by.
        const QString orlenta = QStringLiteral(ORLENTA_PROGRAM);
        const QString converter = QStringLiteral(ORLENTA_CONVERT_BOOK);
        const QString version = QString::fromLatin1(orlenta::core::kProgramVersion);
        const QString license = QString::fromLatin1(orlenta::core::kLicense);
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // Lines that must be in the output: standard output for 0, standard error otherwise.
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("orlenta --help")
            << orlenta << QStringList{"--help"} << 0
            << QStringList{"Usage: " + orlenta + " [options]", "  -h, --help", "  -v, --version",
                           "-platform NAME"};
        QTest::newRow("orlenta --version")
            << orlenta << QStringList{"--version"} << 0
            << QStringList{"orlenta " + version, "License " + license + ": "};
        // Names a platform that needs a display, though none is to be had. An answer with status 0
        // shows that the version is printed before Qt tries to connect to one.
        QTest::newRow("orlenta with Qt's options --version")
            << orlenta << QStringList{"-platform", "xcb", "-reverse", "-v"} << 0
            << QStringList{"orlenta " + version};
        QTest::newRow("orlenta --bogus")
            << orlenta << QStringList{"--bogus"} << 2
            << QStringList{"orlenta: unknown option '--bogus'", "Usage: " + orlenta};
        QTest::newRow("orlenta book.mdb")
            << orlenta << QStringList{"book.mdb"} << 2
            << QStringList{"orlenta: unexpected argument 'book.mdb'", "Usage: " + orlenta};
        QTest::newRow("converter --help")
            << converter << QStringList{"--help"} << 0
            << QStringList{"Usage: " + converter + " [options] OLD NEW", "  --force",
                           "Exit status: 0"};
        QTest::newRow("converter -v")
            << converter << QStringList{"-v"} << 0
            << QStringList{"orlenta-convert-book " + version, "License " + license + ": "};
        // The test provides neither file; the version is answered with status 0 all the same.
        QTest::newRow("converter --version before files")
            << converter << QStringList{"--version", "a.mdb", "b.mdb"} << 0
            << QStringList{"orlenta-convert-book " + version};
        // The misspelt option comes after two acceptable file names and must still be refused, not
        // passed over as a surplus argument.
        QTest::newRow("converter --forse")
            << converter << QStringList{"a.mdb", "b.mdb", "--forse"} << 2
            << QStringList{"orlenta-convert-book: unknown option '--forse'",
                           "usage: orlenta-convert-book OLD NEW [--force]"};
    }
    void answersWithoutADisplay() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, expected);
        const Run run = start(program, arguments);
        // If the program did not end normally, whatever it wrote to standard error becomes the
        // failure message.
        QVERIFY2(run.finished, qPrintable(run.errors));
        QCOMPARE(run.exitCode, exitCode);
        // Answers go to standard output, complaints to standard error, never both.
        const QString& answer = exitCode == 0 ? run.out : run.errors;
        const QString& other = exitCode == 0 ? run.errors : run.out;
        QVERIFY2(other.isEmpty(), qPrintable(other));
        QVERIFY(answer.endsWith(u'\n'));
        for (const QString& line : expected) {
            // Looks for each text anywhere in the answer, so a row can give just the beginning of
            // a line.
            QVERIFY2(answer.contains(line), qPrintable(answer));
        }
        if (exitCode == 2) {
            // One line naming the argument, then the usage.
            QCOMPARE(answer.count(u'\n'), 2);
        }
    }

    // The converter's files are still taken as they were, and "--" ends its options.
    void converterTakesFilesAfterDoubleDash() {
        // The first file name begins with a dash and would be refused as an unknown option if it
        // did not follow "--".
        const Run run = start(
            QStringLiteral(ORLENTA_CONVERT_BOOK),
            {QStringLiteral("--"), QStringLiteral("-missing.mdb"), QStringLiteral("new.mdb")});
        QVERIFY(run.finished);
        // Status 1 and not 2: the arguments were accepted, and it was the missing file that
        // stopped the work.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(QStringLiteral("-missing.mdb could not be found")),
                 qPrintable(run.errors));
    }
};

// Uses a QCoreApplication, so the test program needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
