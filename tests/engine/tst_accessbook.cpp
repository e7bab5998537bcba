// Old-format books: read whole and exactly through the library, refused clearly when bad.
#include "FileContent.h"
#include "JetFile.h"
#include "MdbExport.h"

#include "engine/book/BookFile.h"
#include "engine/oldformat/AccessBook.h"
#include "engine/oldformat/AccessTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/wait.h>

using namespace orlenta::engine;
using namespace orlenta::testing;

namespace {

// Adds whole units until the text is long enough, then cuts it to the exact length. The 7
// characters of "body 7 " go in 86 times for a length of 600, making 602, and the last 2 are cut
// off. The unit must not be empty, or the loop would not end.
QString repeated(const QString& unit, qsizetype length) {
    QString text;
    while (text.size() < length) {
        text += unit;
    }
    return text.left(length);
}

// A missing text becomes an empty cell, while a text of no characters stays a text. The tests rely
// on the two being stored differently.
JetValue cell(const std::optional<QString>& text) {
    return text ? JetValue(*text) : JetValue();
}

JetValue cell(const std::optional<qint64>& number) {
    return number ? JetValue(*number) : JetValue();
}

// Keeps the rows in the order given, so a test can store them out of ID order. The values must
// follow the columns of jetBookTable: ID, page, roman, body, note.
JetTable tableOf(const std::vector<Section>& rows) {
    JetTable table = jetBookTable();
    for (const Section& row : rows) {
        table.rows.push_back(
            {row.id, cell(row.page), cell(row.roman), cell(row.body), cell(row.note)});
    }
    return table;
}

// What mdb-export shows for a row: the empty text comes out as NULL there.
ExportedRow exported(const Section& row) {
    const auto shown = [](const std::optional<QString>& text) {
        return text && !text->isEmpty() ? text : std::nullopt;
    };
    // The tool prints text, so the numbers are compared as decimal text.
    return {QString::number(row.id),
            row.page ? std::optional(QString::number(*row.page)) : std::nullopt, shown(row.roman),
            shown(row.body), shown(row.note)};
}

// A failed comparison returns from here, so rows are not read past the end when the sizes differ.
// The calling test goes on, though it is already marked as failed. NULL and the empty text count
// as different.
void compareSections(const std::vector<Section>& actual, const std::vector<Section>& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].id, expected[i].id);
        QCOMPARE(actual[i].page, expected[i].page);
        QCOMPARE(actual[i].roman, expected[i].roman);
        QCOMPARE(actual[i].body, expected[i].body);
        QCOMPARE(actual[i].note, expected[i].note);
    }
}

// The first two kinds change the table before the file is built, and the others change the bytes
// of the finished file.
enum class Damage {
    NoMainTable,
    MissingColumn,
    CutMidPage,
    CutLastPage,
    LongValuePage,
    DataPage,
    UsageMapPointer,
    UnreadableAce
};

// How the book is read: through the child process, in this process, or opened as a book.
enum class Reader { ChildProcess, ThisProcess, OpenedReadOnly };

}  // namespace

Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(JetVersion)
Q_DECLARE_METATYPE(Reader)

class TestAccessBook : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test and each data row, so every run begins with an empty
    // folder and no file is carried over.
    void init() {
        dir_.reset(new QTemporaryDir());
        QVERIFY(dir_->isValid());
        path_ = dir_->filePath(QStringLiteral("tavi.mdb"));
    }

    void readsEveryKindOfValueWholeAndInIdOrder_data() {
        QTest::addColumn<JetVersion>("version");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("Jet 4, texts as UTF-16") << JetVersion::Jet4 << false;
        QTest::newRow("Jet 4, texts compressed, as Access stores them") << JetVersion::Jet4 << true;
        QTest::newRow("Jet 3, texts in code page 1252") << JetVersion::Jet3 << false;
    }
    void readsEveryKindOfValueWholeAndInIdOrder() {
        QFETCH(JetVersion, version);
        QFETCH(bool, compressed);
        // Code page 1252 has all these letters, so the same rows can be stored in the Jet 3 file
        // too.
        const QString accents = QStringLiteral("Éloïse à Zürich, señor, œuvre ");
        // Stored as 5, 1, 3, 2, 4, so that the reader has to put them in order. The texts run from
        // NULL and empty to 70000 characters, far more than one page can hold.
        const std::vector<Section> inFile = {
            {5, 7, QStringLiteral("V. THE END"), repeated(accents, 70000), std::nullopt},
            {1, 3, QStringLiteral("I. DAWN"),
             QStringLiteral("It's \"quoted\"\r\nnext line, ") + accents, QString("")},
            {3, std::nullopt, std::nullopt, repeated(QStringLiteral("sixteen+ "), 20000),
             QStringLiteral("Mine\r\nsecond line")},
            {2, 4, QString(""), QString(""), std::nullopt},
            {4, 5, QStringLiteral("IV"), repeated(QStringLiteral("one page "), 1900),
             repeated(QStringLiteral("chained "), 5000)},
        };
        JetTable table = tableOf(inFile);
        table.compressUnicode = compressed;
        table.version = version;
        QVERIFY(writeJetFile(path_, table));

        // Reading the file with mdb-export first checks the test's own writer by other means. If
        // this part fails, the fault is not in the reader. The tool lists the rows as stored, so
        // they are compared unsorted.
        const auto tool = mdbExport(path_);
        QVERIFY(tool);
        QCOMPARE(tool->size(), inFile.size());
        for (size_t i = 0; i < inFile.size(); ++i) {
            QCOMPARE((*tool)[i], exported(inFile[i]));
        }

        const QByteArray before = readAll();
        // Begins at -1, so a progress function that was never called cannot pass for one that
        // reported all 5 rows.
        qint64 lastDone = -1;
        const auto rows = readAccessBook(path_, [&](qint64 done, qint64 total) {
            QCOMPARE(total, 5);
            lastDone = done;
        });
        QVERIFY2(rows, qPrintable(rows.message()));
        std::vector<Section> expected = inFile;
        std::sort(expected.begin(), expected.end(),
                  [](const Section& a, const Section& b) { return a.id < b.id; });
        compareSections(rows.value(), expected);
        QCOMPARE(lastDone, 5);
        // Reading must leave the file as it was, byte for byte.
        QCOMPARE(readAll(), before);
    }

    // The library alone gives "??" for each such character (mdbtools 1.0.0); the reader
    // decodes the stored UTF-16 itself.
    void keepsCharactersOutsideTheBasicPlane() {
        // Each of the two characters takes two UTF-16 units, so the text is 8 units long. The body
        // repeats it 2000 times, which makes 32000 bytes, too much for a single page of 4096.
        const QString text = QStringLiteral("a\U0001F600b \U00010400c");
        const std::vector<Section> inFile = {
            {1, 3, text, text.repeated(2000), text},
            {2, 4, QStringLiteral("plain"), QStringLiteral("é"), text.repeated(10)}};
        QVERIFY(writeJetFile(path_, tableOf(inFile)));
        const auto tool = mdbExport(path_);
        QVERIFY(tool);
        // Row 0, column 2 is the roman field. The tool must show the question marks here;
        // otherwise the test would no longer cover the case the reader handles by itself.
        QCOMPARE((*tool)[0][2], std::optional(QStringLiteral("a??b ??c")));

        const auto rows = readAccessBook(path_);
        QVERIFY2(rows, qPrintable(rows.message()));
        compareSections(rows.value(), inFile);
    }

    void decodesJet3TextsFromTheFilesCodePage_data() {
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("text");
        QTest::newRow("1252") << 1252 << QStringLiteral("Œuvre – l’été coûte 5 €, naïve");
        // Code page 1252 has no Cyrillic letters, so a reader that ignored the page named in the
        // file would fail on this row while the other one passed.
        QTest::newRow("1251") << 1251 << QStringLiteral("Привет, мир: Слово и дело");
    }
    void decodesJet3TextsFromTheFilesCodePage() {
        QFETCH(int, codePage);
        QFETCH(QString, text);
        JetTable table = tableOf({{1, 3, text, text.repeated(300), text}});
        table.version = JetVersion::Jet3;
        table.codePage = static_cast<quint16>(codePage);
        QVERIFY(writeJetFile(path_, table));
        const auto tool = mdbExport(path_);
        QVERIFY(tool);
        QCOMPARE((*tool)[0][2], std::optional(text));

        const auto rows = readAccessBook(path_);
        QVERIFY2(rows, qPrintable(rows.message()));
        compareSections(rows.value(), {{1, 3, text, text.repeated(300), text}});
    }

    void readsAnAceFileTheLibraryReads() {
        const std::vector<Section> inFile = {
            {1, 3, QStringLiteral("I"), QStringLiteral("Body."), QStringLiteral("Note")}};
        QByteArray bytes = buildJetFile(tableOf(inFile));
        // Both names are 15 bytes long, so nothing behind them moves and the pages stay readable.
        bytes.replace(4, 15, "Standard ACE DB");
        bytes[0x14] = 0x02;  // Access 2007
        QFile file(path_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Checked apart from the reading, because the file must first be recognised by its ACE
        // name. The export then shows that the library can read it.
        QVERIFY(isAccessFormatFile(path_));
        QVERIFY(mdbExport(path_));
        const auto rows = readAccessBook(path_);
        QVERIFY2(rows, qPrintable(rows.message()));
        compareSections(rows.value(), inFile);
    }

    // The column types travel as int and are cast back to JetType in the test.
    void readsTheFieldsWhateverTheirAccessTypes_data() {
        QTest::addColumn<int>("idType");
        QTest::addColumn<bool>("autoNumber");
        QTest::addColumn<int>("pageType");
        QTest::newRow("AutoNumber ID, Integer page")
            << int(JetType::Long) << true << int(JetType::Integer);
        QTest::newRow("Long ID, Long page") << int(JetType::Long) << false << int(JetType::Long);
        QTest::newRow("Long ID, Text page") << int(JetType::Long) << false << int(JetType::Text);
    }
    void readsTheFieldsWhateverTheirAccessTypes() {
        QFETCH(int, idType);
        QFETCH(bool, autoNumber);
        QFETCH(int, pageType);
        JetTable table = jetBookTable();
        table.columns[0] = {QStringLiteral("ID"), JetType(idType), autoNumber};
        table.columns[1] = {QStringLiteral("Page"), JetType(pageType)};
        const bool textPage = JetType(pageType) == JetType::Text;
        // Stores the page as a number or as text, whichever the column takes. The reader must give
        // the number 206 in both cases.
        const auto page = [&](qint64 n) {
            return textPage ? JetValue(QString::number(n)) : JetValue(n);
        };
        // The ID 70000 does not fit in 16 bits, so a reader that took only the lower half would
        // give 4464. It is stored before ID 1, so the result must also come back in the other
        // order.
        table.rows = {
            {qint64{70000}, page(206), QStringLiteral("XI"), QStringLiteral("Last."), JetValue()},
            {qint64{1}, JetValue(), JetValue(), QStringLiteral("First."), QStringLiteral("n")}};
        QVERIFY(writeJetFile(path_, table));
        QVERIFY(mdbExport(path_));

        const auto rows = readAccessBook(path_);
        QVERIFY2(rows, qPrintable(rows.message()));
        compareSections(
            rows.value(),
            {{1, std::nullopt, std::nullopt, QStringLiteral("First."), QStringLiteral("n")},
             {70000, 206, QStringLiteral("XI"), QStringLiteral("Last."), std::nullopt}});
    }

    void badFilesAreRefusedByNameAndLeftAsTheyWere_data() {
        QTest::addColumn<Damage>("damage");
        // A part of the message the reader must give. The message must also name the file.
        QTest::addColumn<QString>("reason");
        QTest::newRow("no tblMain") << Damage::NoMainTable << "no table tblMain";
        QTest::newRow("a column missing") << Damage::MissingColumn << "lacks the field note";
        QTest::newRow("cut in the middle of a page") << Damage::CutMidPage << "incomplete";
        QTest::newRow("last page cut off") << Damage::CutLastPage << "damaged";
        QTest::newRow("long-value page wiped") << Damage::LongValuePage << "damaged";
        QTest::newRow("data page overwritten") << Damage::DataPage << "damaged";
        // mdbtools' own reader crashes on this one (a table whose page map is empty).
        QTest::newRow("page map pointer broken") << Damage::UsageMapPointer << "damaged";
        QTest::newRow("ACE version the library cannot read")
            << Damage::UnreadableAce << "cannot read";
    }
    void badFilesAreRefusedByNameAndLeftAsTheyWere() {
        QFETCH(Damage, damage);
        QFETCH(QString, reason);
        std::vector<Section> sections;
        // The bodies alone take 200 times 600 characters, or 240000 bytes as UTF-16, so the file
        // has many pages and the ones damaged below are there to be hit.
        for (qint64 id = 1; id <= 200; ++id) {
            sections.push_back({id, 3 + id / 4, std::nullopt,
                                repeated(QStringLiteral("body %1 ").arg(id), 600), std::nullopt});
        }
        JetTable table = tableOf(sections);
        if (damage == Damage::NoMainTable) {
            table.name = QStringLiteral("tblOther");
        } else if (damage == Damage::MissingColumn) {
            // The last value of each row goes with the column, so that rows and columns still fit
            // together and the missing field is the only thing wrong.
            table.columns.pop_back();
            for (auto& row : table.rows) {
                row.pop_back();
            }
        }
        QByteArray bytes = buildJetFile(table);
        const qsizetype page = 4096;
        switch (damage) {
            case Damage::CutMidPage:
                // Half a page off leaves a length that is no multiple of 4096, which can be told
                // from the size alone.
                bytes.chop(page / 2);
                break;
            case Damage::CutLastPage:
                // A whole page off leaves a length that looks right, so the loss shows only when
                // the contents are read. That is why this row expects "damaged" and not
                // "incomplete".
                bytes.chop(page);
                break;
            case Damage::LongValuePage:
                bytes.replace(6 * page, page, QByteArray(page, '\0'));
                break;
            case Damage::DataPage:
                // Keeps the first 14 bytes of the last page and overwrites the other 4082, so the
                // file's length does not change.
                bytes.replace(bytes.size() - page + 14, page - 14, QByteArray(page - 14, '\xff'));
                break;
            case Damage::UsageMapPointer: {
                // The page number stands above the low byte and the row in it: page 4 and row 9
                // give 0x0409.
                const quint32 pageRow = (4u << 8) | 9u;  // a row the map page does not have
                for (int i = 0; i < 4; ++i) {
                    // Written with the lowest byte first, as 09 04 00 00.
                    bytes[5 * page + 55 + i] = static_cast<char>((pageRow >> (8 * i)) & 0xff);
                }
                break;
            }
            case Damage::UnreadableAce:
                bytes.replace(4, 15, "Standard ACE DB");
                bytes[0x14] = 0x0f;
                break;
            // The two kinds that change the table were dealt with before the file was built.
            default:
                break;
        }
        QFile file(path_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        const auto rows = readAccessBook(path_);
        QVERIFY(!rows);
        QVERIFY2(rows.message().contains(path_), qPrintable(rows.message()));
        QVERIFY2(rows.message().contains(reason), qPrintable(rows.message()));
        // The refused file is compared with the bytes written above: a failed read must not change
        // it either.
        QCOMPARE(readAll(), bytes);
        // The reader itself refuses these without crashing, the broken page map included:
        // the child process is there for what no check foresees.
        const auto here = readAccessTable(path_);
        QVERIFY(!here);
        QVERIFY2(here.message().contains(reason), qPrintable(here.message()));
    }

    void aCancelStopsTheReadAtOnceAndSaysSo_data() {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<double>("from");  // cancels at the first call past this share
        // The share is of the total number of rows. At 0.0 the very first call cancels, and at 1.0
        // only the call that reports every row as read.
        QTest::newRow("first call") << Reader::ChildProcess << 0.0;
        QTest::newRow("half-way") << Reader::ChildProcess << 0.5;
        QTest::newRow("last call, every row read") << Reader::ChildProcess << 1.0;
        QTest::newRow("half-way, in this process") << Reader::ThisProcess << 0.5;
        QTest::newRow("last call, in this process") << Reader::ThisProcess << 1.0;
        QTest::newRow("opened as a book, half-way") << Reader::OpenedReadOnly << 0.5;
        QTest::newRow("opened as a book, last call") << Reader::OpenedReadOnly << 1.0;
    }
    void aCancelStopsTheReadAtOnceAndSaysSo() {
        QFETCH(Reader, reader);
        QFETCH(double, from);
        std::vector<Section> sections;
        for (qint64 id = 1; id <= 1000; ++id) {
            sections.push_back({id, id, std::nullopt, QStringLiteral("Body %1.").arg(id), {}});
        }
        QVERIFY(writeJetFile(path_, tableOf(sections)));
        const QByteArray before = readAll();

        qint64 cancelledAt = -1;
        int callsAfter = 0;
        // Returns true until the chosen share is reached and false from then on. Calls that still
        // come after the cancel are counted, and the test expects none.
        const ProgressCallback progress = [&](qint64 done, qint64 total) {
            if (cancelledAt >= 0) {
                ++callsAfter;
            } else if (static_cast<double>(done) >= from * static_cast<double>(total)) {
                cancelledAt = done;
            }
            return cancelledAt < 0;
        };
        Error error;
        if (reader == Reader::OpenedReadOnly) {
            // Opening gives an OpenError with a kind of its own. Once the kind is checked, the
            // message is put into an Error, so that the checks below serve all three readers.
            auto opened = BookFile::openOldFormat(path_, progress);
            QVERIFY(std::holds_alternative<OpenError>(opened));
            QCOMPARE(std::get<OpenError>(opened).kind, OpenFailure::Cancelled);
            error = Error{std::get<OpenError>(opened).message, true};
        } else {
            const auto rows = reader == Reader::ChildProcess ? readAccessBook(path_, progress)
                                                             : readAccessTable(path_, progress);
            QVERIFY(!rows);
            error = rows.error();
        }
        QVERIFY(error.cancelled);
        QCOMPARE(error.message,
                 QStringLiteral("Reading the book file %1 was cancelled.").arg(path_));
        // The progress calls come after every 256 rows and at the end. Half of 1000 is 500, first
        // passed at 512. At the last call all 1000 rows have been read, and a cancel there must
        // still count.
        QCOMPARE(cancelledAt, from == 0.0 ? 256 : from == 0.5 ? 512 : 1000);
        QCOMPARE(callsAfter, 0);
        // The child that was reading is gone, not left running or unreaped.
        QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1);
        QCOMPARE(errno, ECHILD);
        QCOMPARE(readAll(), before);
    }

  private:
    QByteArray readAll() const { return readFile(path_); }

    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
};

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(TestAccessBook)
#include "tst_accessbook.moc"
