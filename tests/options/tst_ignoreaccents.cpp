// "&Ignore accents in finds and queries": ticked in Options with real clicks, kept in the
// settings file, and followed at once by the find, the query, the note search and the notes
// list; untick it and the accented sections are no longer found.
#include "AppHarness.h"

#include "notes/frmNoteSearch.h"
#include "notes/frmYourNotes.h"
#include "options/frmoptions.h"
#include "platform/TextBox.h"
#include "reader/ReadingFrame.h"
#include "search/FindFrame.h"
#include "search/QueryFrame.h"
#include "search/frmQuery.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

using namespace orlenta;
using options::frmoptions;
using testing::AppHarness;
using testing::openWindow;

namespace {

// The accented words stand only in the third section, its note and nowhere else.
std::vector<testing::FixtureRow> rows() {
    // Both accented words stand in the text and in the note of row 3, so one expected id serves
    // searches of either kind. "Toward " takes seven characters, which puts éternité at offset 7,
    // the position the find test checks.
    return {
        {1, 3, std::nullopt, QStringLiteral("A plain first section."), QStringLiteral("plain")},
        {2, 4, std::nullopt, QStringLiteral("Nothing to see here."), QStringLiteral("none")},
        {3, 5, std::nullopt, QStringLiteral("Toward éternité with Grünwald."),
         QStringLiteral("Grünwald's éternité")},
    };
}

// Ticks or clears the box with a click, then OK; false when the dialog did not open.
bool setIgnoreAccents(AppHarness& app, bool ignore) {
    app.window().mnuTools[app::ToolsMenu::Options]->trigger();
    frmoptions* dialog = openWindow<frmoptions>();
    if (!dialog) {
        return false;
    }
    // A click toggles the box, so it is made just when the state differs; clicking regardless
    // would turn off an option that was already on.
    if (dialog->chkIgnoreAccents->isChecked() != ignore) {
        QTest::mouseClick(dialog->chkIgnoreAccents, Qt::LeftButton);
    }
    QTest::mouseClick(dialog->cmdOptions[frmoptions::Ok], Qt::LeftButton);
    // A deferred delete waits for the event loop, which a test does not return to by itself.
    // Forcing it here keeps a later call from meeting the old dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // gone, as once closed
    return true;
}

// Starts from First, so the outcome does not depend on the page a previous search left open.
void find(AppHarness& app, const QString& text) {
    search::FindFrame& frame = *app.window().famTextToLookFor;
    frame.txtFind->setText(text);
    QTest::mouseClick(frame.cmdFind[search::FindButton::First], Qt::LeftButton);
}

// The section each way of looking lands on (or the rows it lists), looking for the word.
qint64 lookFor(AppHarness& app, const QString& how, const QString& word) {
    // The find and the note search report a miss by a message, so messages from earlier steps have
    // to go before an empty list can mean success.
    app.scripted.messages.shown.clear();
    if (how == QLatin1String("find")) {
        find(app, word);
        // The id alone would not do: after a miss the page may still be the third section from an
        // earlier hit, so any message counts as not found and gives -1.
        return app.scripted.messages.shown.isEmpty() ? app.currentId() : -1;
    }
    if (how == QLatin1String("query")) {
        QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::Query],
                          Qt::LeftButton);
        search::frmQuery* query = openWindow<search::frmQuery>();
        query->txtQuery[0]->setText(word);
        QTest::mouseClick(query->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);
        // Taken before UnQuery is clicked, since that ends the query whose result is being read.
        // InQuery is false when the query found nothing, and -1 is returned then.
        const qint64 id = app.core->InQuery ? app.currentId() : -1;
        // Clicked after a miss too, so the next search starts outside any query.
        QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::UnQuery],
                          Qt::LeftButton);
        return id;
    }
    if (how == QLatin1String("note search")) {
        app.window().mnuTools[app::ToolsMenu::FindYourNote]->trigger();
        auto* dialog = app.window().findChild<notes::frmNoteSearch*>();
        dialog->txtNoteSearch->setText(word);
        QTest::mouseClick(dialog->cmdNoteSearch[notes::frmNoteSearch::FindFirst], Qt::LeftButton);
        // Read while the dialog is still open, then returned after Close, so that each call leaves
        // the window as it found it.
        const qint64 id = app.scripted.messages.shown.isEmpty() ? app.currentId() : -1;
        QTest::mouseClick(dialog->cmdNoteSearch[notes::frmNoteSearch::Close], Qt::LeftButton);
        return id;
    }
    QTest::keyClick(&app.window(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    auto* list = app.window().findChild<notes::frmYourNotes*>();
    // Cleared first so that text left from an earlier call is not joined to the word, which is
    // then typed key by key as a user would.
    list->txtFilter->clear();
    QTest::keyClicks(list->txtFilter, word);
    const int shown = list->lstNotes->model()->rowCount();
    list->close();
    // The list gives rows, not a section, so a single row is taken as the third section's note.
    // Other counts come back as zero or negative: no rows gives 0 and all three give -3, neither
    // of which can be mistaken for 3.
    return shown == 1 ? 3 : -shown;
}

}  // namespace

// Turns the option on and off through the dialog and watches its effect from outside. lookFor
// reduces four different searches to one number, 3 for the accented section, so a single test body
// can serve them all.
class IgnoreAccentsTest : public QObject {
    Q_OBJECT
  private slots:
    void theBoxHasItsPlaceAndName() {
        AppHarness app;
        QVERIFY(testing::startActive(app, rows()));
        app.window().mnuTools[app::ToolsMenu::Options]->trigger();
        frmoptions* dialog = openWindow<frmoptions>();
        QVERIFY(dialog);
        QCOMPARE(dialog->chkIgnoreAccents->text(),
                 QStringLiteral("&Ignore accents in finds and queries"));
        QVERIFY(!dialog->chkIgnoreAccents->isChecked());  // off by default
        // The geometry is in the dialog's coordinates, so this fails if the box is laid out partly
        // beyond the edge and would be cut off.
        QVERIFY(dialog->rect().contains(dialog->chkIgnoreAccents->geometry()));
        QVERIFY(!dialog->chkIgnoreAccents->accessibleName().isEmpty());
        // Alt+I is the box's alone; Cancel leaves the option as it was.
        QVERIFY(testing::activate(dialog));
        // Focus is put on another control first, so the tick can come from the mnemonic alone and
        // not from a key handled by the box itself.
        dialog->cboParagraphsPerPage->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), dialog->cboParagraphsPerPage);
        QTest::keyClick(dialog->cboParagraphsPerPage, Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(dialog->chkIgnoreAccents->isChecked());  // a mnemonic clicks after a moment
        // Pressed while the box is ticked, so there is a change to drop; the live option must
        // still be off afterwards.
        QTest::mouseClick(dialog->cmdOptions[frmoptions::Cancel], Qt::LeftButton);
        QVERIFY(!app.core->IgnoreAccents);
    }

    // The words are written without accents and in differing case, so ignoring accents has to work
    // together with ignoring case: ETERNITE must match éternité.
    void everySearchFollowsTheOption_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("word");
        QTest::newRow("find") << QStringLiteral("find") << QStringLiteral("eternite");
        QTest::newRow("query") << QStringLiteral("query") << QStringLiteral("Grunwald");
        QTest::newRow("note search") << QStringLiteral("note search") << QStringLiteral("grunwald");
        QTest::newRow("notes list") << QStringLiteral("notes list") << QStringLiteral("ETERNITE");
    }
    void everySearchFollowsTheOption() {
        QFETCH(QString, how);
        QFETCH(QString, word);
        AppHarness app;
        QVERIFY(testing::startActive(app, rows()));
        // Checked before the option is on; otherwise a search that ignored accents all the time
        // would pass.
        QVERIFY(lookFor(app, how, word) != 3);

        QVERIFY(setIgnoreAccents(app, true));
        QVERIFY(app.core->IgnoreAccents);
        QCOMPARE(lookFor(app, how, word), 3);
        if (how == QLatin1String("find")) {
            // The find selects the accented word on the page it shows, and marks it.
            platform::TextBox& page = *app.window().famHidden->txtMain;
            // Positions count from 0, so 7 is the é after "Toward ".
            QCOMPARE(page.selStart(), 7);
            // Lets pending events run before the marks are read, as they need not be set within
            // the click.
            QCoreApplication::processEvents();
            const QList<QTextEdit::ExtraSelection> marks = page.editor()->extraSelections();
            QCOMPARE(marks.size(), 1);
            // The mark's position is in the editor's own count and has to be converted before it
            // can be compared with selStart.
            QCOMPARE(page.fromEditor(marks[0].cursor.selectionStart()), 7);
            // Another Next finds no second one on the page.
            QTest::mouseClick(app.window().famTextToLookFor->cmdFind[search::FindButton::Next],
                              Qt::LeftButton);
            // The search before this one succeeded without a message, so whatever is in the list
            // now comes from Next.
            QVERIFY(!app.scripted.messages.shown.isEmpty());
            QCOMPARE(
                app.scripted.messages.shown.last().text,
                QStringLiteral("There were no more paragraphs found containing your search text."));
        }

        // Off again in the same session: the searches must drop the option at once and not keep
        // anything prepared while it was on.
        QVERIFY(setIgnoreAccents(app, false));
        QVERIFY(lookFor(app, how, word) != 3);
    }

    void theSettingsFileKeepsTheOption() {
        AppHarness app;
        QVERIFY(testing::startActive(app, rows()));
        QVERIFY(setIgnoreAccents(app, true));
        app.window().close();
        // The line breaks on both sides make this a whole line, so neither a longer key nor a
        // longer value can match.
        QVERIFY(app.settingsFileContent().contains("\nIgnoreAccents=True\n"));
        // A fresh start has to read the option from the file, which the check in memory before
        // closing could not show.
        QVERIFY(app.restart());
        QVERIFY(app.core->IgnoreAccents);
    }

    // An unreadable or empty value must neither stop the start nor turn the option on; of these
    // four values, True alone does.
    void anOddStoredValueReadsAsOff_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("ignore");
        QTest::newRow("True") << QByteArray("True") << true;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("junk") << QByteArray("perhaps") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void anOddStoredValueReadsAsOff() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, ignore);
        AppHarness app;
        QVERIFY(testing::startActive(
            app, rows(), "[Settings]\nParagraphsPerPage=1\nIgnoreAccents=" + stored + "\n"));
        QCOMPARE(app.core->IgnoreAccents, ignore);
    }
};

QTEST_MAIN(IgnoreAccentsTest)
#include "tst_ignoreaccents.moc"
