/*
 * Checks the table of a book in memory, with no file involved: finding fields by name, handing out
 * values as QVariant, ordering sections by ID, and the case-folded copies of the text columns.
 * Tables are built from literal sections, whose values stand in the order ID, page, roman, body,
 * note. A note changed through setNote has to show both in its section and in the folded copy.
 */
#include "engine/table/BookTable.h"

#include <QtTest>

using namespace orlenta::engine;

class TestBookTable : public QObject {
    Q_OBJECT

  private slots:
    void namesFieldsWithoutCase_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("field");  // -1: no such field
        QTest::newRow("ID") << "ID" << int(Field::Id);
        QTest::newRow("id") << "id" << int(Field::Id);
        QTest::newRow("PAGE") << "PAGE" << int(Field::Page);
        QTest::newRow("ROMAN") << "ROMAN" << int(Field::Roman);
        QTest::newRow("Roman") << "Roman" << int(Field::Roman);
        QTest::newRow("body") << "body" << int(Field::Body);
        QTest::newRow("Note") << "Note" << int(Field::Note);
        QTest::newRow("unknown") << "bogus" << -1;
        // A name must match in full apart from case: neither the beginning of a field name nor a
        // longer word that contains one will do.
        QTest::newRow("prefix only") << "pag" << -1;
        QTest::newRow("longer") << "notes" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void namesFieldsWithoutCase() {
        QFETCH(QString, name);
        QFETCH(int, field);
        const std::optional<Field> found = fieldByName(name);
        QCOMPARE(found ? int(*found) : -1, field);
        if (found) {
            // The name given for a field must lead back to the same field, whatever case it was
            // first asked for in.
            QCOMPARE(fieldByName(fieldName(*found)), found);
        }
    }

    void handsOutValuesWithNullKeptApart() {
        const Section section{7, std::nullopt, QString(""), QStringLiteral("Text"), std::nullopt};
        QCOMPARE(fieldValue(section, Field::Id).typeId(), QMetaType::LongLong);
        QCOMPARE(fieldValue(section, Field::Id).toLongLong(), 7);
        QVERIFY(fieldValue(section, Field::Page).isNull());
        QVERIFY(fieldValue(section, Field::Note).isNull());
        // Empty text has to come out as a string that is not null, while the NULL page and note
        // above give null variants.
        const QVariant roman = fieldValue(section, Field::Roman);
        QVERIFY(!roman.isNull());
        QCOMPARE(roman.typeId(), QMetaType::QString);
        QCOMPARE(roman.toString(), QString());
        QCOMPARE(fieldValue(section, Field::Body).toString(), QStringLiteral("Text"));
    }

    void keepsReadingOrderById() {
        const BookTable table({{30, 5, {}, QStringLiteral("c"), {}},
                               {10, 3, {}, QStringLiteral("a"), {}},
                               {20, 4, {}, QStringLiteral("b"), {}}});
        QCOMPARE(table.size(), 3);
        QCOMPARE(table.at(0).id, 10);
        QCOMPARE(table.at(2).id, 30);
        QCOMPARE(table.rowOfId(20), 1);
        QCOMPARE(table.rowOfId(30), 2);
        // 15 falls between two IDs that exist and 99 lies past the last one. Both must give -1,
        // not the nearest row.
        QCOMPARE(table.rowOfId(15), -1);
        QCOMPARE(table.rowOfId(99), -1);
        QCOMPARE(BookTable().rowOfId(1), -1);
    }

    void foldsEachTextColumn() {
        const BookTable table(
            {{1, 3, QStringLiteral("DIVISION ONE"), QStringLiteral("Été, L'ÉTÉ"), std::nullopt},
             {2, 3, std::nullopt, QStringLiteral("already folded"), QString("")}});
        QCOMPARE(table.folded(0, Field::Body).toString(), QStringLiteral("été, l'été"));
        QCOMPARE(table.folded(0, Field::Roman).toString(), QStringLiteral("division one"));
        QCOMPARE(table.folded(1, Field::Body).toString(), QStringLiteral("already folded"));
        // NULL, empty text and a field that holds no text all fold to an empty result, so folded()
        // cannot tell them apart; that takes the section itself.
        QVERIFY(table.folded(1, Field::Roman).isEmpty());
        QVERIFY(table.folded(0, Field::Note).isEmpty());
        QVERIFY(table.folded(1, Field::Note).isEmpty());
        QVERIFY(table.folded(0, Field::Page).isEmpty());
        // A copy of the table keeps its folded texts valid after the original is gone.
        std::optional<BookTable> original(table);
        const BookTable copy = *original;
        original.reset();
        QCOMPARE(copy.folded(0, Field::Body).toString(), QStringLiteral("été, l'été"));
    }

    void noteChangesReachTheFoldedCopy() {
        BookTable table({{1, 3, {}, QStringLiteral("b"), std::nullopt}});
        table.setNote(0, QStringLiteral("Before"));  // the folded column is not built yet
        QCOMPARE(table.at(0).note, std::optional<QString>(QStringLiteral("Before")));
        QCOMPARE(table.folded(0, Field::Note).toString(), QStringLiteral("before"));
        // By now folded() has built the column, so this change has to update a copy that already
        // exists, unlike the first setNote.
        table.setNote(0, QStringLiteral("AFTER"));
        QCOMPARE(table.folded(0, Field::Note).toString(), QStringLiteral("after"));
        table.setNote(0, std::nullopt);
        QVERIFY(!table.at(0).note.has_value());
        QVERIFY(table.folded(0, Field::Note).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestBookTable)
#include "tst_booktable.moc"
