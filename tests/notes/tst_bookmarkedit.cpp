// Bookmarks: the edit dialog lists the slots in use, and its OK keeps what the reader left.
#include "AppHarness.h"
#include "BookmarkFixture.h"

#include "notes/frmAddBookMark.h"
#include "notes/frmBookMark.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace orlenta;
using namespace orlenta::testing::bookmarks;
using testing::AppHarness;

// The tests drive the dialog with mouse and key events and judge it by the slots, the menu and the
// settings file it leaves. Each one builds its own AppHarness and loads its slots through start,
// so no test depends on another.
class BookmarkEditTest : public QObject {
    Q_OBJECT
  private slots:
    void editDialogListsTheSlotsInUse() {
        AppHarness app;
        // The six slots differ mainly in their IDs: empty, 2, 0, not a number, 3 with spaces round
        // it, and 4 with no description.
        QVERIFY(start(app, {"Ghost|I|3|", "Alpha|II|4|2", "Zero|I|3|0", "Text|I|3|abc",
                            "Beta| |5| 3 ", "|IV|6|4"}));
        // The menu shows every slot with a description, in use or not.
        QCOMPARE(menuCaptions(app),
                 QStringList({"3:I Ghost", "4:II Alpha", "5:I Zero", "6:I Text", "7:  Beta"}));
        frmBookMark* dialog = openEdit(app);
        QVERIFY(dialog);
        checkFixedModeless(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Bookmarks"));
        QCOMPARE(dialog->famBookMark->title(), QStringLiteral("Edit/Remove your bookmark"));
        QCOMPARE(dialog->lblTitleSection[2]->text(), QStringLiteral("Description:"));
        QVERIFY(dialog->cmdBookmark[frmBookMark::Ok]->isDefault());
        QVERIFY(app.scripted.messages.shown.isEmpty());
        // A row shows when its slot's ID is a positive number, whatever the description: slots 1,
        // 4 and 5 here, with the IDs 2, " 3 " and 4. The menu goes by the description instead, so
        // the two lists differ.
        const std::vector<bool> shown = {false, true,  false, false, true,
                                         true,  false, false, false};
        for (size_t r = 0; r < 9; ++r) {
            QCOMPARE(dialog->txtBookmark[r]->isVisible(), bool(shown[r]));
            QCOMPARE(dialog->cmdClear[r]->isVisible(), bool(shown[r]));
            QCOMPARE(dialog->lblSection[r]->isVisible(), bool(shown[r]));
        }
        QCOMPARE(dialog->lblSection[1]->text(), QStringLiteral("II"));
        QVERIFY(dialog->lblSection[1]->font().bold());
        QCOMPARE(dialog->lblSection[1]->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(dialog->Label1[1]->text(), QStringLiteral("4"));
        // The ID is carried as it was stored, spaces included, in a field the reader does not see.
        QCOMPARE(dialog->txtID[4]->text(), QStringLiteral(" 3 "));
        QVERIFY(!dialog->txtID[4]->isVisible());
        QCOMPARE(dialog->txtBookmark[5]->text(), QString());  // in use, no description
    }

    void noBookmarkToEdit() {
        AppHarness app;
        // The only slot has the ID -2, which is not positive, so there is nothing to list. The
        // dialog opens all the same, with no rows, and the message appears once.
        QVERIFY(start(app, {"Ghost|I|3|-2"}));
        frmBookMark* dialog = openEdit(app);
        QVERIFY(dialog);
        QCOMPARE(app.scripted.messages.texts(),
                 QStringList{" There are no Bookmarks to edit/remove. Please add at least one."});
        QCOMPARE(app.scripted.messages.shown[0].icon, platform::MessageIcon::Information);
        for (size_t r = 0; r < 9; ++r) {
            QVERIFY(!dialog->txtBookmark[r]->isVisible());
        }
    }

    void editWalk_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("edits");  // "clear r" or "type r text"
        // Only the slots expected to be kept are named here; editWalk fills the list up to nine
        // with cleared ones.
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("menu");
        const QStringList three = {"A|I|3|1", "B|II|4|2", "C|IV|6|4"};
        // The slots kept close the gap: C moves from slot 2 to slot 1, and its caption from item 5
        // to item 4.
        QTest::newRow("clear the middle of three")
            << three << QStringList{"clear 1"} << QStringList{"A|I|3|1", "C|IV|6|4"}
            << QStringList{"3:I A", "4:IV C"};
        // Nothing follows the second space, so the row is emptied and no text is typed.
        QTest::newRow("a row emptied by hand goes like a cleared one")
            << three << QStringList{"type 0 "} << QStringList{"B|II|4|2", "C|IV|6|4"}
            << QStringList{"3:II B", "4:IV C"};
        // The text to type is whatever follows the second space, here "  new  " with two spaces on
        // each side. The caption puts one more space after IV.
        QTest::newRow("edited text kept as typed, not trimmed")
            << three << QStringList{"type 2   new  "}
            << QStringList{"A|I|3|1", "B|II|4|2", "  new  |IV|6|4"}
            << QStringList{"3:I A", "4:II B", "5:IV   new  "};
        // There are no edits: OK alone drops the slots with an empty ID and with -5, and moves the
        // other two up to slots 0 and 1.
        QTest::newRow("a loaded slot without a positive ID is dropped")
            << QStringList{"Ghost|I|3|", "Alpha|II|4|2", "Minus|I|3|-5", "Beta|IV|6|4"}
            << QStringList() << QStringList{"Alpha|II|4|2", "Beta|IV|6|4"}
            << QStringList{"3:II Alpha", "4:IV Beta"};
        QTest::newRow("spaces-only description listed empty, then dropped")
            << QStringList{"|I|3|1", "B|II|4|2"} << QStringList() << QStringList{"B|II|4|2"}
            << QStringList{"3:II B"};
        // Rows keep their places until OK, so row 2 is still number 2 after row 0 has been
        // cleared.
        QTest::newRow("clear all") << three << QStringList{"clear 0", "clear 2", "type 1 "}
                                   << QStringList() << QStringList();
    }
    void editWalk() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, menu);
        AppHarness app;
        QVERIFY(start(app, stored));
        frmBookMark* dialog = openEdit(app);
        QVERIFY(dialog);
        // The dialog is deleted after OK; the QPointer then turns null, where a plain pointer
        // would dangle.
        QPointer<frmBookMark> alive(dialog);
        for (const QString& edit : edits) {
            const size_t row = edit.section(' ', 1, 1).toUInt();
            if (edit.startsWith("clear")) {
                QTest::mouseClick(dialog->cmdClear[row], Qt::LeftButton);
                QVERIFY(!dialog->txtBookmark[row]->isVisible());
                QVERIFY(!dialog->cmdClear[row]->isVisible());
                QVERIFY(dialog->lblSection[row]->text().isEmpty());
                QVERIFY(dialog->txtID[row]->text().isEmpty());
            } else {
                // Selecting and deleting first empties the field even when the edit has no text to
                // type.
                dialog->txtBookmark[row]->selectAll();
                QTest::keyClick(dialog->txtBookmark[row], Qt::Key_Delete);
                QTest::keyClicks(dialog->txtBookmark[row], edit.section(' ', 2));
            }
        }
        QTest::mouseClick(dialog->cmdBookmark[frmBookMark::Ok], Qt::LeftButton);
        QTRY_VERIFY(!alive);
        // Taken before the padding, since marks holds nine entries from the next line on.
        const qsizetype kept = marks.size();
        marks << cleared(9 - static_cast<int>(kept));
        QCOMPARE(slotsNow(app), marks);
        QCOMPARE(menuCaptions(app), menu);
        // Written at once, slot by slot as the exit writes them.
        const QString ini = QString::fromUtf8(app.settingsFileContent());
        // This counts the word anywhere in the file, so a mark whose text contained it would
        // change the number.
        QCOMPARE(ini.count(QStringLiteral("BookMark")), 40);
        // No data row keeps more than three marks, so slot 8 must have been written as empty. The
        // line break keeps a longer number from matching.
        QVERIFY(ini.contains(QStringLiteral("BookMarkID8=-1\n")));
        if (kept > 0) {
            // The line break after the text makes trailing spaces count, as in "  new  ". With
            // nothing kept the index would be -1, hence the condition.
            QVERIFY(ini.contains(QStringLiteral("BookMarkText%1=%2\n")
                                     .arg(kept - 1)
                                     .arg(marks[kept - 1].section('|', 0, 0))));
        }
    }

    // Clear takes its row away with the focus it held; Enter then applies the removal (the
    // default OK), never the Cancel that would silently undo it.
    void enterAfterAClearKeepsTheRemoval_data() {
        QTest::addColumn<QList<int>>("clears");
        QTest::addColumn<bool>("byKeys");  // Tab to the button and Space, or a click
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("the last of three, clicked")
            << QList<int>{2} << false << QStringList{"A|I|3|1", "B|II|4|2"};
        QTest::newRow("the last of three, by keys")
            << QList<int>{2} << true << QStringList{"A|I|3|1", "B|II|4|2"};
        QTest::newRow("the middle of three, by keys")
            << QList<int>{1} << true << QStringList{"A|I|3|1", "C|IV|6|4"};
        QTest::newRow("the first of three, clicked")
            << QList<int>{0} << false << QStringList{"B|II|4|2", "C|IV|6|4"};
        // Clearing the last row first leaves rows above it until the final click, after which no
        // row is left to take the focus.
        QTest::newRow("all three, the last first") << QList<int>{2, 1, 0} << false << QStringList();
    }
    void enterAfterAClearKeepsTheRemoval() {
        QFETCH(QList<int>, clears);
        QFETCH(bool, byKeys);
        QFETCH(QStringList, marks);
        AppHarness app;
        QVERIFY(start(app, {"A|I|3|1", "B|II|4|2", "C|IV|6|4"}));
        frmBookMark* dialog = openEdit(app);
        QVERIFY(dialog);
        QPointer<frmBookMark> alive(dialog);
        // QApplication::focusWidget() gives a widget only while a window of the program is active,
        // and the checks below depend on it.
        QVERIFY(testing::activate(dialog));
        for (const int row : clears) {
            QPushButton* clear = dialog->cmdClear[static_cast<size_t>(row)];
            if (byKeys) {
                // Starting from the row's text field also checks that its Clear button comes next
                // in the tab order.
                dialog->txtBookmark[static_cast<size_t>(row)]->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), clear);
                QTest::keyClick(clear, Qt::Key_Space);
            } else {
                QTest::mouseClick(clear, Qt::LeftButton);
            }
            QVERIFY(!clear->isVisible());
            // A focused push button in a QDialog takes Enter itself, ahead of the default button,
            // so Cancel must not inherit the focus from the hidden Clear.
            QVERIFY(QApplication::focusWidget() != dialog->cmdBookmark[frmBookMark::Cancel]);
        }
        // The key goes to the widget that really has the focus, not straight to OK, so the test
        // covers where the focus ended up.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!alive);
        marks << cleared(9 - static_cast<int>(marks.size()));
        QCOMPARE(slotsNow(app), marks);
    }

    // The buttons are reached in the order they stand in: OK, then Cancel on its right.
    void tabFromTheLastRowReachesOkBeforeCancel() {
        AppHarness app;
        QVERIFY(start(app, {"A|I|3|1", "B|II|4|2"}));
        frmBookMark* dialog = openEdit(app);
        QVERIFY(dialog);
        QVERIFY(testing::activate(dialog));
        // With two marks, row 1 is the last one visible; Tab passes over the hidden rows 2 to 8.
        dialog->cmdClear[1]->setFocus();
        QTest::keyClick(dialog->cmdClear[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->cmdBookmark[frmBookMark::Ok]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->cmdBookmark[frmBookMark::Cancel]);
    }

    void bookmarkAddedWhileTheEditDialogIsOpenSurvivesItsOk() {
        AppHarness app;
        QVERIFY(start(app, {"A|I|3|1"}));
        frmBookMark* edit = openEdit(app);
        QPointer<frmBookMark> alive(edit);
        // The move to section 4 and the add dialog both come while the edit dialog is open, which
        // works because it is modeless.
        QVERIFY(standOn(app, 4));
        frmAddBookMark* add = openAdd(app);
        QTest::keyClicks(add->txtAddBookMark, QStringLiteral("New"));
        QTest::mouseClick(add->cmdAddBookMark[0], Qt::LeftButton);
        // The new mark must show up in the open dialog, in the first free row, before OK is
        // clicked. It ends in slot 1, which is menu item 4.
        QVERIFY(edit->txtBookmark[1]->isVisible());
        QTest::mouseClick(edit->cmdBookmark[frmBookMark::Ok], Qt::LeftButton);
        QTRY_VERIFY(!alive);
        QCOMPARE(menuCaptions(app), QStringList({"3:I A", "4:IV New"}));
    }
};

// The tests create widgets, which need the QApplication this macro sets up; QTEST_APPLESS_MAIN
// would not provide one.
QTEST_MAIN(BookmarkEditTest)
#include "tst_bookmarkedit.moc"
