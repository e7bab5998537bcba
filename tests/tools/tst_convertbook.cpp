// orlenta-convert-book as an installer runs it: exit codes, one-line reasons, --force, two
// copies of it converting into the same place at once, and a conversion interrupted.
#include "FileContent.h"
#include "FixtureBook.h"
#include "JetFile.h"
#include "KilledConversion.h"
#include "TestFiles.h"

#include "engine/book/BookFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

using namespace orlenta::testing;

namespace {

// The exit code stays -1 when the tool hangs, crashes or cannot be started, so such a run matches
// none of the codes the tests expect.
struct Run {
    int exitCode = -1;
    QString errors;
};

Run convert(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(ORLENTA_CONVERT_BOOK), arguments);
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardError())};
}

// Three sections share a page, apart from the first two: IDs 1 and 2 are on page 3, IDs 3 to 5 on
// page 4. The number of sections sets the size of the file, which the tests use to make a
// conversion take longer.
QByteArray oldBook(int sections) {
    JetTable table = jetBookTable();
    for (qint64 id = 1; id <= sections; ++id) {
        table.rows.push_back({id, 3 + id / 3, JetValue(),
                              QStringLiteral("Section %1. ").arg(id).repeated(40), JetValue()});
    }
    return buildJetFile(table);
}

// Gives -1 when the file does not open as a book, so a comparison with an expected count fails
// instead of reading through a null pointer.
int sectionsIn(const QString& path) {
    auto opened = orlenta::engine::BookFile::open(path);
    auto* book = std::get_if<std::unique_ptr<orlenta::engine::BookFile>>(&opened);
    return book ? (*book)->table().size() : -1;
}

}  // namespace

// Lets a MoveStep travel through a test data column and QFETCH, which store their values as meta
// types.
Q_DECLARE_METATYPE(orlenta::engine::MoveStep)

class TestConvertBook : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test and each data row. Every one gets a fresh folder with a 50-section old
    // book in it, and replacing dir_ deletes the folder of the row before.
    void init() {
        dir_.reset(new QTemporaryDir());
        QVERIFY(dir_->isValid());
        old_ = dir_->filePath(QStringLiteral("tavi-old.mdb"));
        new_ = dir_->filePath(QStringLiteral("tavi.mdb"));
        original_ = oldBook(50);
        QVERIFY(writeBytes(old_, original_));
    }

    void convertsAndRefusesToOverwriteWithoutForce() {
        Run run = convert({old_, new_});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.errors.isEmpty());
        QCOMPARE(sectionsIn(new_), 50);
        QCOMPARE(readFile(old_), original_);
        // Others must be able to read the new book too. A file created private under a temporary
        // name would keep that mode through a rename.
        QVERIFY(QFileInfo(new_).permissions() & QFileDevice::ReadOther);

        // A different, two-section book is put in the target's place. Unchanged bytes then show
        // that the refused run did not touch it, and 50 sections after --force show that it really
        // was replaced.
        QVERIFY(writeFixtureBook(new_, simpleRows(2)));
        const QByteArray kept = readFile(new_);
        run = convert({old_, new_});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors.count(u'\n'), 1);
        QVERIFY2(run.errors.contains(QStringLiteral("--force")), qPrintable(run.errors));
        QCOMPARE(readFile(new_), kept);

        run = convert({old_, new_, QStringLiteral("--force")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(sectionsIn(new_), 50);
    }

    void failsWithOneLineThatNamesTheFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("named");
        // Exit code 2 stands for a wrong call and 1 for a conversion that failed; the last column
        // is a word the one line of error text must contain.
        QTest::newRow("no arguments") << QStringList{} << 2 << "usage";
        QTest::newRow("one argument") << QStringList{"only.mdb"} << 2 << "usage";
        QTest::newRow("missing old book")
            << QStringList{"missing.mdb", "out.mdb"} << 1 << "missing.mdb";
        QTest::newRow("not an old-format book")
            << QStringList{"plain.mdb", "out.mdb"} << 1 << "plain.mdb";
        QTest::newRow("damaged old book") << QStringList{"cut.mdb", "out.mdb"} << 1 << "cut.mdb";
    }
    void failsWithOneLineThatNamesTheFile() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, named);
        QVERIFY(writeFixtureBook(dir_->filePath(QStringLiteral("plain.mdb")), simpleRows(1)));
        // Cut down to its first 20000 bytes, so that the file begins like an old book but breaks
        // off.
        QVERIFY(writeBytes(dir_->filePath(QStringLiteral("cut.mdb")), original_.left(20000)));
        QStringList paths;
        for (const QString& argument : arguments) {
            // Full paths, so that the result does not depend on the folder the test is run from.
            paths << dir_->filePath(argument);
        }
        const Run run = convert(paths);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.errors.count(u'\n'), 1);
        QVERIFY2(run.errors.contains(named), qPrintable(run.errors));
        QVERIFY(!QFileInfo::exists(dir_->filePath(QStringLiteral("out.mdb"))));
    }

    // Neither run gets --force, so the slower one may be refused. Both succeeding, or one
    // succeeding and one ending with 1, are accepted; a wrong-call code or any other is not. The
    // 3000 sections make it likelier that the two really overlap.
    void twoAtOnceLeaveOneGoodBookAndTheOriginal() {
        const QByteArray big = oldBook(3000);
        QVERIFY(writeBytes(old_, big));
        QProcess first;
        QProcess second;
        first.start(QStringLiteral(ORLENTA_CONVERT_BOOK), {old_, new_});
        second.start(QStringLiteral(ORLENTA_CONVERT_BOOK), {old_, new_});
        QVERIFY(first.waitForFinished(120000));
        QVERIFY(second.waitForFinished(120000));
        const QList<int> codes = {first.exitCode(), second.exitCode()};
        QVERIFY2(codes.contains(0),
                 qPrintable(QString::fromLocal8Bit(first.readAllStandardError())));
        QCOMPARE(codes.count(0) + codes.count(1), 2);
        QCOMPARE(sectionsIn(new_), 3000);
        QCOMPARE(readFile(old_), big);
        // Hidden files are listed as well, since the temporary copies have names that begin with a
        // dot.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"tavi-old.mdb", "tavi.mdb"}));
    }

    void stopsCleanlyWhenInterrupted_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("interrupt") << SIGINT;
        QTest::newRow("termination") << SIGTERM;
        QTest::newRow("hang-up") << SIGHUP;
    }
    void stopsCleanlyWhenInterrupted() {
        QFETCH(int, signal);
        // Large enough that the signal should arrive while the tool is still converting; a run
        // that had already finished would exit with 0 and fail the test.
        const QByteArray big = oldBook(20000);
        QVERIFY(writeBytes(old_, big));
        QProcess tool;
        tool.start(QStringLiteral(ORLENTA_CONVERT_BOOK), {old_, new_});
        QVERIFY(tool.waitForStarted());
        // Under way once its temporary copy is in the folder: the whole read is still ahead.
        QElapsedTimer waited;
        waited.start();
        const QDir folder(dir_->path());
        const QStringList converting{QStringLiteral(".tavi.mdb.converting-*")};
        while (folder.entryList(converting, QDir::Files | QDir::Hidden).isEmpty()) {
            QVERIFY2(tool.state() == QProcess::Running && waited.elapsed() < 60000,
                     "the conversion never got under way");
            // A short pause between looks, so that little of the conversion goes by before the
            // signal is sent.
            QThread::usleep(200);
        }
        QCOMPARE(::kill(static_cast<pid_t>(tool.processId()), signal), 0);
        QVERIFY(tool.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(tool.readAllStandardError());
        // The tool has to catch the signal and exit by itself. Dying from it would count as a
        // crash exit, not a normal one.
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        // The shell's convention for a process ended by a signal: SIGINT is 2 and gives 130,
        // SIGTERM is 15 and gives 143, SIGHUP is 1 and gives 129.
        QCOMPARE(tool.exitCode(), 128 + signal);
        QCOMPARE(errors.count(u'\n'), 1);
        QVERIFY2(errors.contains(QStringLiteral("was cancelled")) && errors.contains(old_),
                 qPrintable(errors));
        QCOMPARE(readFile(old_), big);
        // Neither the temporary copy nor a half-written new book may stay behind.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), (QStringList{"tavi-old.mdb"}));
    }

    // Killed in place at each step of the move, as a power cut would stop it: the next run
    // leaves the converted book under the book's name and the original, whole, set aside.
    void aKillDuringTheMoveInPlaceIsMadeGoodByTheNextRun_data() {
        using orlenta::engine::MoveStep;
        QTest::addColumn<MoveStep>("step");
        // File name patterns, in name order, for what the folder holds right after the kill. They
        // are matched by position, so a new row must list them sorted.
        QTest::addColumn<QStringList>("leftByTheKill");
        QTest::addColumn<int>("nextExitCode");
        QTest::addColumn<QString>("nextSays");
        QTest::newRow("before the copy is marked ready")
            << MoveStep::MarkCopyReady << QStringList{".tavi.mdb.converting-*", "tavi.mdb"} << 0
            << "";
        QTest::newRow("before the original is set aside")
            << MoveStep::SetOriginalAside << QStringList{".tavi.mdb.converted", "tavi.mdb"} << 0
            << "";
        // The one moment when no file bears the book's name. The next run has to finish the move
        // from the two files it finds, and says that it did.
        QTest::newRow("between the two renames")
            << MoveStep::PlaceCopy << QStringList{".tavi.mdb.converted", "tavi.access.mdb"} << 0
            << "is now complete";
        // Both renames are done by now, so the next run meets a book already converted and refuses
        // it with 1. The files are still as they should be, and the checks on them are the same as
        // for the other rows.
        QTest::newRow("before the folder is synced")
            << MoveStep::SyncFolder << QStringList{"tavi.access.mdb", "tavi.mdb"} << 1
            << "not a book in the old Access format";
    }
    void aKillDuringTheMoveInPlaceIsMadeGoodByTheNextRun() {
        QFETCH(orlenta::engine::MoveStep, step);
        QFETCH(QStringList, leftByTheKill);
        QFETCH(int, nextExitCode);
        QFETCH(QString, nextSays);
        const QDir folder(dir_->path());
        // Only the file at new_ is left, and it serves as both source and target, which is what
        // makes the conversion one in place.
        QVERIFY(QFile::remove(old_));
        QVERIFY(writeBytes(new_, original_));
        QVERIFY(convertKilledBefore(new_, new_, step));
        const QStringList left = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(left.size(), leftByTheKill.size());
        for (qsizetype i = 0; i < left.size(); ++i) {
            QVERIFY2(QDir::match(leftByTheKill[i], left[i]), qPrintable(left.join(u' ')));
        }

        // The same command again, without --force: recovery must not need it.
        const Run run = convert({new_, new_});
        QCOMPARE(run.exitCode, nextExitCode);
        QVERIFY2(run.errors.contains(nextSays), qPrintable(run.errors));
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"tavi.access.mdb", "tavi.mdb"}));
        QCOMPARE(sectionsIn(new_), 50);
        // Byte for byte the book from before the kill, now under the name it was set aside with.
        QCOMPARE(readFile(dir_->filePath(QStringLiteral("tavi.access.mdb"))), original_);
    }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString old_;
    QString new_;
    QByteArray original_;
};

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestConvertBook)
#include "tst_convertbook.moc"
