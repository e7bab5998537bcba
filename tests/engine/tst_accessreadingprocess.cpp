// The process that reads old-format books: whatever becomes of it, the reader gets an answer
// in time, no child is left behind, and the library's own lines stay out of sight unless
// they say what is wrong with the file.
#include "JetFile.h"

#include "engine/oldformat/AccessBook.h"
#include "engine/oldformat/AccessReadingProcess.h"
#include "engine/oldformat/AccessTable.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orlenta::engine;
using namespace orlenta::testing;
using namespace std::chrono_literals;

namespace {

// Reports no progress and never returns, so only the deadline can end it. pause() sleeps without
// using the processor, and the loop goes back to sleep after a handled signal.
Result<std::vector<Section>> loopsForever(const QString&, const ProgressCallback&) {
    for (;;) {
        ::pause();
    }
}

// Reports once, then falls silent. The test cancels on the second call of its callback, which
// cannot come from here, so readInChildProcess has to make that call itself while it waits.
Result<std::vector<Section>> stopsAfterItsFirstProgress(const QString&,
                                                        const ProgressCallback& progress) {
    progress(256, 1000);
    for (;;) {
        ::pause();
    }
}

// The line is flushed before the signal, yet the data row expects no library lines: what a crashed
// child said is not handed on.
Result<std::vector<Section>> crashes(const QString&, const ProgressCallback&) {
    std::fputs("a last word before the crash\n", stderr);
    std::fflush(stderr);
    std::raise(SIGSEGV);
    return Error{};
}

Result<std::vector<Section>> findsItDamaged(const QString& path, const ProgressCallback&) {
    std::fputs("mdb_read_table: Page 2 [size=4096] is not a valid table definition page\n", stderr);
    return damagedFile(path);
}

// An error of its own together with a useless line. The data row still expects that line in
// libraryLines, so leaving it out of a message is up to the caller of readInChildProcess.
Result<std::vector<Section>> findsNoTable(const QString& path, const ProgressCallback&) {
    std::fputs("a line of no use\n", stderr);
    return Error{
        QStringLiteral("The file %1 holds no table tblMain, so it is not a book.").arg(path)};
}

// True only when this process has no child at all. waitpid gives 0 for a child still running and
// its pid for one that ended but was not waited for, and both make the check fail.
bool noChildLeft() {
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

}  // namespace

Q_DECLARE_METATYPE(TableReader)

class TestAccessReadingProcess : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        dir_.reset(new QTemporaryDir());
        QVERIFY(dir_->isValid());
        path_ = dir_->filePath(QStringLiteral("tavi.mdb"));
        JetTable table = jetBookTable();
        table.rows = {
            {qint64{1}, qint64{3}, QStringLiteral("I"), QStringLiteral("Body."), JetValue()}};
        QVERIFY(writeJetFile(path_, table));
    }

    void whateverBecomesOfTheChildTheAnswerComesInTime_data() {
        QTest::addColumn<TableReader>("read");
        QTest::addColumn<bool>("cancelOnSecondCall");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("libraryLines");
        QTest::addColumn<int>("deadlineMs");
        // A sanitizer takes its time over a crash: only the rows that wait are timed closely.
        QTest::newRow("stuck in a loop, until the deadline")
            << TableReader(loopsForever) << false << "many times longer than a file of its size"
            << "" << 1000;
        // The deadline of 60000 ms lies far beyond the 5000 ms allowed below, so this row passes
        // only if the cancel itself ends the wait.
        QTest::newRow("stuck, and the reader cancels")
            << TableReader(stopsAfterItsFirstProgress) << true << "was cancelled"
            << "" << 60000;
        QTest::newRow("crashes") << TableReader(crashes) << false << "is damaged"
                                 << "" << 60000;
        QTest::newRow("finds the file damaged")
            << TableReader(findsItDamaged) << false << "is damaged"
            << "mdb_read_table: Page 2 [size=4096] is not a valid table definition page" << 60000;
        QTest::newRow("finds no table") << TableReader(findsNoTable) << false << "no table tblMain"
                                        << "a line of no use" << 60000;
    }
    void whateverBecomesOfTheChildTheAnswerComesInTime() {
        QFETCH(TableReader, read);
        QFETCH(bool, cancelOnSecondCall);
        QFETCH(QString, says);
        QFETCH(QString, libraryLines);
        QFETCH(int, deadlineMs);
        int calls = 0;
        // With cancelling on, call 1 gives true, call 2 false, and a call 3 would give true again,
        // so a single refusal has to be enough.
        const ProgressCallback progress = [&](qint64, qint64) {
            return !(cancelOnSecondCall && ++calls == 2);
        };
        QElapsedTimer waited;
        waited.start();
        const ChildReading reading =
            readInChildProcess(path_, progress, read, std::chrono::milliseconds(deadlineMs));
        // A deadline of 1000 ms is allowed 5000 ms, and so is the cancelled row; the other three
        // rows get their whole 60000 ms.
        QVERIFY(waited.elapsed() < (deadlineMs < 60000 || cancelOnSecondCall ? 5000 : deadlineMs));
        QVERIFY(!reading.rows);
        QVERIFY2(reading.rows.message().contains(path_), qPrintable(reading.rows.message()));
        QVERIFY2(reading.rows.message().contains(says), qPrintable(reading.rows.message()));
        QCOMPARE(reading.rows.error().cancelled, cancelOnSecondCall);
        QCOMPARE(reading.libraryLines, libraryLines);
        QVERIFY(noChildLeft());
    }

    // The library's lines go with the message where they say what is wrong with the file.
    void theLibrarysLinesComeOnlyWithADamagedFile() {
        QByteArray bytes;
        {
            QFile file(path_);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
        }
        bytes.chop(4096);  // the last data page: the page map points past the end
        QFile file(path_);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        // The file is closed by now, so nothing waits in QFile's buffer and the missing page is
        // the only damage.
        const auto rows = readAccessBook(path_);
        QVERIFY(!rows);
        const QStringList paragraphs = rows.message().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(paragraphs.size(), 2);
        QCOMPARE(paragraphs[0], damagedFile(path_).message);
        QVERIFY2(paragraphs[1].startsWith(QStringLiteral("The Access reader said: ")),
                 qPrintable(paragraphs[1]));
    }

    void withNoChildProcessTheFileIsRefusedNotReadHere() {
        rlimit was{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &was), 0);
        // No descriptor above those open now: no pipe to a child can be made.
        const int lowestFree = ::dup(0);
        // dup takes the lowest free number, so everything below it is open. With 0 to 4 open it
        // gives 5, and a limit of 5 allows just 0 to 4.
        QVERIFY(lowestFree >= 0);
        ::close(lowestFree);
        rlimit tight = was;
        tight.rlim_cur = static_cast<rlim_t>(lowestFree);
        const auto rows = [&] {
            // Runs when the lambda ends, before any check, so a failed check cannot leave later
            // tests short of descriptors. Only the soft limit is lowered, so it may be raised
            // again.
            const auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_NOFILE, &was); });
            // If the limit cannot be set, the error made here lacks the path, and the checks below
            // fail instead of passing for the wrong reason.
            return ::setrlimit(RLIMIT_NOFILE, &tight) == 0
                       ? readAccessBook(path_)
                       : Result<std::vector<Section>>(Error{QStringLiteral("no limit set")});
        }();
        QVERIFY(!rows);
        QVERIFY2(rows.message().contains(path_), qPrintable(rows.message()));
        QVERIFY2(rows.message().contains(QStringLiteral("could not start the process")),
                 qPrintable(rows.message()));
        QVERIFY(noChildLeft());
    }

    void theDeadlineGrowsWithTheFile() {
        QVERIFY(readingDeadline(0) >= 2s);
        // 100 << 20 is 104857600 bytes, or 100 MiB: for that much the deadline must be at least a
        // minute longer than for an empty file.
        QVERIFY(readingDeadline(100 << 20) >= readingDeadline(0) + 60s);
    }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
};

QTEST_GUILESS_MAIN(TestAccessReadingProcess)
#include "tst_accessreadingprocess.moc"
