// Searching the notes: the dialog, first/next/previous, the selection inside the note, the
// no-more message, the query selection, a text the matcher cannot take, and closing.
#include "AppHarness.h"

#include "notes/frmNoteSearch.h"
#include "platform/TextBox.h"
#include "platform/TwipGeometry.h"
#include "reader/ReadingFrame.h"
#include "search/FindFrame.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace orlenta;
using notes::frmNoteSearch;
using testing::activate;
using testing::AppHarness;
using testing::FixtureRow;

namespace {

// Rows read as ID, page, a third field left unset here, body and note. The word garden stands in
// the notes of sections 2, 4 and 5 but not in 3, so a step from 2 has a section to pass over; in
// section 4 it occurs in capitals at 4 and in small letters at 22. The bodies of 4 and 5 contain
// "late", which the query test selects by. Changing a note shifts the selection offsets expected
// below.
std::vector<FixtureRow> notedSections() {
    return {
        {1, 3, std::nullopt, QStringLiteral("One."), std::nullopt},
        {2, 4, std::nullopt, QStringLiteral("Two."), QStringLiteral("In Grace's garden")},
        {3, 5, std::nullopt, QStringLiteral("Three."), QStringLiteral("nothing here")},
        {4, 6, std::nullopt, QStringLiteral("Four, late."),
         QStringLiteral("The GARDEN again\r\nand garden")},
        {5, 7, std::nullopt, QStringLiteral("Five, late."), QStringLiteral("a garden")},
    };
}

// The dialog is looked up among the main window's children, so the result is null when the menu
// item opened none, and the pointer belongs to the window, not to the caller. A second call while
// the dialog is open returns the same one.
frmNoteSearch* openDialog(AppHarness& app) {
    app.window().mnuTools[app::ToolsMenu::FindYourNote]->trigger();
    return app.window().findChild<frmNoteSearch*>();
}

// A tool window counts as active while its owner is; this waits for the dialog itself.
void searchNotes(frmNoteSearch* dialog, const QString& text, int button) {
    dialog->txtNoteSearch->setText(text);
    QTest::mouseClick(dialog->cmdNoteSearch[static_cast<size_t>(button)], Qt::LeftButton);
}

}  // namespace

class NoteSearchTest : public QObject {
    Q_OBJECT
  private slots:
    void dialogSitsTopRightAndOpensOnce() {
        AppHarness app;
        QVERIFY(startActive(app, notedSections()));
        frmNoteSearch* dialog = openDialog(app);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Search Notes"));
        QCOMPARE(dialog->lblNoteSearch->text(), QStringLiteral("Find what:"));
        QCOMPARE(dialog->cmdNoteSearch[0]->text(), QStringLiteral("Find &First"));
        QCOMPARE(dialog->cmdNoteSearch[1]->text(), QStringLiteral("&Close"));
        QCOMPARE(dialog->cmdNoteSearch[2]->text(), QStringLiteral("Find &Next"));
        QCOMPARE(dialog->cmdNoteSearch[3]->text(), QStringLiteral("Find &Previous"));
        QVERIFY(dialog->cmdNoteSearch[0]->isDefault());
        const Qt::WindowFlags flags = dialog->windowFlags();
        // Qt::Tool shares bits with Qt::Dialog and Qt::Popup, so the masked window type is
        // compared whole instead of testing one flag.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = dialog->frameGeometry();
        // The sum of x and width is used because QRect::right() gives one less, the last column
        // inside the rectangle. The frame geometry counts the window border, so a dialog placed by
        // its client area would miss the edge.
        QCOMPARE(frame.x() + frame.width(), screen.width());  // its border too on the screen
        QCOMPARE(frame.y(), 0);

        dialog->txtNoteSearch->setText(QStringLiteral("kept"));
        QCOMPARE(openDialog(app), dialog);  // only brought forward
        QCOMPARE(dialog->txtNoteSearch->text(), QStringLiteral("kept"));
        QCOMPARE(app.window().findChildren<frmNoteSearch*>().size(), 1);
    }

    void openingTurnsTheNoteWindowOn_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("note window off") << QByteArray("ViewNote=False\n");
        QTest::newRow("note window on") << QByteArray();
    }
    void openingTurnsTheNoteWindowOn() {
        QFETCH(QByteArray, settings);
        AppHarness app;
        QVERIFY(startActive(app, notedSections(), testing::kOneParagraphPerPage + settings));
        // The shortcut is sent to the main window's find box, so Ctrl+Y must open the dialog even
        // when the key goes to a field that edits text.
        QTest::keyClick(app.window().famTextToLookFor->txtFind, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(app.window().findChild<frmNoteSearch*>());
        QVERIFY(app.core->displaySettings.ViewNote);
        QVERIFY(app.window().mnuView[app::ViewMenu::NoteWindow]->isChecked());
        QCOMPARE(platform::twipRect(app.window().famHidden->txtNoteEditor).left, 50.0);
    }

    void aNoteFoundWhileTheNoteWindowIsOffIsShown() {
        AppHarness app;
        QVERIFY(startActive(app, notedSections()));
        frmNoteSearch* dialog = openDialog(app);
        // Opening the dialog has already turned the pane on, so this one trigger toggles it off;
        // the check after it guards that starting point.
        app.window()
            .mnuView[app::ViewMenu::NoteWindow]
            ->trigger();  // the reader hides the pane again
        QVERIFY(!app.core->displaySettings.ViewNote);

        searchNotes(dialog, QStringLiteral("garden"), frmNoteSearch::FindFirst);
        QCOMPARE(app.currentId(), 2);
        // The note is selected where the reader can see it, and the keys go where they show.
        QVERIFY(app.core->displaySettings.ViewNote);
        QVERIFY(app.window().mnuView[app::ViewMenu::NoteWindow]->isChecked());
        QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;
        QCOMPARE(platform::twipRect(pane).left, 50.0);
        QTRY_COMPARE(QApplication::focusWidget(), pane);
        QCOMPARE(app.window().famHidden->txtNote->selText(), QStringLiteral("garden"));
    }

    void stepsThroughTheMatchingNotes() {
        AppHarness app;
        QVERIFY(startActive(app, notedSections()));
        frmNoteSearch* dialog = openDialog(app);
        platform::TextBox* note = app.window().famHidden->txtNote;
        struct Step {
            int button;
            qint64 id;
            int selStart;
        };
        // From section 1, First goes to 2; Next passes over 3, whose note lacks the word, to 4 and
        // then 5; Previous returns to 4; First starts again from the top. In section 4 the
        // selection skips GARDEN at 4 for the small-letter match at 22, since the text as typed is
        // preferred to a match that differs in case.
        const std::vector<Step> steps = {
            {frmNoteSearch::FindFirst, 2, 11},
            {frmNoteSearch::FindNext, 4, 22},  // after "The GARDEN again" and its CR LF
            {frmNoteSearch::FindNext, 5, 2},
            {frmNoteSearch::FindPrevious, 4, 22},
            {frmNoteSearch::FindFirst, 2, 11},
        };
        for (const Step& step : steps) {
            searchNotes(dialog, QStringLiteral("garden"), step.button);
            QCOMPARE(app.currentId(), step.id);
            // With one paragraph to a page the page text is the current section's body and a blank
            // line, so this shows that the page followed the record.
            QCOMPARE(app.pageText(), app.records().current()->body.value() + "\r\n\r\n");
            QVERIFY(app.window().famHidden->txtNoteEditor->hasFocus());
            QCOMPARE(note->selStart(), step.selStart);
            QCOMPARE(note->selLength(), 6);
            QCOMPARE(note->selText(), QStringLiteral("garden"));
        }
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void selectsTheTextInTheNote_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<QString>("selected");
        // In "In Grace's garden" the exact text Grace's starts at 3. GRACE'S finds the same
        // section, but the note does not hold it in that case, so the selection starts at 0 and
        // runs for the 7 typed characters, giving "In Grac". G*n matches as a pattern and is not
        // in the note literally, so 3 characters from 0 are selected.
        QTest::newRow("a single quote is searched like any character")
            << "Grace's" << 3 << "Grace's";
        QTest::newRow("matched only without regard to case: from the first character")
            << "GRACE'S" << 0 << "In Grac";
        QTest::newRow("pattern characters keep their meaning") << "G*n" << 0 << "In ";
    }
    void selectsTheTextInTheNote() {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(QString, selected);
        AppHarness app;
        QVERIFY(startActive(app, notedSections()));
        searchNotes(openDialog(app), text, frmNoteSearch::FindFirst);
        QCOMPARE(app.currentId(), 2);
        platform::TextBox* note = app.window().famHidden->txtNote;
        QCOMPARE(note->selStart(), selStart);
        QCOMPARE(note->selLength(), text.size());
        QCOMPARE(note->selText(), selected);
    }

    void noMoreNotes_data() {
        QTest::addColumn<qint64>("startId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("button");
        QTest::newRow("first, no note has it") << qint64(3) << "zebra" << 0;
        // The garden matches run from section 2 to section 5, so Next from 5 and Previous from 2
        // have nowhere to go; the search does not wrap round.
        QTest::newRow("next after the last match") << qint64(5) << "garden" << 2;
        QTest::newRow("previous before the first match") << qint64(2) << "garden" << 3;
        // Two spaces in a row occur in none of the notes. Trimmed, they would be an empty text and
        // bring the request for a text instead of these messages.
        QTest::newRow("spaces only are searched as they are") << qint64(1) << "  " << 0;
    }
    void noMoreNotes() {
        QFETCH(qint64, startId);
        QFETCH(QString, text);
        QFETCH(int, button);
        AppHarness app;
        QVERIFY(startActive(app, notedSections()));
        QVERIFY(app.records().findFirst(QStringLiteral("ID = %1").arg(startId)));
        const QString page = app.pageText();
        const QString caption = app.caption();
        frmNoteSearch* dialog = openDialog(app);
        app.scripted.messages.clear();
        searchNotes(dialog, text, button);
        // A failed find is reported by the page handling first, as for every find.
        QCOMPARE(app.scripted.messages.texts(),
                 QStringList({QStringLiteral("No more text found with your attributes."),
                              QStringLiteral("No more notes contain the text: \n\n") + text}));
        const testing::ShownMessage& shown = app.scripted.messages.shown.last();
        QCOMPARE(shown.icon, platform::MessageIcon::Information);
        QCOMPARE(shown.caption, QStringLiteral("Orlenta"));
        QCOMPARE(app.currentId(), startId);
        QCOMPARE(app.pageText(), page);
        QCOMPARE(app.caption(), caption);
        QVERIFY(dialog->isVisible());
    }

    void emptyTextAsksForOne() {
        AppHarness app;
        QVERIFY(startActive(app, notedSections()));
        frmNoteSearch* dialog = openDialog(app);
        // Focus counts only in an active window, so the dialog is activated before the search for
        // the last check to mean anything.
        QVERIFY(activate(dialog));
        searchNotes(dialog, QString(), frmNoteSearch::FindNext);
        QCOMPARE(app.scripted.messages.texts(),
                 QStringList{QStringLiteral("Please enter text to search for.")});
        QCOMPARE(app.scripted.messages.shown.first().icon, platform::MessageIcon::Information);
        QCOMPARE(app.currentId(), 1);
        QVERIFY(dialog->txtNoteSearch->hasFocus());
    }

    void findsTheNoteBeingTyped() {
        AppHarness app;
        QVERIFY(startActive(app, notedSections()));
        QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;
        pane->setFocus();
        // The text is typed but the reader has not moved on from section 1. Finding it there, and
        // reading it from the book's file at the end, shows that the pending note is stored along
        // the way and that the position stays.
        QTest::keyClicks(pane, QStringLiteral("xyz"));
        frmNoteSearch* dialog = openDialog(app);
        QVERIFY(dialog);
        searchNotes(dialog, QStringLiteral("xyz"), 0);
        QVERIFY(app.scripted.messages.shown.isEmpty());
        QCOMPARE(app.currentId(), 1);
        QCOMPARE(app.window().famHidden->txtNote->selText(), QStringLiteral("xyz"));
        QCOMPARE(*testing::readNoteFromFile(app.bookPath, 1), std::optional(QStringLiteral("xyz")));
    }

    void searchesOnlyTheQuerySelection() {
        AppHarness app;
        QVERIFY(startActive(app, notedSections()));
        engine::DataControl& data = app.window().data();
        // The source is narrowed and InQuery set by hand, without the query dialog. The bodies
        // "Four, late." and "Five, late." match, so the refresh leaves sections 4 and 5 and stands
        // on 4.
        data.setRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE body LIKE '*late*'"));
        app.core->InQuery = true;
        QVERIFY(data.refresh());
        QCOMPARE(app.currentId(), 4);
        frmNoteSearch* dialog = openDialog(app);
        searchNotes(dialog, QStringLiteral("Grace"), frmNoteSearch::FindFirst);
        QCOMPARE(app.scripted.messages.shown.size(), 2);  // section 2 is not in the selection
        QCOMPARE(app.currentId(), 4);
        app.scripted.messages.clear();
        searchNotes(dialog, QStringLiteral("garden"), frmNoteSearch::FindFirst);
        QCOMPARE(app.currentId(), 4);
        searchNotes(dialog, QStringLiteral("garden"), frmNoteSearch::FindNext);
        QCOMPARE(app.currentId(), 5);
        QVERIFY(app.scripted.messages.shown.isEmpty());
        QVERIFY(app.core->InQuery);
        QCOMPARE(data.recordSource(),
                 QStringLiteral("SELECT * FROM tblMain WHERE body LIKE '*late*'"));
    }

    void closes_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close button") << "button";
        QTest::newRow("Esc") << "escape";
    }
    void closes() {
        QFETCH(QString, how);
        AppHarness app;
        QVERIFY(startActive(app, notedSections()));
        app.records().moveNext();
        QPointer<frmNoteSearch> dialog = openDialog(app);
        QVERIFY(activate(dialog));
        if (how == QStringLiteral("button")) {
            QTest::mouseClick(dialog->cmdNoteSearch[1], Qt::LeftButton);
        } else {
            QTest::keyClick(dialog->txtNoteSearch, Qt::Key_Escape);
        }
        // QPointer turns null when the dialog is destroyed, not when it is merely hidden; the
        // deletion may wait for the event loop, hence the retry.
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(app.scripted.messages.shown.isEmpty());
        QCOMPARE(app.currentId(), 2);
        QVERIFY(app.window().isVisible());
    }

    void patternTheMatcherCannotTakeIsReported_data() {
        QTest::addColumn<int>("button");
        // The cast makes the value an int, since a test column takes only the type it was declared
        // with.
        QTest::newRow("Find First") << int(frmNoteSearch::FindFirst);
        QTest::newRow("Find Next") << int(frmNoteSearch::FindNext);
        QTest::newRow("Find Previous") << int(frmNoteSearch::FindPrevious);
    }
    void patternTheMatcherCannotTakeIsReported() {
        QFETCH(int, button);
        AppHarness app;
        QVERIFY(startActive(app, notedSections()));
        app.records().moveNext();
        app.records().moveNext();
        const QString page = app.pageText();
        QPointer<frmNoteSearch> dialog = openDialog(app);
        QVERIFY(activate(dialog));

        searchNotes(dialog, QStringLiteral("gar[den"), button);
        // Runs what the failed search may have queued, so that a second message or a late change
        // of focus would show in the checks below.
        QCoreApplication::processEvents();
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage shown = app.scripted.messages.shown.first();
        // In gar[den the bracket is the fourth character typed, while in the pattern *gar[den* it
        // is the fifth, so the place is counted in the reader's text.
        QVERIFY2(shown.text.contains(QStringLiteral("character 4")), qPrintable(shown.text));
        QCOMPARE(shown.icon, platform::MessageIcon::Exclamation);
        // The reader can mend the text where it was typed.
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(QApplication::focusWidget(), dialog->txtNoteSearch);
        QCOMPARE(app.currentId(), 3);
        QCOMPARE(app.pageText(), page);

        searchNotes(dialog, QStringLiteral("garden"), frmNoteSearch::FindFirst);
        QCOMPARE(app.currentId(), 2);
    }

    void criterionDoublesQuotes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("criterion");
        QTest::newRow("plain") << "rose"
                               << "note LIKE '*rose*'";
        QTest::newRow("quotes doubled") << "it's 'so'"
                                        << "note LIKE '*it''s ''so''*'";
        QTest::newRow("wildcards kept") << "a?b*"
                                        << "note LIKE '*a?b**'";
    }
    // The text is wrapped in asterisks to match anywhere in the note, and each single quote is
    // doubled so that it does not end the literal: it's becomes it''s. Wildcards pass through, so
    // the typed asterisk in a?b* stands beside the added one.
    void criterionDoublesQuotes() {
        QFETCH(QString, text);
        QFETCH(QString, criterion);
        QCOMPARE(notes::NoteCriterion(text), criterion);
    }
};

// Makes a main that creates the application and runs the slots; the moc output is included after
// it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(NoteSearchTest)
#include "tst_notesearch.moc"
