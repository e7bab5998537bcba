// Settings files the store cannot take as they are: garbage lines, junk, a file too large,
// a pipe or a folder in its place, and writes that fail; whatever was there stays.
#include "SettingsFileFixture.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

using namespace orlenta::platform;
using namespace orlenta::testing::settings;

namespace {

// A literal's bytes, NULs included.
template <std::size_t N>
QByteArray bytesOf(const char (&literal)[N]) {
    // N counts the terminating NUL of the literal, so it is dropped. The explicit length matters:
    // without it QByteArray would stop at the first NUL inside the data.
    return QByteArray(literal, qsizetype(N - 1));
}

// Bytes that look like nothing: every value 0..255, line breaks, '=' and '[' included.
QByteArray junk(qsizetype size) {
    QByteArray bytes(size, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    quint32 state = 12345;
    for (char& b : bytes) {
        state = state * 1103515245u + 12345u;
        // The unsigned state wraps at 32 bits. Bits 16 to 23 are taken because the lowest bits of
        // such a generator repeat after very few steps; the first byte comes out as 220.
        b = char(state >> 16);
    }
    return bytes;
}

}  // namespace

// Each test puts something awkward at path_, opens a store on it and checks what is read. Where a
// write has to fail, it is wrapped in beginBatch() and endBatch(), because endBatch() returns the
// result that the test examines.
class TestSettingsFailures : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this before every test function and every data row; if the check fails, that
    // test is not run.
    void init() {
        QVERIFY(dir_.isValid());
        path_ = freshSettingsPath(dir_);
    }

    void garbageLinesAreIgnoredAndKept() {
        // The broken "[Settings" line must not open another section, or the FontSize after it
        // would not be found. The line starting with a semicolon is a comment, so FontBold falls
        // back to its default.
        const QByteArray garbage = bytesOf(
            "[Settings]\nno equals sign here\n=no key\n[Settings\n; FontBold=-1\n"
            "\x01\x02\xFF\xFE\x00z\nFontSize=14\n");
        writeFile(path_, garbage);
        IniSettingsStore store(path_);
        QCOMPARE(store.value(QStringLiteral("FontSize"), QString()), QStringLiteral("14"));
        QCOMPARE(store.value(QStringLiteral("FontBold"), QStringLiteral("0")), QStringLiteral("0"));
        QCOMPARE(store.value(QStringLiteral("no equals sign here"), QStringLiteral("d")),
                 QStringLiteral("d"));

        store.setValue(QStringLiteral("FontSize"), QStringLiteral("15"));
        // The changed key moves up to just below the section header, while the lines that could
        // not be understood follow byte for byte in their old order. No batch is open, so the file
        // must be up to date as soon as setValue() returns.
        QCOMPARE(readFile(path_),
                 bytesOf("[Settings]\nFontSize=15\nno equals sign here\n=no key\n[Settings\n"
                         "; FontBold=-1\n\x01\x02\xFF\xFE\x00z\n"));
    }

    void junkFilesReadAsEmpty_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("binary junk") << qsizetype(64 * 1024);
    }
    void junkFilesReadAsEmpty() {
        QFETCH(qsizetype, size);
        writeFile(path_, junk(size));
        {
            IniSettingsStore store(path_);
            QCOMPARE(store.value(QStringLiteral("FontName"), QStringLiteral("Times New Roman")),
                     QStringLiteral("Times New Roman"));
            store.setValue(QStringLiteral("FontName"), QStringLiteral("Arial"));
        }
        // A second store has nothing in memory from the first, so finding Arial here proves that
        // it reached the file and can be found there again.
        IniSettingsStore reread(path_);
        QCOMPARE(reread.value(QStringLiteral("FontName"), QString()), QStringLiteral("Arial"));
    }

    // Too large to be read, so it is not ours to replace either: whatever it holds stays.
    void aHugeFileIsLeftAsItWas() {
        // One megabyte over the limit of 8 MB that the message names.
        const QByteArray huge = junk(9 * 1024 * 1024);
        writeFile(path_, huge);
        IniSettingsStore store(path_);
        QVERIFY2(store.readProblem().contains(QStringLiteral("larger than 8 MB")),
                 qPrintable(store.readProblem()));
        QCOMPARE(store.value(QStringLiteral("FontName"), QStringLiteral("Times New Roman")),
                 QStringLiteral("Times New Roman"));
        store.beginBatch();
        store.setValue(QStringLiteral("FontName"), QStringLiteral("Arial"));
        const orlenta::engine::Result<void> saved = store.endBatch();
        QVERIFY(!saved);
        QVERIFY(saved.message().contains(QStringLiteral("left as it was")));
        QVERIFY(readFile(path_) == huge);
    }

    void aPipeInPlaceOfTheFileIsNeitherReadNorReplaced() {
        // mkfifo() does not create missing parent folders, so they have to exist first.
        QVERIFY(QDir().mkpath(QFileInfo(path_).path()));
        QCOMPARE(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);
        ::alarm(30);  // a read blocked on the pipe ends the test instead of hanging it
        IniSettingsStore store(path_);
        ::alarm(0);
        QVERIFY2(store.readProblem().contains(QStringLiteral("not a plain file")),
                 qPrintable(store.readProblem()));
        store.beginBatch();
        store.setValue(QStringLiteral("FontSize"), QStringLiteral("14"));
        QVERIFY(!store.endBatch());
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(path_).constData(), &info), 0);
        // Renaming a new file over the path would succeed and leave a plain file there, so the
        // type of the entry is checked as well as the failed result.
        QVERIFY(S_ISFIFO(info.st_mode));
        QVERIFY(QFile::remove(path_));
    }

    void aFolderInPlaceOfTheFileReadsAsEmpty() {
        // mkpath() gets the path of the file itself, so a folder now stands where the settings
        // file belongs.
        QVERIFY(QDir().mkpath(path_));
        IniSettingsStore store(path_);
        QCOMPARE(store.value(QStringLiteral("FontSize"), QStringLiteral("12")),
                 QStringLiteral("12"));
        store.beginBatch();
        store.setValue(QStringLiteral("FontSize"), QStringLiteral("14"));
        QVERIFY(!store.endBatch());
        QVERIFY(QFileInfo(path_).isDir());
        // rmdir() refuses a folder that is not empty, so this also shows that the failed write
        // left nothing inside.
        QVERIFY(QDir().rmdir(path_));
    }

    void aWriteIntoAReadOnlyFolderLeavesTheOldFile() {
        const QByteArray before = "[Settings]\nFontSize=12\n";
        writeFile(path_, before);
        const QString folder = QFileInfo(path_).absolutePath();
        // Creating or renaming an entry needs write permission on the folder; reading the old file
        // needs only the right to enter it, so the store can still load.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const bool canStillWrite = ::access(folder.toLocal8Bit().constData(), W_OK) == 0;
        if (canStillWrite) {
            // QSKIP returns from the function, so the permissions have to be restored before it.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user can write into a read-only folder (root)");
        }
        IniSettingsStore store(path_);
        store.beginBatch();
        store.setValue(QStringLiteral("FontSize"), QStringLiteral("14"));
        // The result is kept and checked after the permissions are back: a failing QVERIFY returns
        // at once and would leave the folder read-only.
        const bool written = store.endBatch().ok();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!written);
        QCOMPARE(readFile(path_), before);
    }

    // Runs for root as well: the write fails half-way through the new file.
    void aWriteThatFailsHalfWayLeavesTheOldFile() {
        const QByteArray before = "[Settings]\nFontSize=12\n";
        writeFile(path_, before);
        IniSettingsStore store(path_);
        store.beginBatch();
        // The value alone is 65536 characters, far beyond the 4096 bytes allowed below, so the new
        // file cannot be completed.
        store.setValue(QStringLiteral("CommunityName"), QString(64 * 1024, QLatin1Char('x')));

        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // Lowering just the soft limit lets an ordinary user raise it again afterwards; a lowered
        // hard limit could not be undone.
        small.rlim_cur = 4096;
        // By default SIGXFSZ ends the process. Once ignored, a write past the limit returns an
        // error that the store can report.
        auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = store.endBatch().ok();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!written);
        QCOMPARE(readFile(path_), before);
        // The unfinished new file must be gone too, leaving the old settings file alone in its
        // folder.
        QCOMPARE(QDir(QFileInfo(path_).absolutePath()).entryList(QDir::Files),
                 QStringList{QStringLiteral("tavi.ini")});
    }

  private:
    // Shared by all the tests and deleted with its contents when the test object goes.
    QTemporaryDir dir_;
    QString path_;
};

QTEST_GUILESS_MAIN(TestSettingsFailures)
#include "tst_settingsfailures.moc"
