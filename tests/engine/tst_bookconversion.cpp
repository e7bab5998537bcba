// Converting an old-format book: every row exactly, the original never touched, and no
// half-made book left behind whatever goes wrong.
#include "FileContent.h"
#include "FixtureBook.h"
#include "JetFile.h"
#include "TestFiles.h"
#include "WithoutRoot.h"

#include "engine/book/BookFile.h"
#include "engine/oldformat/BookConversion.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orlenta::engine;
using namespace orlenta::testing;

namespace {

// A missing text becomes a null cell and an empty one stays an empty string; the conversion has to
// keep the two apart.
JetValue cell(const std::optional<QString>& text) {
    return text ? JetValue(*text) : JetValue();
}

// The ids come as 3, 1, 2, so that file order and id order differ. Between them the rows hold null
// and empty values of roman and note, a null page, line breaks, quotes and accents, and a body of
// 6 times 15000 = 90000 characters, far more than one 4096-byte page holds.
const std::vector<Section> kSections = {
    {3, 5, std::nullopt, QStringLiteral("Third, with a \"quote\" and l'apostrophe."), QString()},
    {1, 3, QStringLiteral("I. DAWN"), QStringLiteral("Ünïcödé à la ligne\r\nsuivante."),
     std::nullopt},
    {2, std::nullopt, QString(), QStringLiteral("Long. ").repeated(15000),
     QStringLiteral("A note\r\nof two lines")},
};

// Cells go in by position, as id, page, roman, body and note, and the rows in the order given,
// unsorted.
QByteArray oldBook(const std::vector<Section>& sections = kSections) {
    JetTable table = jetBookTable();
    for (const Section& s : sections) {
        table.rows.push_back({s.id, s.page ? JetValue(*s.page) : JetValue(), cell(s.roman),
                              cell(s.body), cell(s.note)});
    }
    return buildJetFile(table);
}

std::unique_ptr<BookFile> openBook(const QString& path) {
    auto opened = BookFile::open(path);
    if (auto* book = std::get_if<std::unique_ptr<BookFile>>(&opened)) {
        return std::move(*book);
    }
    qWarning("%s", qPrintable(std::get<OpenError>(opened).message));
    return nullptr;
}

}  // namespace

// Each test gets a temporary folder with two subfolders, old for the source and new for the
// target, under the same file name. Keeping them apart lets filesIn on the target's folder show
// just what a conversion left there. The in-place tests use target_ as both.
class TestBookConversion : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        dir_.reset(new QTemporaryDir());
        QVERIFY(dir_->isValid());
        old_ = dir_->filePath(QStringLiteral("old/tavi.mdb"));
        target_ = dir_->filePath(QStringLiteral("new/tavi.mdb"));
        QVERIFY(QDir().mkpath(QFileInfo(old_).path()));
        QVERIFY(QDir().mkpath(QFileInfo(target_).path()));
    }
    // Runs after a failed test too. One test leaves the target's folder read-only, and without
    // write permission QTemporaryDir could not delete what is in it.
    void cleanup() {
        ::chmod(QFile::encodeName(QFileInfo(target_).path()).constData(), 0700);
        dir_.reset();
    }

    void convertsEveryRowExactlyAndLeavesTheOriginalAlone() {
        const QByteArray original = oldBook();
        QVERIFY(writeBytes(old_, original));
        // What a conversion that was killed half-way leaves behind.
        QVERIFY(writeBytes(QFileInfo(target_).path() + QStringLiteral("/.tavi.mdb.converting-x1"),
                           "half a book"));
        // These start unequal, so the comparison after the conversion also fails if progress was
        // never called.
        qint64 lastDone = 0;
        qint64 lastTotal = -1;
        ConversionOptions options;
        // QVERIFY returns without a value when it fails, so this callback returns nothing; the
        // callbacks that may cancel return a bool, true to go on.
        options.progress = [&](qint64 done, qint64 total) {
            QVERIFY(done >= lastDone);
            lastDone = done;
            lastTotal = total;
        };
        const Result<void> converted = convertAccessBook(old_, target_, options);
        QVERIFY2(converted, qPrintable(converted.message()));
        QCOMPARE(lastDone, lastTotal);

        QCOMPARE(readFile(old_), original);
        // Hidden files are listed as well, so the leftover copy planted above must be gone too.
        QCOMPARE(filesIn(QFileInfo(target_).path()), QStringList{"tavi.mdb"});
        const auto book = openBook(target_);
        QVERIFY(book);
        QVERIFY(!book->isReadOnly());
        std::vector<Section> expected = kSections;
        // The converted book lists its rows by id, so the 3, 1, 2 of the old file is compared as
        // 1, 2, 3.
        std::sort(expected.begin(), expected.end(),
                  [](const Section& a, const Section& b) { return a.id < b.id; });
        QCOMPARE(book->table().size(), 3);
        for (int row = 0; row < 3; ++row) {
            const Section& got = book->table().at(row);
            const Section& want = expected[static_cast<size_t>(row)];
            QCOMPARE(got.id, want.id);
            QCOMPARE(got.page, want.page);
            QCOMPARE(got.roman, want.roman);
            QCOMPARE(got.body, want.body);
            QCOMPARE(got.note, want.note);
        }
    }

    void anExistingTargetIsKeptUnlessReplacingOrAlreadyABook_data() {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("acceptBook");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("targetKept");
        QTest::newRow("refused") << false << false << false << true;
        QTest::newRow("replaced") << true << false << true << false;
        // Success without a conversion: the book already there is accepted, and not a byte of it
        // changes.
        QTest::newRow("already converted by another instance") << false << true << true << true;
    }
    void anExistingTargetIsKeptUnlessReplacingOrAlreadyABook() {
        QFETCH(bool, replace);
        QFETCH(bool, acceptBook);
        QFETCH(bool, succeeds);
        QFETCH(bool, targetKept);
        QVERIFY(writeBytes(old_, oldBook()));
        // Seven rows against the three of the old book: the row count tells which of the two is at
        // the target afterwards.
        QVERIFY(writeFixtureBook(target_, simpleRows(7)));
        const QByteArray before = readFile(target_);

        ConversionOptions options;
        options.replaceExisting = replace;
        options.acceptConvertedTarget = acceptBook;
        const Result<void> converted = convertAccessBook(old_, target_, options);
        QCOMPARE(converted.ok(), succeeds);
        if (!succeeds) {
            QVERIFY2(converted.message().contains(target_), qPrintable(converted.message()));
        }
        QCOMPARE(readFile(target_) == before, targetKept);
        const auto book = openBook(target_);
        QVERIFY(book);
        QCOMPARE(book->table().size(), targetKept ? 7 : 3);
        QCOMPARE(filesIn(QFileInfo(target_).path()), QStringList{"tavi.mdb"});
    }

    void inPlaceSetsTheOriginalAsideUnderItsOldName() {
        const QByteArray original = oldBook();
        QVERIFY(writeBytes(target_, original));
        // Source and target are one path, so the original has to move to setAsidePath before the
        // new book can have its name.
        const Result<void> converted = convertAccessBook(target_, target_);
        QVERIFY2(converted, qPrintable(converted.message()));
        QCOMPARE(filesIn(QFileInfo(target_).path()), (QStringList{"tavi.access.mdb", "tavi.mdb"}));
        QCOMPARE(readFile(setAsidePath(target_)), original);
        const auto book = openBook(target_);
        QVERIFY(book);
        QCOMPARE(book->table().size(), 3);
    }

    // A full disk, as the writer sees it: writes beyond a size fail.
    void aWriteThatFailsLeavesNoBookAndPutsTheOriginalBack() {
        // 300 rows of 7 times 400 = 2800 characters make 840000 in all, so even at one byte each
        // the new book goes past the 262144 bytes allowed below.
        std::vector<Section> many;
        for (qint64 id = 1; id <= 300; ++id) {
            many.push_back(
                {id, id, std::nullopt, QStringLiteral("Words. ").repeated(400), std::nullopt});
        }
        const QByteArray original = oldBook(many);
        QVERIFY(writeBytes(target_, original));

        rlimit previous{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        // By default SIGXFSZ ends the process; when it is ignored, the write fails with EFBIG
        // instead, and the conversion gets to handle it.
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        small.rlim_cur = 256 * 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const Result<void> converted = convertAccessBook(target_, target_);
        ::setrlimit(RLIMIT_FSIZE, &previous);
        // Limit and signal are put back before the outcome is checked, since a failed check leaves
        // the function at once.
        std::signal(SIGXFSZ, previousSignal);

        QVERIFY(!converted);
        QVERIFY2(converted.message().contains(target_), qPrintable(converted.message()));
        QVERIFY2(converted.message().contains(QStringLiteral("original file is unchanged")),
                 qPrintable(converted.message()));
        QCOMPARE(filesIn(QFileInfo(target_).path()), QStringList{"tavi.mdb"});
        QCOMPARE(readFile(target_), original);
    }

    // Reading reports at rows 256, 512 and 600 of the 1200 steps, writing at 856, 1112, and
    // its last call comes with the copy complete, just before it would take its name.
    void aCancelStopsAtOnceAndLeavesNothingBehind_data() {
        QTest::addColumn<double>("from");  // cancels at the first call past this share
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<qint64>("cancelledAt");
        QTest::newRow("first call") << 0.0 << false << qint64{256};
        QTest::newRow("half-way, every row read") << 0.5 << false << qint64{600};
        // Of 1200 steps, 0.6 is 720: the calls at 256, 512 and 600 fall short, and the next, at
        // 600 + 256 = 856, is the first to cancel.
        QTest::newRow("while writing") << 0.6 << false << qint64{856};
        QTest::newRow("last call, the copy complete") << 1.0 << false << qint64{1200};
        QTest::newRow("while writing, in place") << 0.6 << true << qint64{856};
        QTest::newRow("last call, in place") << 1.0 << true << qint64{1200};
    }
    void aCancelStopsAtOnceAndLeavesNothingBehind() {
        QFETCH(double, from);
        QFETCH(bool, inPlace);
        QFETCH(qint64, cancelledAt);
        std::vector<Section> many;
        for (qint64 id = 1; id <= 600; ++id) {
            many.push_back({id, id, std::nullopt, QStringLiteral("Words. ").repeated(50), {}});
        }
        const QByteArray original = oldBook(many);
        const QString source = inPlace ? target_ : old_;
        QVERIFY(writeBytes(source, original));
        const QString folder = QFileInfo(target_).path();

        // Stays -1 until the cancel, then holds the step it came at. It also decides the
        // callback's answer: true while negative, false from the cancelling call on.
        qint64 at = -1;
        int callsAfter = 0;
        QStringList filesWhenCancelled;
        ConversionOptions options;
        options.progress = [&](qint64 done, qint64 total) {
            if (at >= 0) {
                ++callsAfter;
            } else if (static_cast<double>(done) >= from * static_cast<double>(total)) {
                at = done;
                // Listed inside the callback, because the unfinished copy is gone once the
                // conversion returns.
                filesWhenCancelled = filesIn(folder);
            }
            return at < 0;
        };
        const Result<void> converted = convertAccessBook(source, target_, options);
        QVERIFY(!converted);
        QVERIFY(converted.error().cancelled);
        QCOMPARE(converted.message(),
                 QStringLiteral("The conversion of the book file %1 was cancelled: no converted "
                                "copy was made, and the original file is unchanged.")
                     .arg(source));
        QCOMPARE(at, cancelledAt);
        QCOMPARE(callsAfter, 0);
        // The copy was there, half or wholly made (with its journal while writing), when the
        // reader cancelled.
        QVERIFY2(!filesWhenCancelled.filter(QStringLiteral(".tavi.mdb.converting-")).isEmpty(),
                 qPrintable(filesWhenCancelled.join(QLatin1Char(' '))));

        // In place, only the original may remain; otherwise the folder must be empty, as the
        // source lies in the other one.
        QCOMPARE(filesIn(folder), inPlace ? QStringList{"tavi.mdb"} : QStringList());
        QCOMPARE(readFile(source), original);
        // Nothing of the cancelled conversion is in the way of the next one.
        options.progress = {};
        // With the old callback still set this run would be cancelled at its first call, since at
        // still holds a step.
        QVERIFY(convertAccessBook(source, target_, options));
        const auto book = openBook(target_);
        QVERIFY(book);
        QCOMPARE(book->table().size(), 600);
    }

    // Another conversion into the same folder holds it: the wait is told, and can be
    // cancelled; when the other lets go, this one goes on.
    void aWaitForAnotherConversionCanBeCancelled_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled while waiting") << true;
        QTest::newRow("the other lets go") << false;
    }
    void aWaitForAnotherConversionCanBeCancelled() {
        QFETCH(bool, cancel);
        const QByteArray original = oldBook();
        QVERIFY(writeBytes(old_, original));
        const QString folder = QFileInfo(target_).path();
        // A flock lock belongs to the open file description, not to the process, so this handle
        // shuts out the conversion even though both run in the same process.
        int held = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(held >= 0);
        // Lets go if a check ends the test early. held is -1 once the callback has closed it, so
        // nothing is closed twice.
        const auto letGo = qScopeGuard([&] {
            if (held >= 0) {
                ::close(held);
            }
        });
        QCOMPARE(::flock(held, LOCK_EX), 0);

        int waits = 0;
        ConversionOptions options;
        options.progress = [&](qint64, qint64 total) {
            // A total of 0 marks a call made while waiting, and only those are counted. The third
            // either cancels or frees the folder by closing the handle, which drops the lock. No
            // fourth may follow, so waits ends at 3 both ways.
            if (total == 0 && ++waits == 3) {
                if (cancel) {
                    return false;
                }
                ::close(held);
                held = -1;
            }
            return true;
        };
        const Result<void> converted = convertAccessBook(old_, target_, options);
        QCOMPARE(waits, 3);
        if (cancel) {
            QVERIFY(!converted);
            QVERIFY(converted.error().cancelled);
            QVERIFY(filesIn(folder).isEmpty());
        } else {
            QVERIFY2(converted, qPrintable(converted.message()));
            QCOMPARE(filesIn(folder), QStringList{"tavi.mdb"});
        }
        QCOMPARE(readFile(old_), original);
    }

    void aFolderThatCannotBeWrittenIsNamed() {
        QVERIFY(writeBytes(old_, oldBook()));
        const QString folder = QFileInfo(target_).path();
        // When the tests run as root, the conversion runs as someone else, who must be able to
        // pass through these folders; QTemporaryDir opens its own to the owner alone.
        for (const QString& path : {dir_->path(), QFileInfo(old_).path()}) {
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0755), 0);
        }
        QCOMPARE(::chmod(QFile::encodeName(old_).constData(), 0644), 0);
        // 0555 lets the folder be entered and listed, but no file be made in it.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        const QString old = old_;
        const QString target = target_;
        // Permission bits do not hold root back, so as root the test would prove nothing. The
        // lambda answers with a bool and prints the message, as QVERIFY cannot be used in a
        // function that returns a value.
        const Outcome outcome = runWithoutRoot([old, target, folder] {
            const Result<void> converted = convertAccessBook(old, target);
            if (converted || !converted.message().contains(folder)) {
                qWarning("unexpected: %s", qPrintable(converted.message()));
                return false;
            }
            return true;
        });
        if (outcome == Outcome::Unavailable) {
            QSKIP("cannot drop root to test folder permissions");
        }
        QCOMPARE(outcome, Outcome::Passed);
        QVERIFY(filesIn(folder).isEmpty());
    }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString old_;
    QString target_;
};

QTEST_GUILESS_MAIN(TestBookConversion)
#include "tst_bookconversion.moc"
