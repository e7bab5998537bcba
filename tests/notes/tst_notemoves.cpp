// A note typed once lands once, on its own section, whatever takes the reader away from it:
// queries with or without their headers index, UnQuery, the Edit menu's Copy, bookmarks,
// the note search, the headers index and the go-to-page dialog, in the orders a reader
// may take them. A note typed after them lands on the section then shown.
#include "AppHarness.h"

#include "notes/frmNoteSearch.h"
#include "reader/ReadingFrame.h"
#include "reader/frmGoto.h"
#include "search/QueryFrame.h"
#include "search/frmHeaders.h"
#include "search/frmQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;

namespace {

// Six sections, one a page (pages 3 to 8); sections 4 and 5 mention a lamp.
std::vector<FixtureRow> book() {
    std::vector<FixtureRow> rows;
    for (qint64 id = 1; id <= 6; ++id) {
        // Every note starts as NULL. Id 4 gives page 6 and "The lamp 4.", so a search for the word
        // lamp selects sections 4 and 5 and no others.
        rows.push_back({id, id + 2, std::nullopt,
                        id == 4 || id == 5 ? QStringLiteral("The lamp %1.").arg(id)
                                           : QStringLiteral("Dark %1.").arg(id),
                        std::nullopt});
    }
    return rows;
}

// Every note in the file, by ID; NULL as an empty text.
std::map<qint64, QString> notesInBook(const QString& path) {
    std::map<qint64, QString> notes;
    for (qint64 id = 1; id <= 6; ++id) {
        // The outer optional is empty when no note could be read, the inner one when the note is
        // NULL. Both fall through to an empty text, which can't count as holding a mark.
        notes[id] = testing::readNoteFromFile(path, id).value_or(std::nullopt).value_or(QString());
    }
    return notes;
}

// The sections whose note holds the text, each as often as it holds it.
QList<qint64> holders(const std::map<qint64, QString>& notes, const QString& text) {
    QList<qint64> found;
    for (const auto& [id, note] : notes) {
        // A mark that landed twice in section 2 gives {2, 2}, which differs from the expected {2}.
        // The map runs by ascending ID, so the order of the list is fixed.
        for (qsizetype i = 0; i < note.count(text); ++i) {
            found << id;
        }
    }
    return found;
}

// Types after whatever the pane already holds, so the caller can predict the result as the old
// text followed by the new one.
void typeInPane(AppHarness& app, const QString& text) {
    QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;
    pane->setFocus();
    pane->moveCursor(QTextCursor::End);
    QTest::keyClicks(pane, text);
}

// Searches for lamp through the query dialog and returns whether the search took hold. With the
// headers box ticked, OK brings up the index as a second window, and a line is chosen there too.
bool query(AppHarness& app, bool withHeaders) {
    QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::Query], Qt::LeftButton);
    auto* dialog = testing::openWindow<search::frmQuery>();
    if (!dialog || !testing::activate(dialog)) {
        return false;
    }
    dialog->txtQuery[0]->setFocus();
    QTest::keyClicks(dialog->txtQuery[0], QStringLiteral("lamp"));
    dialog->chkHeader->setChecked(withHeaders);
    QTest::mouseClick(dialog->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);
    // Without the index there is no further window to wait for, so the query state is read at
    // once.
    if (!withHeaders) {
        return app.core->InQuery;
    }
    // The second line of the index: section 5.
    QPointer<search::frmHeaders> headers = testing::openWindow<search::frmHeaders>();
    if (!headers || !testing::activate(headers)) {
        return false;
    }
    headers->lstAll->setCurrentRow(1);
    QTest::mouseClick(headers->cmdOk, Qt::LeftButton);
    // The pointer turns null when the window is destroyed, so the section is compared once the
    // index is gone and not while it is closing.
    return QTest::qWaitFor([&] { return headers.isNull(); }) && app.currentId() == 5;
}

// The index from the current page on: its third line chosen, or closed without a choice.
bool headersIndex(AppHarness& app, bool choose) {
    app.window().mnuView[app::ViewMenu::HeadersIndex]->trigger();
    QPointer<search::frmHeaders> headers = testing::openWindow<search::frmHeaders>();
    if (!headers || !testing::activate(headers)) {
        return false;
    }
    // The row is set in both cases, so cmdAll is also clicked with a row already set.
    headers->lstAll->setCurrentRow(2);
    QTest::mouseClick(choose ? headers->cmdOk : headers->cmdAll, Qt::LeftButton);
    return QTest::qWaitFor([&] { return headers.isNull(); });
}

// Runs one search and closes the dialog. The result reports the closing alone; whether the text
// was found is not checked here.
bool noteSearch(AppHarness& app, const QString& text) {
    app.window().mnuTools[app::ToolsMenu::FindYourNote]->trigger();
    QPointer<notes::frmNoteSearch> dialog = testing::openWindow<notes::frmNoteSearch>();
    if (!dialog || !testing::activate(dialog)) {
        return false;
    }
    QTest::keyClicks(dialog->txtNoteSearch, text);
    QTest::mouseClick(dialog->cmdNoteSearch[notes::frmNoteSearch::FindFirst], Qt::LeftButton);
    QTest::mouseClick(dialog->cmdNoteSearch[notes::frmNoteSearch::Close], Qt::LeftButton);
    // Destroyed and merely hidden both count as closed. The null test comes first because the
    // pointer may already be empty.
    return QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); });
}

bool goToPage(AppHarness& app, int page) {
    QTest::keyClick(&app.window(), Qt::Key_F5);
    QPointer<reader::frmGoto> dialog = testing::openWindow<reader::frmGoto>();
    if (!dialog || !testing::activate(dialog)) {
        return false;
    }
    // Digits typed into a field that still holds a page number would be added to it.
    dialog->cmbPage->lineEdit()->clear();
    QTest::keyClicks(dialog->cmbPage->lineEdit(), QString::number(page));
    QTest::keyClick(dialog->cmbPage->lineEdit(), Qt::Key_Return);
    return QTest::qWaitFor([&] { return dialog.isNull(); });
}

// Turns a step's name from the table into its action. The main window is activated first, because
// the step before may have left another one in front. A name that matches no branch returns false,
// so a misspelt step fails its row instead of being passed over.
bool step(AppHarness& app, const QString& name) {
    if (!testing::activate(&app.window())) {
        return false;
    }
    if (name == "query") {
        return query(app, false);
    }
    if (name == "query with its headers") {
        return query(app, true);
    }
    if (name == "unquery") {
        QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::UnQuery],
                          Qt::LeftButton);
        return !app.core->InQuery;
    }
    if (name == "copy") {
        // Gives Copy something to take: the first four characters of the section, "Dark" from
        // "Dark 2." for instance. The step has no result of its own to check.
        app.window().famHidden->txtMain->setSelStart(0);
        app.window().famHidden->txtMain->setSelLength(4);
        app.window().mnuEdit[0]->trigger();
        return true;
    }
    if (name == "bookmark") {  // slot 0: section 5, in the query's selection too
        // The slot is filled by the settings file that the test writes before the start.
        app.window().mnuBookMark[notes::BookMarkMenu::FirstSlot]->trigger();
        return app.currentId() == 5;
    }
    if (name == "note search") {
        return noteSearch(app, QStringLiteral("MARK-1"));
    }
    if (name == "headers") {
        return headersIndex(app, true);
    }
    if (name == "headers, closed") {
        return headersIndex(app, false);
    }
    if (name == "go to page 4") {
        return goToPage(app, 4);
    }
    return false;
}

}  // namespace

// Each row runs on its own AppHarness, so no note carries over from one order of steps to the
// next. The steps run between two typings, MARK-1 on section 2 and MARK-2 on the section they end
// on, and the book file is read after the window has closed.
class NoteMovesTest : public QObject {
    Q_OBJECT
  private slots:
    // The names must match those in step() exactly. Orders that end with the bookmark or with the
    // query's index leave section 5 shown, so MARK-2 belongs there. Page 4 is section 2, where
    // MARK-1 already stands.
    void aNoteTypedOnceLandsOnceOnItsOwnSection_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("query, Edit > Copy, bookmark") << QStringList{"query", "copy", "bookmark"};
        QTest::newRow("query with its headers, copy, unquery")
            << QStringList{"query with its headers", "copy", "unquery"};
        QTest::newRow("note search, query, bookmark, unquery")
            << QStringList{"note search", "query", "bookmark", "unquery"};
        QTest::newRow("headers, back to the section, query with its headers")
            << QStringList{"headers", "go to page 4", "query with its headers"};
        QTest::newRow("headers closed, in a query and out of it") << QStringList{
            "query", "headers, closed", "unquery", "go to page 4", "headers, closed"};
        QTest::newRow("bookmark while in a query")
            << QStringList{"query", "bookmark", "copy", "unquery", "bookmark"};
    }
    void aNoteTypedOnceLandsOnceOnItsOwnSection() {
        QFETCH(QStringList, steps);
        AppHarness app;
        // With one section a page, a page number names one section. Slot 0 points at ID 5 on page
        // 7, which agrees with id + 2 in book().
        app.writeSettingsFile(
            "[Settings]\nParagraphsPerPage=1\nBookMarkText0=Five\nBookMarkSection0= \n"
            "BookMarkPage0=7\nBookMarkID0=5\n");
        QVERIFY(app.startWith(book()));
        // Starting away from the first section lets a note wrongly written to section 1 show up.
        QVERIFY(app.records().findFirst(QStringLiteral("ID = 2")));
        QVERIFY(testing::activate(&app.window()));
        typeInPane(app, QStringLiteral("MARK-1"));

        for (const QString& name : steps) {
            QVERIFY2(step(app, name), qPrintable(name));
        }
        // Section and text are taken before the second typing, because the expected result is
        // built from them. The text is not empty if the steps led back to a section with a note.
        const qint64 landedOn = app.currentId();
        QVERIFY(testing::activate(&app.window()));
        const QString shown = app.noteText();
        typeInPane(app, QStringLiteral("MARK-2"));
        QCOMPARE(app.noteText(), shown + QStringLiteral("MARK-2"));
        // No move follows MARK-2, so the close has to write it before the file is read.
        QVERIFY(app.window().close());

        const std::map<qint64, QString> notes = notesInBook(app.bookPath);
        QCOMPARE(holders(notes, QStringLiteral("MARK-1")), QList<qint64>{2});
        QCOMPARE(holders(notes, QStringLiteral("MARK-2")), QList<qint64>{landedOn});
        // Compares the whole note, so stray text beside the mark is caught as well.
        QCOMPARE(notes.at(landedOn), shown + QStringLiteral("MARK-2"));
        // The query's result message is the one kind allowed; a report of a note that could not be
        // saved would fail the row.
        for (const testing::ShownMessage& message : app.scripted.messages.shown) {
            QVERIFY2(message.text.startsWith(QStringLiteral("Query Results:")),
                     qPrintable(message.text));
        }
    }
};

QTEST_MAIN(NoteMovesTest)
#include "tst_notemoves.moc"
