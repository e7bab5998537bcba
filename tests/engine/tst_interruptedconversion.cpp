// A conversion in place cut short between its renames: what the next look at the folder
// makes of what it left.
#include "FixtureBook.h"
#include "JetFile.h"
#include "TestFiles.h"

#include "engine/oldformat/BookConversion.h"
#include "engine/oldformat/ConversionRecovery.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace orlenta::engine;
using namespace orlenta::testing;

// QTest keeps table cells as QVariant, so the enum has to be a metatype before addColumn and
// QFETCH can use it as a column type.
Q_DECLARE_METATYPE(InterruptedConversion)

namespace {

QByteArray oldBook() {
    JetTable table = jetBookTable();
    table.rows = {{qint64{1}, qint64{3}, QStringLiteral("I"), QStringLiteral("Body."), JetValue()}};
    return buildJetFile(table);
}

}  // namespace

// Each data row builds the folder by hand, with the original at the target or under its set-aside
// name and a ready copy beside it. One call to finishInterruptedConversion follows, and outcome,
// file names and bytes are compared.
class TestInterruptedConversion : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // Runs before each data row, so files left by one row cannot show up in the listing of the
        // next.
        dir_.reset(new QTemporaryDir());
        QVERIFY(dir_->isValid());
        target_ = dir_->filePath(QStringLiteral("tavi.mdb"));
    }

    // What a move in place cut short leaves, and what the next look at the folder makes of it.
    void anUnfinishedMoveInPlaceIsFinishedOrUndone_data() {
        QTest::addColumn<bool>("wholeCopy");
        QTest::addColumn<bool>("originalSetAside");
        QTest::addColumn<bool>("folderLocked");
        QTest::addColumn<InterruptedConversion>("outcome");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("whole copy, original set aside")
            << true << true << false << InterruptedConversion::CopyPlaced
            << QStringList{"tavi.access.mdb", "tavi.mdb"};
        QTest::newRow("copy not whole, original set aside")
            << false << true << false << InterruptedConversion::OriginalPutBack
            << QStringList{"tavi.mdb"};
        // With the original still under its own name nothing is moved: the copy goes, whole as it
        // is, and tavi.mdb must keep the old bytes.
        QTest::newRow("whole copy, original still in place")
            << true << false << false << InterruptedConversion::None << QStringList{"tavi.mdb"};
        // Both files stay as they were, and no tavi.mdb appears while the lock is held.
        QTest::newRow("a conversion running now")
            << true << true << true << InterruptedConversion::None
            << QStringList{".tavi.mdb.converted", "tavi.access.mdb"};
    }
    void anUnfinishedMoveInPlaceIsFinishedOrUndone() {
        QFETCH(bool, wholeCopy);
        QFETCH(bool, originalSetAside);
        QFETCH(bool, folderLocked);
        QFETCH(InterruptedConversion, outcome);
        QFETCH(QStringList, left);
        const QString folder = QFileInfo(target_).path();
        const QByteArray original = oldBook();
        QVERIFY(writeBytes(originalSetAside ? setAsidePath(target_) : target_, original));
        const QString ready = readyCopyPath(target_);
        QVERIFY(writeFixtureBook(ready, simpleRows(4)));
        if (!wholeCopy) {
            QByteArray cut = readFile(ready);
            // Overwrites the last 1024 bytes without changing the length, so the size alone cannot
            // give the damage away.
            cut.replace(cut.size() - 1024, 1024, QByteArray(1024, '\xee'));
            QVERIFY(writeBytes(ready, cut));
        }
        const QByteArray copy = readFile(ready);
        // An flock lock belongs to the open file description, so this descriptor conflicts with
        // one opened elsewhere even in the same process. That lets the test play the running
        // conversion itself.
        const int lock = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(lock >= 0);
        // Closing the descriptor also drops the lock, even when a failed check returns early.
        const auto unlock = qScopeGuard([lock] { ::close(lock); });
        QVERIFY(!folderLocked || ::flock(lock, LOCK_EX | LOCK_NB) == 0);

        const auto finished = finishInterruptedConversion(target_);
        QVERIFY2(finished, qPrintable(finished.message()));
        QCOMPARE(finished.value(), outcome);
        QCOMPARE(filesIn(folder), left);
        if (outcome == InterruptedConversion::CopyPlaced) {
            QCOMPARE(readFile(target_), copy);
            QCOMPARE(readFile(setAsidePath(target_)), original);
        } else if (!folderLocked) {
            // The locked row is left out because its target does not exist, so there are no bytes
            // to compare.
            QCOMPARE(readFile(target_), original);
        }
    }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString target_;
};

QTEST_GUILESS_MAIN(TestInterruptedConversion)
#include "tst_interruptedconversion.moc"
