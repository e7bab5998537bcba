// The one writer every file of the program goes through: all or nothing, reasons in words.
#include "FileContent.h"
#include "FullDisk.h"
#include "WithoutRoot.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace orlenta;
using platform::WriteFileAtomically;
using testing::readFile;

namespace {

// Returns the outcome instead of checking it, so the caller can wrap the call in QVERIFY and stop
// there if the setup fails.
bool writePlain(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Hidden and system entries are included so that a leftover temporary with a leading dot would
// show. Folders are not listed, and the order is by name, so lists can be compared directly.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

// Each test prepares a file in a scratch folder, runs the writer against one obstacle, and checks
// the result, the old contents and often what else lies in the folder. Tests about permissions run
// their check as an unprivileged user and are skipped where there is none. The last two cover the
// removal of temporaries left by earlier writes, which must hit nothing but the writer's own
// files.
class AtomicFileTest : public QObject {
    Q_OBJECT
  private slots:
    void replacesTheFileAndKeepsItsPermissions() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.ini"));
        QVERIFY(writePlain(path, "old"));
        // Owner-only access is narrower than what a new file normally gets, so a replacement
        // created with default permissions would be noticed.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        // Read back rather than reused from the line above, because Qt also reports flags for the
        // current user that were not set here.
        const QFile::Permissions before = QFile::permissions(path);
        QVERIFY(WriteFileAtomically(path, "new contents").ok());
        QCOMPARE(readFile(path), QByteArray("new contents"));
        QCOMPARE(QFile::permissions(path), before);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("tavi.ini")});
    }

    void aLinkIsWrittenThroughAndStaysALink() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("real.ini"));
        const QString link = dir.filePath(QStringLiteral("tavi.ini"));
        QVERIFY(writePlain(target, "old"));
        QVERIFY(QFile::link(target, link));
        QVERIFY(WriteFileAtomically(link, "new").ok());
        // Renaming a new file onto the link's path would turn the link into a plain file and leave
        // real.ini with the old text, so both ends are checked.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(target), QByteArray("new"));
    }

    // Small contents fit in any write buffer, so only a checked flush and sync catch them.
    void aFullDiskLeavesTheOldFile_data() {
        // 40 bytes may sit in a buffer without any error until they are flushed, while 524288
        // bytes run out of room during the write itself.
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("a few bytes") << qsizetype(40);
        QTest::newRow("more than the disk holds") << qsizetype(512 * 1024);
    }
    void aFullDiskLeavesTheOldFile() {
        QFETCH(qsizetype, size);
        QTemporaryDir dir;
        testing::FullDisk disk(dir.filePath(QStringLiteral("disk")));
        const QString path = QDir(disk.folder()).filePath(QStringLiteral("tavi.ini"));
        // The old file has to be written before the disk is filled, or there would be no room for
        // it.
        QVERIFY(writePlain(path, "[Settings]\nFontSize=12\n"));
        QVERIFY(disk.fill());
        const engine::Result<void> written = WriteFileAtomically(path, QByteArray(size, 'x'));
        // The message is kept and the disk drained before the first check, because a failing check
        // leaves the test at once.
        const QString failed = written.message();
        disk.drain();
        QVERIFY2(failed.contains(disk.expectedReason()), qPrintable(failed));
        QVERIFY(failed.startsWith(path));
        QCOMPARE(readFile(path), QByteArray("[Settings]\nFontSize=12\n"));
        // The temporary must be gone after a failed write too, not only after a successful one.
        QCOMPARE(QDir(disk.folder()).entryList(QDir::Files), QStringList{"tavi.ini"});
    }

    void aFolderThatCannotBeWrittenIsReported() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("locked/tavi.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(writePlain(path, "old"));
        // Other users may enter the outer folder but not write there. Without this the
        // unprivileged run could not reach the locked folder, and the old contents could not be
        // read back.
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(dir.path(), open));
        // The inner folder loses write permission for its owner as well. This has to follow the
        // creation of the file in it.
        QVERIFY(QFile::setPermissions(QFileInfo(path).path(), QFile::ReadOwner | QFile::ExeOwner |
                                                                  QFile::ReadOther |
                                                                  QFile::ExeOther));
        // The lambda joins its checks into one bool: the reason must be the expected one and the
        // old text must still be there.
        const testing::Outcome outcome = testing::runWithoutRoot([&] {
            return WriteFileAtomically(path, "new")
                       .message()
                       .contains(QStringLiteral("you do not have permission to write there")) &&
                   readFile(path) == "old";
        });
        // Restored before the skip or the comparison can leave the test, so that QTemporaryDir is
        // able to delete the folder's contents.
        QFile::setPermissions(QFileInfo(path).path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (outcome == testing::Outcome::Unavailable) {
            QSKIP("no unprivileged user to run as");
        }
        QCOMPARE(outcome, testing::Outcome::Passed);
    }

    // A file the reader may not write is not replaced behind their back just because its
    // folder allows it: an editor refuses, and so does a file the reader chose.
    void aReadOnlyFileTheReaderChoseIsRefused() {
        QTemporaryDir dir;
        // Everyone may write in this folder, so replacing the file by a rename would be possible,
        // and only the file's own mode can lead to the refusal.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::WriteOther | QFile::ExeOther));
        const QString path = dir.filePath(QStringLiteral("feast.txt"));
        const QString fresh = dir.filePath(QStringLiteral("fresh.txt"));
        QVERIFY(writePlain(path, "the reader's own"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));
        const testing::Outcome outcome = testing::runWithoutRoot([&] {
            // The second half writes a new file in the same folder by the same call. Its success
            // shows that the refusal was about feast.txt and not about the folder or the user.
            const QString refused = platform::WriteChosenFileAtomically(path, "new").message();
            return refused.startsWith(path) && refused.contains(QStringLiteral("read-only")) &&
                   readFile(path) == "the reader's own" &&
                   platform::WriteChosenFileAtomically(fresh, "new").ok() &&
                   readFile(fresh) == "new";
        });
        if (outcome == testing::Outcome::Unavailable) {
            QSKIP("no unprivileged user to run as");
        }
        QCOMPARE(outcome, testing::Outcome::Passed);
        QCOMPARE(readFile(path), QByteArray("the reader's own"));
    }

    void aFolderInTheWayIsReported() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.ini"));
        QVERIFY(QDir().mkpath(path));
        QVERIFY(WriteFileAtomically(path, "x").message().contains(QStringLiteral("a folder")));
        // The folder in the way is not counted, so an empty list means that no temporary was left
        // beside it.
        QCOMPARE(filesIn(dir.path()), QStringList());
    }

    void staleTemporariesOfOurOwnAreRemoved_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        // A name counts as ours when the target's full name is followed by ".tmp-" and exactly six
        // letters or digits, here a1B2c3. The rows below each break one part of that: five
        // characters, seven, a dash, another target.
        QTest::newRow("ours") << "tavi.ini.tmp-a1B2c3" << true;
        QTest::newRow("suffix too short") << "tavi.ini.tmp-a1B2c" << false;
        QTest::newRow("suffix too long") << "tavi.ini.tmp-a1B2c3d" << false;
        QTest::newRow("not letters or digits") << "tavi.ini.tmp-a1B2c-" << false;
        QTest::newRow("another file's") << "other.ini.tmp-a1B2c3" << false;
        QTest::newRow("the file itself") << "tavi.ini" << false;
        QTest::newRow("a backup") << "tavi.ini.bak" << false;
    }
    void staleTemporariesOfOurOwnAreRemoved() {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString candidate = dir.filePath(name);
        QVERIFY(writePlain(candidate, "x"));
        // The path passed in is the target's, not the temporary's, and in most rows no such target
        // exists. The return value is the number of files removed.
        QCOMPARE(platform::RemoveStaleTemporaries(dir.filePath(QStringLiteral("tavi.ini"))),
                 removed ? 1 : 0);
        QCOMPARE(QFile::exists(candidate), !removed);
    }

    void aTemporaryNamedFolderOrLinkIsLeftAlone() {
        QTemporaryDir dir;
        // Both names fit the pattern with six letters each, so only the kind of entry can spare
        // them.
        const QString folder = dir.filePath(QStringLiteral("tavi.ini.tmp-aaaaaa"));
        const QString elsewhere = dir.filePath(QStringLiteral("keep.txt"));
        const QString link = dir.filePath(QStringLiteral("tavi.ini.tmp-bbbbbb"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writePlain(elsewhere, "keep"));
        QVERIFY(QFile::link(elsewhere, link));
        QCOMPARE(platform::RemoveStaleTemporaries(dir.filePath(QStringLiteral("tavi.ini"))), 0);
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QFileInfo(link).isSymLink());
        // The link's target has to survive as well, in case the removal followed the link instead
        // of sparing it.
        QCOMPARE(readFile(elsewhere), QByteArray("keep"));
    }
};

QTEST_MAIN(AtomicFileTest)
#include "tst_atomicfile.moc"
