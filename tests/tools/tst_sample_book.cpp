/*
 * Checks the generated sample book, both as rows in memory and as a file written and read back.
 * Most tests look for a property the rest of the program can be tried against: page gaps, awkward
 * characters, very long bodies, NULL beside empty text. They share one set of rows, made once at
 * the start with the default options and only read after that. Tests that write use a temporary
 * folder of their own, and take an empty string from the writer as success and a text as the
 * reason for failure.
 */
#include "SqliteBook.h"
#include "core/DivisionHeadings.h"
#include "sample_book/SampleBook.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using orlenta::tools::generateSampleSections;
using orlenta::tools::SampleBookOptions;
using orlenta::tools::SampleBookSummary;
using orlenta::tools::SampleSection;
using orlenta::tools::writeSampleBook;

namespace {

// tblMain straight from the file, in ID order, NULL kept apart from "".
std::vector<SampleSection> readBook(const QString& path) {
    std::vector<SampleSection> rows;
    for (const orlenta::testing::FixtureRow& row : orlenta::testing::rowsInFile(path)) {
        // A NULL page turns into 0 and a NULL body into an empty text. Neither occurs in the
        // generated rows, where pages start at 3 and bodies are never empty, so a NULL in the file
        // still shows up when the two are compared.
        rows.push_back(
            {row.id, row.page.value_or(0), row.roman, row.body.value_or(QString()), row.note});
    }
    return rows;
}

QString bookPath(const QTemporaryDir& dir, const char* name = "tavi.mdb") {
    return dir.filePath(QString::fromLatin1(name));
}

}  // namespace

class TestSampleBook : public QObject {
    Q_OBJECT

  private slots:
    // Runs once, before the first test, so the tests after it may rely on book_ but must not
    // change it.
    void initTestCase() { book_ = generateSampleSections({}); }

    void writesTheSameRowsOnEveryRun() {
        QTemporaryDir dir;
        SampleBookSummary summary;
        QCOMPARE(writeSampleBook(bookPath(dir, "first.mdb"), {}, &summary), QString());
        QCOMPARE(writeSampleBook(bookPath(dir, "second.mdb"), {}), QString());
        const std::vector<SampleSection> first = readBook(bookPath(dir, "first.mdb"));
        QVERIFY(first == readBook(bookPath(dir, "second.mdb")));
        // Two equal files could still both be wrong, so they are also held against the rows in
        // memory.
        QVERIFY(first == book_);
        QCOMPARE(summary.sections, qint64(book_.size()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no partial files left
    }

    void divisionTitlesOpenTheirDivisionsInOrder() {
        QCOMPARE(book_.front().roman, QString::fromLatin1(orlenta::core::kDivisionTitles[0]));
        // Starts below the first index, so that a title on row 0 passes the check for rising
        // positions.
        int previous = -1;
        for (const char* title : orlenta::core::kDivisionTitles) {
            // Collects each row that carries the title: exactly one may, and it must come later
            // than the row of the title before it.
            std::vector<int> carriers;
            for (size_t i = 0; i < book_.size(); ++i) {
                if (book_[i].roman == QString::fromLatin1(title))
                    carriers.push_back(static_cast<int>(i));
            }
            QCOMPARE(carriers.size(), size_t(1));
            QVERIFY2(carriers[0] > previous, title);
            previous = carriers[0];
        }
    }

    void pagesSpanTheBookWithGaps() {
        QSet<qint64> pages;
        qint64 previousPage = 0, previousId = 0;
        for (const SampleSection& section : book_) {
            QVERIFY(section.page >= 3 && section.page <= 206);
            // Several sections may share a page, so pages may repeat but not go back, while IDs
            // must rise each time. Starting from 0 also makes the first ID at least 1.
            QVERIFY(section.page >= previousPage);
            QVERIFY(section.id > previousId);
            previousPage = section.page;
            previousId = section.id;
            pages.insert(section.page);
        }
        // IDs rise, so the last one is the largest and the only one to check.
        QVERIFY(previousId <= 32767);  // identifiers must fit a signed 16-bit integer
        QVERIFY(pages.contains(3) && pages.contains(206));
        // Here gaps counts missing pages, not stretches of them, and run is the length of the
        // stretch being walked through. With pages 10 and 13 present and 11 and 12 missing, gaps
        // grows by 2 and run is 2 on reaching 13.
        int gaps = 0, longestRun = 0, run = 0;
        bool exactPair = false;
        for (qint64 page = 3; page <= 206; ++page) {
            if (pages.contains(page)) {
                // A stretch is judged when the next present page ends it, before run is reset.
                // Page 206 is known to be present, so the last stretch is closed inside the loop
                // too.
                exactPair = exactPair || run == 2;
                run = 0;
                continue;
            }
            ++gaps;
            longestRun = std::max(longestRun, ++run);
        }
        QVERIFY(gaps >= 3);
        QVERIFY(exactPair);
        // A page search steps at most ten pages on, so it must always land somewhere.
        QVERIFY(longestRun <= 10);
    }

    void bodiesCarryAwkwardCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("apostrophe") << "'";
        QTest::newRow("double quote") << "\"";
        QTest::newRow("CR LF") << "\r\n";
        QTest::newRow("accented word") << "Éternité";
        for (const char* letter : {"é", "É", "à", "À", "ü", "Ü", "ö", "Ö", "ç", "Ç"})
            QTest::newRow(letter) << QString::fromUtf8(letter);
    }

    void bodiesCarryAwkwardCharacters() {
        QFETCH(QString, text);
        // One section with the text is enough; which one does not matter.
        QVERIFY(std::any_of(book_.begin(), book_.end(),
                            [&](const SampleSection& s) { return s.body.contains(text); }));
    }

    void lineBreaksAreAlwaysCrLf() {
        for (const SampleSection& section : book_) {
            const QString& body = section.body;
            // Looks in both directions: a CR must have an LF after it and an LF a CR before it. In
            // "\r\r\n" the first CR fails. The bounds are tested first, so a break at either end
            // of the body is not read past.
            for (qsizetype i = 0; i < body.size(); ++i) {
                if (body[i] == QLatin1Char('\r'))
                    QVERIFY(i + 1 < body.size() && body[i + 1] == QLatin1Char('\n'));
                if (body[i] == QLatin1Char('\n'))
                    QVERIFY(i > 0 && body[i - 1] == QLatin1Char('\r'));
            }
        }
    }

    void sizesMatchABookOfSections() {
        QVERIFY(book_.size() >= 1000 && book_.size() <= 1500);
        int overLong = 0, ordinary = 0;
        for (const SampleSection& section : book_) {
            QVERIFY(!section.body.isEmpty());
            // The comparisons add 0 or 1, so these are counts of sections.
            overLong += section.body.size() > 31500;
            ordinary += section.body.size() >= 200 && section.body.size() <= 2000;
        }
        QVERIFY(overLong >= 3);
        // At least three quarters, in whole numbers: with 1200 sections, 900 must be ordinary, as
        // 900 * 4 equals 1200 * 3.
        QVERIFY(ordinary * 4 >= int(book_.size()) * 3);
    }

    void nullAndEmptyAreBothPresent() {
        int romanNull = 0, romanEmpty = 0, noteNull = 0, noteEmpty = 0, noteText = 0;
        for (const SampleSection& section : book_) {
            // An empty optional stands for NULL; one that holds a text of no length is an empty
            // string. The two are counted apart, since code reading the book may treat them
            // differently.
            romanNull += !section.roman;
            romanEmpty += section.roman && section.roman->isEmpty();
            noteNull += !section.note;
            noteEmpty += section.note && section.note->isEmpty();
            noteText += section.note && !section.note->isEmpty();
        }
        QVERIFY(romanNull > 0 && romanEmpty > 0);
        QVERIFY(noteText > 0 && noteEmpty > 0);
        // NULL has to be the usual case for notes, outnumbering empty and filled ones together.
        QVERIFY(noteNull > noteText + noteEmpty);
    }

    void scaleRepeatsTheBookWithIdsRunningOn() {
        QTemporaryDir dir;
        SampleBookSummary summary;
        QCOMPARE(writeSampleBook(bookPath(dir), {.scale = 2}, &summary), QString());
        const std::vector<SampleSection> rows = readBook(bookPath(dir));
        QCOMPARE(rows.size(), 2 * book_.size());
        QCOMPARE(summary.sections, qint64(rows.size()));
        // The second copy goes on from the last ID of the first: were that 1300, the copy of ID 5
        // would have 1305. Nothing but the ID may differ.
        const qint64 shift = book_.back().id;
        for (size_t i = 0; i < book_.size(); ++i) {
            QVERIFY(rows[i] == book_[i]);
            SampleSection copy = book_[i];
            copy.id += shift;
            QVERIFY(rows[book_.size() + i] == copy);
        }
    }

    void replacesAFileOnlyWhenAsked() {
        QTemporaryDir dir;
        QFile existing(bookPath(dir));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        // Plain text, not a database, so that any write by the refused call would show in the
        // bytes.
        existing.write("the reader's own file");
        existing.close();

        QVERIFY(writeSampleBook(bookPath(dir), {}).contains(QLatin1String("already exists")));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("the reader's own file"));
        existing.close();

        QCOMPARE(writeSampleBook(bookPath(dir), {.overwrite = true}), QString());
        QCOMPARE(readBook(bookPath(dir)).size(), book_.size());
        // One file in the folder means that no temporary file outlived the replacement.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"tavi.mdb"});
    }

    void reportsWhatCannotBeWritten_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<int>("scale");
        QTest::newRow("scale zero") << "tavi.mdb" << 0;
        QTest::newRow("negative scale") << "tavi.mdb" << -3;
        // The writer is expected to report the missing folder, not to create it.
        QTest::newRow("missing folder") << "nowhere/tavi.mdb" << 1;
    }

    void reportsWhatCannotBeWritten() {
        QFETCH(QString, relativePath);
        QFETCH(int, scale);
        QTemporaryDir dir;
        QVERIFY(!writeSampleBook(dir.filePath(relativePath), {.scale = scale}).isEmpty());
        // The path may lie in a subfolder, which the listing of the top folder below does not
        // cover, so the target is checked by itself.
        QVERIFY(!QFile::exists(dir.filePath(relativePath)));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

  private:
    std::vector<SampleSection> book_;
};

QTEST_GUILESS_MAIN(TestSampleBook)
#include "tst_sample_book.moc"
