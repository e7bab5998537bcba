// The rest of a book is folded on several workers at once, a chunk of rows each: what
// arrives must be what one thread folding row after row would make, in the book's order,
// and a book that breaks far in keeps exactly the rows before the break.
#include "BookFileFixture.h"

#include "engine/text/CompactFold.h"
#include "engine/text/TextArena.h"

#include <algorithm>

using namespace orlenta::engine;
using namespace orlenta::testing;

namespace {

// Rows of every kind, long and short, so that chunks end both on their row count and on
// their bytes: NULL, empty and one-character texts, capitals, Latin-1 accents and text
// beyond Latin-1, written in an order other than the book's.
std::vector<FixtureRow> mixedRows(int n) {
    std::vector<FixtureRow> rows;
    for (int i = 1; i <= n; ++i) {
        FixtureRow row{i, i % 7 == 0 ? std::nullopt : std::optional<qint64>(i / 5), std::nullopt,
                       QStringLiteral("Section %1 of The Book.").arg(i), std::nullopt};
        switch (i % 11) {
            case 0:
                row.body = std::nullopt;
                break;
            case 1:
                row.body = QString();
                break;
            case 2:
                row.body = QStringLiteral("Éternité à JÜRGEN, %1. ").repeated(1 + i % 40);
                break;
            case 3:
                row.body = QStringLiteral("Ωμέγα and ŸES, ß %1 ").repeated(1 + i % 9);
                break;
            case 4:
                row.body = QStringLiteral("ALL CAPITALS HERE %1 ").repeated(3);
                break;
            case 5:
                row.body = QStringLiteral("A long river runs quietly by %1. ").repeated(2500);
                break;
            default:
                break;
        }
        row.roman = i % 3 == 0   ? std::nullopt
                    : i % 3 == 1 ? std::optional<QString>(QStringLiteral("I"))
                                 : std::optional<QString>(QStringLiteral("XIV %1").arg(i));
        row.note = i % 4 == 0   ? std::optional<QString>(QStringLiteral("My Note on %1").arg(i))
                   : i % 4 == 1 ? std::optional<QString>(QString())
                                : std::nullopt;
        rows.push_back(row);
    }
    std::reverse(rows.begin(), rows.end());
    return rows;
}

bool sameText(const FoldedText& a, const FoldedText& b) {
    return a.size() == b.size() && a.isNarrow() == b.isNarrow() && a.toString() == b.toString();
}

bool samePairs(const BigramSignature& a, const BigramSignature& b) {
    return a.covers(b) && b.covers(a);
}

}  // namespace

class TestRestFolding : public QObject {
    Q_OBJECT

  private slots:
    void theRestArrivesAsFoldedRowByRow_data() {
        QTest::addColumn<int>("sections");
        QTest::newRow("many chunks") << 3000;
        QTest::newRow("less than one chunk behind the first page") << 100;
    }
    void theRestArrivesAsFoldedRowByRow() {
        QFETCH(int, sections);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.mdb"));
        std::vector<FixtureRow> rows = mixedRows(sections);
        QVERIFY(writeFixtureBook(path, rows));
        std::reverse(rows.begin(), rows.end());  // the book's order

        auto book = takeBook(BookFile::open(path));
        QVERIFY(book);
        const BookTable& table = book->table();
        table.complete();
        QCOMPARE(table.size(), sections);

        TextArena arena;
        std::u16string scratch;
        const std::array<Field, 3> fields{Field::Roman, Field::Body, Field::Note};
        for (int i = 0; i < sections; ++i) {
            const FixtureRow& want = rows[static_cast<size_t>(i)];
            const Section& got = table.at(i);
            QCOMPARE(got.id, want.id);
            QCOMPARE(got.page, want.page);
            QCOMPARE(got.roman, want.roman);
            QVERIFY(got.body == want.body);
            QCOMPARE(got.note, want.note);
            for (const Field field : fields) {
                const std::optional<QString>& text = field == Field::Roman  ? want.roman
                                                     : field == Field::Body ? want.body
                                                                            : want.note;
                const FoldedText folded = text ? foldCompact(*text, arena, scratch) : FoldedText();
                QVERIFY2(sameText(table.folded(i, field), folded), qPrintable(QString::number(i)));
                BigramSignature pairs;
                if (FoldedColumn::hasPairs(folded)) {
                    pairs.add(folded);
                }
                QVERIFY2(samePairs(table.foldedColumn(field)->signatureOf(static_cast<size_t>(i)),
                                   pairs),
                         qPrintable(QString::number(i)));
            }
        }
    }

    // A body far behind the first page that cannot be read: reading stops there, keeping
    // the rows before it in order, folded, and says so.
    void aBreakFarInKeepsTheRowsBeforeIt() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.mdb"));
        std::vector<FixtureRow> rows = mixedRows(2500);
        std::reverse(rows.begin(), rows.end());
        rows[1999].body = QString(20000, QLatin1Char('q'));
        QVERIFY(writeFixtureBook(path, rows));
        QVERIFY(breakOverflowChain(path, 'q'));

        BookOpening opening;
        std::optional<QString> failure;
        opening.watch.onFailure = [&failure](const QString& why) { failure = why; };
        auto book = takeBook(BookFile::open(path, 200, opening));
        QVERIFY(book);
        const BookTable& table = book->table();
        table.complete();
        QVERIFY(failure);
        QCOMPARE(table.size(), 1999);
        for (const int i : {0, 64, 1000, 1998}) {
            QCOMPARE(table.at(i).id, qint64(i + 1));
            QVERIFY(table.at(i).body == rows[static_cast<size_t>(i)].body);
            QCOMPARE(table.folded(i, Field::Note).toString(),
                     rows[static_cast<size_t>(i)].note.value_or(QString()).toCaseFolded());
        }
    }
};

QTEST_GUILESS_MAIN(TestRestFolding)
#include "tst_restfolding.moc"
