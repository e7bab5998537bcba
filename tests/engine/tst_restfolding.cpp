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
        // Written in an order other than the book's.
        const std::vector<FixtureRow> rows = rowsOfEveryKind(sections);
        QVERIFY(writeFixtureBook(path, std::vector<FixtureRow>(rows.rbegin(), rows.rend())));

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
        std::vector<FixtureRow> rows = rowsOfEveryKind(2500);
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
