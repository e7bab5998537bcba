// A body is held as its folded bytes and the places of its capitals where it can be, as a
// plain copy where it cannot; either way it must give back exactly the text the book
// holds, NULL apart from the empty text, and finds must see the same folded copy.
#include "BookFileFixture.h"

#include "engine/criteria/Criteria.h"
#include "engine/text/CaseFold.h"
#include "engine/text/CompactFold.h"
#include "engine/text/TextArena.h"

#include <QtTest>

using namespace orlenta::engine;
using namespace orlenta::testing;

Q_DECLARE_METATYPE(CompactText::Form)

namespace {

// The sentence is 66 UTF-16 units long and is added 607 times, which makes 40,062 units before
// END. É and à take two bytes each in UTF-8, so byte offsets run further ahead of unit offsets
// with each sentence. The capitals of END lie past unit 40,000, where a place cut short would
// show.
QByteArray longSection() {
    QString text;
    while (text.size() < 40000) {
        text +=
            QStringLiteral("The Lamp by the Door was lit at dusk; Élise ran on à La Rochelle. ");
    }
    return (text + QStringLiteral("END")).toUtf8();
}

struct Body {
    const char* name;
    QByteArray utf8;  // as the book file holds it
    CompactText::Form form;
};

// The form follows the text as well as its fold. The micro sign is within Latin-1 but folds to
// U+03BC beyond it, so a plain Latin-1 copy is expected; the Kelvin sign folds to k but is itself
// beyond Latin-1, so UTF-16 is expected. Malformed bytes decode to U+FFFD, also beyond Latin-1.
// The text with a NUL states its length of 12, since a QByteArray built from the bare literal
// would stop at the NUL.
std::vector<Body> bodies() {
    using Form = CompactText::Form;
    return {
        {"ASCII", "The lamp of the House, lit at ten.", Form::Folded},
        {"Latin-1 with accents and capitals",
         "Il était une fois à Zürich, près de la façade où Ñandú et Øre lisaient.", Form::Folded},
        {"all capitals", "THE LAMP OF THE HOUSE", Form::Latin1},
        {"micro sign, which folds beyond Latin-1", "5 µm, and Ok", Form::Latin1},
        {"Greek", "Η ΣΟΦΊΑ και η σοφία", Form::Utf16},
        {"beyond the BMP", "Deseret \xF0\x90\x90\x80\xF0\x90\x90\xA8 here", Form::Utf16},
        {"Kelvin sign, whose fold lands in Latin-1", "10 \xE2\x84\xAA cold", Form::Utf16},
        {"not valid UTF-8", "bad \xC3( and \xFF end", Form::Utf16},
        {"a NUL inside", QByteArray("before\0after", 12), Form::Folded},
        {"empty", "", Form::Latin1},
        {"long section", longSection(), Form::Folded},
    };
}

}  // namespace

class TestCompactBody : public QObject {
    Q_OBJECT

  private slots:
    void givesBackExactlyTheText_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<CompactText::Form>("form");
        for (const Body& body : bodies()) {
            QTest::newRow(body.name) << body.utf8 << body.form;
        }
    }
    void givesBackExactlyTheText() {
        QFETCH(QByteArray, utf8);
        QFETCH(CompactText::Form, form);
        const QString text = QString::fromUtf8(utf8);
        // Held by pointer so that the arenas can be destroyed before the test ends.
        auto arenas = std::make_unique<BodyArenas>();
        BodyScratch scratch;
        TextArena reference;
        std::u16string units;
        const FoldedText expectedFold = foldCompact(text, reference, units);

        // From the book's bytes, from UTF-16, and on its own outside any arena.
        const FoldedBody fromBytes = foldBody(utf8.constData(), utf8.size(), *arenas, scratch);
        // Uses the scratch that the call before has already used, so leftovers of one body must
        // not reach the next.
        const FoldedBody fromUnits = foldBody(text, *arenas, scratch);
        const CompactText own(text);
        for (const CompactText& body : {fromBytes.body, fromUnits.body, own}) {
            QVERIFY(body.has_value());
            QCOMPARE(body.form(), form);
            // Sizes count UTF-16 units, not characters or bytes: the Deseret text has 8 + 4 + 5 =
            // 17 units, though 21 bytes in UTF-8.
            QCOMPARE(body.size(), text.size());
            QCOMPARE(body.toString(), text);
            // QString compares a null and an empty string as equal, so the line above would pass
            // for a null one.
            QVERIFY(!body.toString().isNull());
        }
        for (const FoldedText& folded : {fromBytes.folded, fromUnits.folded}) {
            QCOMPARE(folded.toString(), foldCase(text));
            QCOMPARE(folded.isNarrow(), expectedFold.isNarrow());
        }
        // Copies share what they hold and outlive the arenas' other owners.
        const CompactText copy = fromBytes.body;
        arenas.reset();
        QCOMPARE(copy.toString(), text);
    }

    void nullStaysApartFromTheEmptyText() {
        const CompactText null(std::nullopt);
        const CompactText empty(QString(""));
        QVERIFY(!null.has_value());
        QVERIFY(empty.has_value());
        QCOMPARE(std::optional<QString>(null), std::optional<QString>());
        QCOMPARE(std::optional<QString>(empty), std::optional<QString>(QString("")));
        QVERIFY(null != empty);
        QVERIFY_THROWS_EXCEPTION(std::bad_optional_access, null.value());
        // A NULL body becomes an invalid QVariant, not one that holds an empty string.
        QCOMPARE(fieldValue(Section{1, 3, std::nullopt, null, std::nullopt}, Field::Body),
                 QVariant());
    }

    // Through a real book: the first rows and the rest alike give back what the file holds,
    // and a find sees exactly what a plain case-insensitive search sees.
    void aBookGivesItsBodiesBackAndFindsAsBefore() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.mdb"));
        const std::vector<Body> texts = bodies();
        std::vector<FixtureRow> rows;
        for (size_t i = 0; i < texts.size(); ++i) {
            rows.push_back({qint64(i + 1), 3, std::nullopt, QString(), std::nullopt});
        }
        // With eleven bodies this is ID 12, at row 11, the one row whose body is NULL.
        rows.push_back({qint64(texts.size() + 1), 4, std::nullopt, std::nullopt, std::nullopt});
        QVERIFY(writeFixtureBook(path, rows));
        {
            OtherConnection db(path);
            for (size_t i = 0; i < texts.size(); ++i) {
                // The bytes go in as hex because a QString could not carry the malformed ones, and
                // a raw NUL would end the C string passed to exec. The malformed text, for
                // example, starts as 62616420c328.
                const QByteArray sql = "UPDATE tblMain SET body = CAST(x'" + texts[i].utf8.toHex() +
                                       "' AS TEXT) WHERE ID = " + QByteArray::number(qint64(i + 1));
                QVERIFY(db.exec(sql.constData()));
            }
        }
        BookOpening opening;
        opening.load.firstRows = 3;
        const auto book = takeBook(BookFile::open(path, 200, opening));
        QVERIFY(book);
        const BookTable& table = book->table();
        QCOMPARE(table.size(), int(texts.size() + 1));
        for (size_t i = 0; i < texts.size(); ++i) {
            const QVariant value = fieldValue(table.at(int(i)), Field::Body);
            // An invalid QVariant also turns into an empty string, so the type has to be checked
            // to tell the empty body from NULL.
            QCOMPARE(value.typeId(), QMetaType::QString);
            QCOMPARE(value.toString(), QString::fromUtf8(texts[i].utf8));
            QVERIFY2(!value.toString().isNull(), texts[i].name);
        }
        QCOMPARE(fieldValue(table.at(int(texts.size())), Field::Body), QVariant());

        // "k cold" is found through the fold of the Kelvin sign, while "été" is in none of the
        // bodies and must match nothing.
        for (const QString& needle :
             {QStringLiteral("lamp"), QStringLiteral("ÉLISE"), QStringLiteral("été"),
              QStringLiteral("k cold"), QStringLiteral("ΣΟΦΊΑ"), QStringLiteral("end")}) {
            const Criterion find = Criterion::parse(ContainsCriterion("body", needle)).value();
            for (int row = 0; row < table.size(); ++row) {
                // The NULL row reads as an empty string here, so none of the needles is expected
                // in it.
                const QString text = fieldValue(table.at(row), Field::Body).toString();
                const bool expected = text.toCaseFolded().contains(needle.toCaseFolded());
                QVERIFY2(find.matches(table, row) == expected,
                         qPrintable(needle + QStringLiteral(" in row %1").arg(row)));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestCompactBody)
#include "tst_compactbody.moc"
