// Writers killed at random moments: every commit that was reported is there afterwards, the
// book passes SQLite's integrity check, the settings file is whole, and the temporaries a
// killed save leaves behind are gone at the next start.
#include "FixtureBook.h"
#include "SqliteBook.h"

#include "engine/book/BookFile.h"
#include "platform/AtomicFile.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace orlenta;
using testing::integrityCheck;

namespace {

// Starts a writer in a child process, kills it and reads its file back in this process, thirty
// times for a book and thirty for a settings file. runAndKill gives the lines the child reported,
// and the file is held to those lines. The file is not reset between kills, so damage or a lost
// write carries over into the later rounds. Leftovers are counted before the file is opened, since
// opening it clears them away.
constexpr int kKills = 30;
constexpr int kSettingsKeys = 40;

// Starts the child, lets it write for delayMs more once it is under way, kills it with SIGKILL
// and gives the lines it reported.
QStringList runAndKill(const QString& mode, const QString& path, int delayMs) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orlenta_kill_child"),
                {mode, path});
    if (!child.waitForStarted(10000)) {
        return {QStringLiteral("did not start")};
    }
    // Under way: ready, and a first write reported, so that every kill has something to lose.
    QByteArray output;
    // Two newlines are the ready line and one report. A timeout or a child that has ended also
    // stops the loop; what came is judged below.
    while (output.count('\n') < 2 && child.waitForReadyRead(10000)) {
        output += child.readAllStandardOutput();
    }
    QTest::qSleep(delayMs);
    child.kill();
    // The child must be gone before the last read and before a caller opens its file; what it had
    // already written to the pipe can still be collected.
    child.waitForFinished(10000);
    output += child.readAllStandardOutput();
    QStringList lines = QString::fromLatin1(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // takeFirst also takes the ready line off, so that only reports are left below.
    if (lines.isEmpty() || lines.takeFirst() != QStringLiteral("ready")) {
        return {QStringLiteral("not ready")};
    }
    // A line cut off by the kill was never reported whole.
    if (!output.endsWith('\n') && !lines.isEmpty()) {
        // If the output ends in "5 1" without a newline, the report may have been going to be "5
        // 18", so it is dropped.
        lines.removeLast();
    }
    return lines;
}

// For tavi.ini this counts tavi.ini.tmp-* in the same directory. A directory that does not exist
// yet gives 0.
int temporariesBeside(const QString& path) {
    const QFileInfo info(path);
    return static_cast<int>(
        QDir(info.path())
            .entryList({info.fileName() + QStringLiteral(".tmp-*")}, QDir::Files | QDir::Hidden)
            .size());
}

}  // namespace

class KilledWritersTest : public QObject {
    Q_OBJECT
  private slots:
    void everyReportedNoteSurvivesAKill() {
        QTemporaryDir dir;
        const QString book = dir.filePath(QStringLiteral("tavi.mdb"));
        QVERIFY(testing::writeFixtureBook(book, testing::simpleRows(12)));
        // The fixed seed repeats the same delays, 5 to 59 ms as the upper bound is left out; where
        // a kill lands still varies.
        QRandomGenerator random(12);
        // Kept across the kills, so a note reported in the first round is still looked for in the
        // last.
        std::map<int, qint64> reported;  // row -> last seq reported committed
        int commits = 0;
        int midCommit = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            const QStringList lines =
                runAndKill(QStringLiteral("notes"), book, int(random.bounded(5, 60)));
            for (const QString& line : lines) {
                const QStringList parts = line.split(QLatin1Char(' '));
                QVERIFY2(parts.size() == 2, qPrintable(line));
                reported[parts[0].toInt()] = parts[1].toLongLong();
                ++commits;
            }
            // Looked for before the integrity check, because SQLite rolls back a left journal at
            // the next read of the database. The count is only printed.
            midCommit += QFile::exists(book + QStringLiteral("-journal")) ? 1 : 0;
            QCOMPARE(integrityCheck(book), QStringLiteral("ok"));

            auto opened = engine::BookFile::open(book);
            // Null when open gave the variant's other alternative. The variant owns the book and
            // ends with the loop body, before the next child starts.
            auto* file = std::get_if<std::unique_ptr<engine::BookFile>>(&opened);
            QVERIFY(file);
            for (const auto& [row, seq] : reported) {
                const std::optional<QString> note = (*file)->table().at(row).note;
                QVERIFY2(note && note->startsWith(QStringLiteral("seq ")),
                         qPrintable(QStringLiteral("row %1 lost its note").arg(row)));
                // A higher number is right too, as the kill can fall between a commit and its
                // report: with 17 reported, 18 passes and 16 is a lost commit.
                QVERIFY2(note->mid(4).toLongLong() >= seq,
                         qPrintable(QStringLiteral("row %1: %2, reported seq %3")
                                        .arg(row)
                                        .arg(*note)
                                        .arg(seq)));
            }
        }
        QVERIFY(commits >= kKills);
        qInfo("%d kills, %d reported commits, %d kills left a journal to roll back", kKills,
              commits, midCommit);
    }

    void theSettingsFileIsWholeAfterAKill() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("tavi/tavi.ini"));
        QRandomGenerator random(21);
        qint64 lastReported = 0;
        int saves = 0;
        int strays = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            const QStringList lines =
                runAndKill(QStringLiteral("settings"), ini, int(random.bounded(5, 60)));
            if (!lines.isEmpty()) {
                lastReported = lines.last().toLongLong();
                saves += int(lines.size());
            }
            strays += temporariesBeside(ini);

            // Before a first save there is nothing to read. Once a save has been reported, a
            // missing file is no longer passed over.
            if (lastReported == 0 && !QFile::exists(ini)) {
                continue;
            }
            platform::IniSettingsStore store(ini);
            QVERIFY(store.readProblem().isEmpty());
            QCOMPARE(temporariesBeside(ini), 0);  // gone once a store is opened
            const QString first = store.value(QStringLiteral("Key0"), QString());
            // The value starts with the number of its save: "17 abc" gives 17, and an empty value
            // gives 0.
            const qint64 seq = first.section(QLatin1Char(' '), 0, 0).toLongLong();
            QVERIFY2(seq >= lastReported, qPrintable(first.left(20)));
            // One save gives all keys the same text, so a key that differs from Key0 shows a file
            // that is not from a single save.
            for (int key = 1; key < kSettingsKeys; ++key) {
                QCOMPARE(store.value(QStringLiteral("Key%1").arg(key), QString()), first);
            }
        }
        QVERIFY(saves >= kKills);
        qInfo("%d kills, %d reported saves, %d stray temporaries removed at the next start", kKills,
              saves, strays);
    }
};

QTEST_MAIN(KilledWritersTest)
#include "tst_killedwriters.moc"
