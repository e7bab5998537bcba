// Bookmarks: the BookMark menu, the add dialog, following a bookmark, and the marks reaching
// the settings file as soon as a dialog's OK confirms them.
#include "AppHarness.h"
#include "BookmarkFixture.h"

#include "notes/frmAddBookMark.h"
#include "notes/frmBookMark.h"
#include "search/FindFrame.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace orlenta;
using namespace orlenta::testing::bookmarks;
using notes::frmAddBookMark;
using notes::frmBookMark;
using testing::AppHarness;
using testing::openWindow;

// Each test starts the whole application through AppHarness, works the real menu and dialogs with
// simulated keys and clicks, then compares up to four places: the nine slots in memory, the menu
// captions, the scripted message box and the bytes of the settings file. A bookmark is written in
// the tests as text|label|page|ID, so "Old|I|3|1" is the description Old on section 1, labelled I,
// page 3. Slot k belongs to menu item k + 3, because items 0 to 2 are fixed, and captions read
// "item:label description". Where a table drives a test, the _data slot fills it and the slot of
// the same name runs once for each row.
class BookmarksTest : public QObject {
    Q_OBJECT
  private slots:
    // Started without stored marks, so the menu holds its two commands and the separator at 0 to
    // 2, and menuCaptions finds no slot item to list.
    void menuHasItsFixedItemsAndHiddenSlots() {
        AppHarness app;
        QVERIFY(start(app));
        const auto& items = app.window().mnuBookMark;
        QCOMPARE(items[0]->text(), QStringLiteral("&Add Bookmark"));
        QCOMPARE(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
        QCOMPARE(items[1]->text(), QStringLiteral("&Edit/Remove BookMarks"));
        QVERIFY(items[2]->isSeparator());
        QCOMPARE(menuCaptions(app), QStringList());
        // Ctrl+A is the menu's even in the find box, where it would otherwise select all.
        app.window().activateWindow();
        // Qt delivers a shortcut only while its window is active, so the key press has to wait for
        // the activation to arrive.
        QVERIFY(QTest::qWaitForWindowActive(&app.window()));
        QTest::keyClick(app.window().famTextToLookFor->txtFind, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(openWindow<frmAddBookMark>());
    }

    // In each row, caption is what must follow "Add BookMark to Section: " in the title, an empty
    // message means the bookmark is expected to be accepted, and marks gives only the leading
    // slots that matter.
    void adding_data() {
        QTest::addColumn<QStringList>("stored");
        // QTest checks the type of every value against its column, which is why the rows wrap
        // their IDs in qint64(); a plain int would stop the test.
        QTest::addColumn<qint64>("openOn");
        QTest::addColumn<qint64>("okOn");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("menu");

        const QStringList none;
        QTest::newRow("description trimmed, label trimmed")
            << none << qint64(2) << qint64(2) << "  Morning walk "
            << "II, page 4"
            << "" << QStringList{"Morning walk|II|4|2"} << QStringList{"3:II Morning walk"};
        // The dialog opens on section 2 and the title keeps saying "II, page 4", but OK is pressed
        // on section 4, so label IV, page 6 and ID 4 are stored. Slot 0 is taken, so the mark goes
        // to slot 1, which is item 4.
        QTest::newRow("the section current at OK, not the one in the caption")
            << QStringList{"Old|I|3|1"} << qint64(2) << qint64(4) << "Later"
            << "II, page 4"
            << "" << QStringList{"Old|I|3|1", "Later|IV|6|4"}
            << QStringList{"3:I Old", "4:IV Later"};
        // The caption puts a space between label and description, so the stored one-space label
        // gives two spaces before the x.
        QTest::newRow("null label becomes one space, caption names nothing")
            << none << qint64(3) << qint64(3) << "x"
            << ", page 5"
            << "" << QStringList{"x| |5|3"} << QStringList{"3:  x"};
        QTest::newRow("null page stored as empty text")
            << none << qint64(5) << qint64(5) << "Five"
            << "V, page "
            << "" << QStringList{"Five|V||5"} << QStringList{"3:V Five"};
        // A freed slot is empty text with ID -1. It is filled before the untouched slots behind C,
        // so F lands in slot 1 and shows as item 4, between A and C.
        QTest::newRow("lowest free slot, a freed middle one")
            << QStringList{"A|I|3|1", "|||-1", "C|IV|6|4"} << qint64(6) << qint64(6) << "F"
            << "VI, page 8"
            << "" << QStringList{"A|I|3|1", "F|VI|8|6", "C|IV|6|4"}
            << QStringList{"3:I A", "4:VI F", "5:IV C"};
        // The check for an empty description looks at the text as typed, so three spaces pass
        // without a message. Trimming then leaves nothing, yet label, page and ID are stored all
        // the same; with an empty description the slot gets no menu item.
        QTest::newRow("spaces only: stored empty, no item, slot still free")
            << none << qint64(1) << qint64(1) << "   "
            << "I, page 3"
            << "" << QStringList{"|I|3|1"} << QStringList();
        // Here nothing at all is typed, which is what tells this row from the one with spaces: a
        // message appears and no slot changes.
        QTest::newRow("empty description refused")
            << none << qint64(1) << qint64(1) << ""
            << "I, page 3"
            << "Please enter a description for this section's bookmark." << QStringList()
            << QStringList();
        QStringList nine;
        for (int i = 1; i <= 9; ++i) {
            nine << QStringLiteral("M%1|I|3|1").arg(i);
        }
        QStringList nineMenu;
        for (int i = 1; i <= 9; ++i) {
            // Mark number i sits in slot i - 1 and so at item i + 2: M1 is item 3 and M9 is item
            // 11.
            nineMenu << QStringLiteral("%1:I M%2").arg(i + 2).arg(i);
        }
        // With no slot left the tenth mark is refused, and the nine stored ones must come through
        // unchanged in both memory and menu.
        QTest::newRow("nine full refused")
            << nine << qint64(2) << qint64(2) << "Tenth"
            << "II, page 4"
            << "There are no more free spaces for your bookmarks. Use the BOOKMARK menu to "
               "delete one."
            << nine << nineMenu;
    }
    // Opens the dialog on one section, moves to another while it is open, types and presses OK. An
    // accepted mark must close the dialog and reach the file; a refused one must leave dialog,
    // typed text and file as they were.
    void adding() {
        QFETCH(QStringList, stored);
        QFETCH(qint64, openOn);
        QFETCH(qint64, okOn);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, menu);
        AppHarness app;
        QVERIFY(start(app, stored));
        QVERIFY(standOn(app, openOn));
        frmAddBookMark* dialog = openAdd(app);
        QVERIFY(dialog);
        checkFixedModeless(dialog);
        QCOMPARE(dialog->windowTitle(), "Add BookMark to Section: " + caption);
        QCOMPARE(dialog->famAddBookMark->title(), QStringLiteral("Describe your bookmark"));
        QVERIFY(dialog->txtAddBookMark->text().isEmpty());
        QVERIFY(dialog->cmdAddBookMark[0]->isDefault());
        QVERIFY(standOn(app, okOn));  // the dialog stays open beside the main window
        const QByteArray before = app.settingsFileContent();
        // The pointer turns null when the dialog is deleted, so the test can ask whether it is
        // gone without touching freed memory.
        QPointer<frmAddBookMark> alive(dialog);
        // Messages from the start or the moves are dropped here, so that what is counted below
        // comes from the OK.
        app.scripted.messages.clear();

        QTest::keyClicks(dialog->txtAddBookMark, typed);
        QTest::mouseClick(dialog->cmdAddBookMark[0], Qt::LeftButton);
        QApplication::processEvents();

        // Fills the expected list up to nine slots. A slot the row doesn't name is expected to
        // hold what was stored there, or "|||", four empty fields, if nothing was. For the row
        // with Old and Later, slots 2 to 8 become "|||".
        while (marks.size() < 9) {
            marks << (stored.size() > marks.size() ? stored[marks.size()] : QStringLiteral("|||"));
        }
        QCOMPARE(slotsNow(app), marks);
        QCOMPARE(menuCaptions(app), menu);
        if (message.isEmpty()) {
            QVERIFY(app.scripted.messages.shown.isEmpty());
            // Deletion may need further turns of the event loop, so this waits for it instead of
            // testing once.
            QTRY_VERIFY(!alive);
            // Kept in the settings file at once, in the form the exit writes.
            const QString ini = QString::fromUtf8(app.settingsFileContent());
            // Counts the word over the whole file, so a key that is lost or written twice is
            // noticed even if the nine slots checked below look right.
            QCOMPARE(ini.count(QStringLiteral("BookMark")), 40);
            for (int k = 0; k < 9; ++k) {
                // split keeps empty parts, so even "|||" yields four of them and parts[3] exists.
                const QStringList parts = marks[k].split('|');
                // The line break in the pattern pins the end of the value: an empty slot must read
                // "BookMarkText5=" and nothing more, and a longer description would not match.
                QVERIFY2(ini.contains(QStringLiteral("BookMarkText%1=%2\n").arg(k).arg(parts[0])),
                         qPrintable(ini));
                QVERIFY(ini.contains(QStringLiteral("BookMarkID%1=%2\n").arg(k).arg(parts[3])));
            }
        } else {
            QCOMPARE(app.scripted.messages.texts(), QStringList{message});
            QCOMPARE(app.scripted.messages.shown[0].icon, platform::MessageIcon::Information);
            QCOMPARE(app.scripted.messages.shown[0].caption, QStringLiteral("Orlenta"));
            // The pointer is tested before it is used, because a dialog that closed by mistake
            // would have been deleted.
            QVERIFY(alive && alive->isVisible());
            QCOMPARE(dialog->txtAddBookMark->text(), typed);
            QCOMPARE(app.settingsFileContent(), before);
        }
    }

    // Leaves the add dialog by Escape with text typed, and the edit dialog by Cancel after a clear
    // was pressed. Neither may alter the slots or the menu, so a clear must not count until the
    // dialog's OK.
    void cancelChangesNothing() {
        AppHarness app;
        QVERIFY(start(app, {"A|I|3|1", "B|II|4|2"}));
        const QStringList before = slotsNow(app);
        frmAddBookMark* add = openAdd(app);
        QTest::keyClicks(add->txtAddBookMark, QStringLiteral("never"));
        QPointer<QDialog> addAlive(add);
        QTest::keyClick(add, Qt::Key_Escape);
        frmBookMark* edit = openEdit(app);
        QPointer<QDialog> editAlive(edit);
        QTest::mouseClick(edit->cmdClear[0], Qt::LeftButton);
        QTest::mouseClick(edit->cmdBookmark[frmBookMark::Cancel], Qt::LeftButton);
        // Both dialogs must really be deleted, not just hidden; the wait gives a deferred deletion
        // time to happen.
        QTRY_VERIFY(!addAlive && !editAlive);
        QCOMPARE(slotsNow(app), before);
        QCOMPARE(menuCaptions(app), QStringList({"3:I A", "4:II B"}));
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    // The test stands on section 2 before it follows the mark, so landing on 2 means that nothing
    // moved. The messages column then tells a failed search, which reports, from an ID that is no
    // number, which is passed over in silence.
    void following_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("inQuery");
        QTest::addColumn<qint64>("landsOn");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        const QStringList failed{"No more text found with your attributes."};
        QTest::newRow("in the book") << "4" << false << qint64(4) << none;
        QTest::newRow("spaces around the number") << " 6 " << false << qint64(6) << none;
        QTest::newRow("a section no longer in the book") << "99" << false << qint64(2) << failed;
        QTest::newRow("zero is a number no section has") << "0" << false << qint64(2) << failed;
        QTest::newRow("negative likewise") << "-3" << false << qint64(2) << failed;
        // Section 4 is in the book, but the query keeps IDs below 3, so the search must fail just
        // as for a missing section.
        QTest::newRow("outside the query selection") << "4" << true << qint64(2) << failed;
        QTest::newRow("inside the query selection") << "1" << true << qint64(1) << none;
        QTest::newRow("empty ID does nothing") << "" << false << qint64(2) << none;
        QTest::newRow("text ID does nothing") << "abc" << false << qint64(2) << none;
        // Used as a search condition this text would match section 1 or 4. Staying on 2 without a
        // message shows that it is treated like "abc".
        QTest::newRow("criterion text is not a number")
            << "1 OR ID = 4" << false << qint64(2) << none;
    }
    // The stored label X and page 9 don't fit the sections aimed at (section 4 is IV, page 6), so
    // a right landing proves that the ID alone decides.
    void following() {
        QFETCH(QString, id);
        QFETCH(bool, inQuery);
        QFETCH(qint64, landsOn);
        QFETCH(QStringList, messages);
        AppHarness app;
        QVERIFY(start(app, {"Mark|X|9|" + id}));
        if (inQuery) {
            // A new source takes effect with refresh(), and InQuery is set by hand to match it.
            // This comes before standOn, which then finds section 2 inside the selection.
            app.window().data().setRecordSource(
                QStringLiteral("SELECT * FROM tblMain WHERE ID < 3"));
            QVERIFY(app.window().data().refresh());
            app.core->InQuery = true;
        }
        QVERIFY(standOn(app, 2));
        app.scripted.messages.clear();
        app.window().mnuBookMark[notes::BookMarkMenu::FirstSlot]->trigger();
        QCOMPARE(app.currentId(), landsOn);
        // Checked in the failing rows too: the page on show must still belong to the current
        // record after a search that found nothing.
        QCOMPARE(app.pageText(), app.records().current()->body.value() + "\r\n\r\n");
        QCOMPARE(app.scripted.messages.texts(), messages);
        // Following a mark must not rewrite it, so even " 6 " keeps its spaces.
        QCOMPARE(app.core->bookmarks.text[0], QStringLiteral("Mark"));
        QCOMPARE(app.core->bookmarks.id[0].toString(), id);
    }

    void eachItemFollowsItsOwnSlot() {
        AppHarness app;
        QStringList marks;
        for (int k = 0; k < 9; ++k) {
            // Slots 0 to 8 get IDs 6, 5, 4, 3, 2, 1, 6, 5, 4. Neighbours always differ, so an item
            // wired to the slot beside its own lands on the wrong section.
            marks << QStringLiteral("M%1|I|3|%2").arg(k).arg(6 - k % 6);
        }
        QVERIFY(start(app, marks));
        for (size_t i = notes::BookMarkMenu::FirstSlot; i <= notes::BookMarkMenu::LastSlot; ++i) {
            app.window().mnuBookMark[i]->trigger();
            // Takes the menu index back to its slot and repeats the formula: item 3 is slot 0 and
            // gives 6, item 10 is slot 7 and gives 5.
            QCOMPARE(app.currentId(), qint64(6 - (i - 3) % 6));
        }
    }

    void descriptionShownOnOneMenuLineAndStoredExactly() {
        AppHarness app;
        // The doubled backslashes put the four characters \r\n into the settings file, and loading
        // turns them into a real line break.
        QVERIFY(start(
            app, {"Line one\\r\\nline two|I|3|1", "Salt & light|I|3|1", "Kept|Faith & Works|3|1"}));
        // The menu shows the break as one space. An ampersand is doubled, in label and description
        // alike, because Qt takes a single one in a menu text as the mark of an access key.
        QCOMPARE(menuCaptions(app), QStringList({"3:I Line one line two", "4:I Salt && light",
                                                 "5:Faith && Works Kept"}));
        QCOMPARE(app.core->bookmarks.text[0], QStringLiteral("Line one\r\nline two"));
        frmBookMark* dialog = openEdit(app);
        // OK with nothing edited still saves, so this catches a dialog that would hand back the
        // menu's form of the text.
        QTest::mouseClick(dialog->cmdBookmark[frmBookMark::Ok], Qt::LeftButton);
        QCOMPARE(app.core->bookmarks.text[0], QStringLiteral("Line one\r\nline two"));
        // The file must hold the break in its escaped form again, and the ampersand single.
        QVERIFY(app.settingsFileContent().contains("BookMarkText0=Line one\\r\\nline two\n"));
        QVERIFY(app.settingsFileContent().contains("BookMarkText1=Salt & light\n"));
    }

    // Plays two runs in one test: the first adds a mark and exits, the second starts from the
    // bytes the first one left.
    void addedBookmarkComesBackInTheNextRun() {
        AppHarness app;
        QVERIFY(start(app));
        QVERIFY(standOn(app, 4));
        frmAddBookMark* add = openAdd(app);
        QTest::keyClicks(add->txtAddBookMark, QStringLiteral("Keep me"));
        QTest::mouseClick(add->cmdAddBookMark[0], Qt::LeftButton);
        QVERIFY(app.window().close());
        // Read after the close, so it includes whatever the exit wrote, and before the first run's
        // objects are dropped.
        const QByteArray afterExit = app.settingsFileContent();
        app.main.reset();
        app.writeSettingsFile(afterExit);
        QVERIFY(app.start());
        QCOMPARE(menuCaptions(app), QStringList({"3:IV Keep me"}));
        // The caption proves just the text and label; following the item shows that the ID came
        // back as well.
        app.window().mnuBookMark[notes::BookMarkMenu::FirstSlot]->trigger();
        QCOMPARE(app.currentId(), qint64(4));
    }

    // The bookmark itself is accepted here and just its saving fails, so the user gets a warning
    // and keeps the mark.
    void failedImmediateWriteIsReported() {
        AppHarness app;
        QVERIFY(start(app));
        // The settings folder turned into a file: no writer can put the file there.
        const QString folder = QFileInfo(app.iniPath).path();
        // Either outcome will do: the file was there and is removed, or the start had not made
        // one.
        QVERIFY(QFile::remove(app.iniPath) || !QFile::exists(app.iniPath));
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        frmAddBookMark* add = openAdd(app);
        QTest::keyClicks(add->txtAddBookMark, QStringLiteral("Held"));
        QTest::mouseClick(add->cmdAddBookMark[0], Qt::LeftButton);
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        // A failed write warns with Exclamation, whereas a refused description is told with
        // Information.
        QCOMPARE(app.scripted.messages.shown[0].icon, platform::MessageIcon::Exclamation);
        QVERIFY(app.scripted.messages.shown[0].text.contains(app.iniPath));
        QVERIFY(app.scripted.messages.shown[0].text.contains(QStringLiteral("tries again")));
        // The mark stays in the menu although it isn't on disk yet, which is what makes the
        // promised later try worth something.
        QCOMPARE(menuCaptions(app), QStringList({"3:I Held"}));
    }

    // A settings file that could not be read is left alone to the end, so the message
    // promises no second try.
    void unreadSettingsFileIsNotPromisedATry() {
        AppHarness app;
        // Nine mebibytes of one letter, 9,437,184 bytes, stand in for the file that could not be
        // read.
        const QByteArray huge(9 * 1024 * 1024, 'x');
        app.writeSettingsFile(huge);
        QVERIFY(app.startWith(romanRows()));
        // The start may have had messages of its own about this file, so the one for the bookmark
        // is counted from here.
        const qsizetype atStart = app.scripted.messages.shown.size();
        frmAddBookMark* add = openAdd(app);
        QTest::keyClicks(add->txtAddBookMark, QStringLiteral("Held"));
        QTest::mouseClick(add->cmdAddBookMark[0], Qt::LeftButton);
        QCOMPARE(app.scripted.messages.shown.size(), atStart + 1);
        const QString said = app.scripted.messages.shown.last().text;
        QVERIFY2(!said.contains(QStringLiteral("tries again")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("left as it was")), qPrintable(said));
        QVERIFY(app.window().close());
        // Compared after the close, so it covers the write at OK and the one at exit: neither may
        // touch a single byte.
        QVERIFY(app.settingsFileContent() == huge);
    }
};

// Makes the main function with its QApplication. The class is declared in a .cpp file, so its moc
// output has to be included below for Q_OBJECT to link.
QTEST_MAIN(BookmarksTest)
#include "tst_bookmarks.moc"
