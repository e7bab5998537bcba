/*
 * Builds two tables of named closures that drive the main window through its own widgets, by
 * click, trigger and typed text, so a press runs the same handlers a reader's press would. The
 * closures for finds and queries come from small factories that keep their arguments until the
 * run. Where an action opens a window, the closure looks it up among the application's visible
 * top-level widgets, so it relies on the opening call returning with that window still up. The
 * closures keep no state of their own between runs: what passes from one step to the next is the
 * state of the main window and its dialogs.
 */
#pragma once

// The reader's actions that bench_wait times on a book once it is loaded: every find mode,
// every shape of query, the headers index, note search, the notes list, the wizard's topic
// and the navigator's Next and Last. Each is pressed as the reader presses it, and a dialog
// it opens is answered or closed as soon as it is up. And the jumps it presses while the book
// is still loading: the scroll bar, the division list and a bookmark.
#include "app/frmMain.h"
#include "notes/BookMarkMenu.h"
#include "notes/frmNoteSearch.h"
#include "notes/frmYourNotes.h"
#include "reader/DataNavigator.h"
#include "reader/GoToFrame.h"
#include "reader/MoveFrame.h"
#include "search/FindFrame.h"
#include "search/QueryCommands.h"
#include "search/frmHeaders.h"
#include "search/frmQuery.h"
#include "wizard/frmFeast.h"
#include "wizard/frmFeastSelect.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <functional>
#include <vector>

namespace orlenta::bench {

// One timed action: press counts on the position or open window that prepare left behind, so the
// two run in that order on the same main window.
struct ReaderAction {
    const char* name;
    std::function<void(app::frmMain&)> prepare;  // not timed
    std::function<void(app::frmMain&)> press;
};

// Gives the first visible top-level widget of the type, or null. Hidden ones are passed over,
// since a dialog that was closed but not destroyed can still be in the list.
template <typename Window>
Window* openWindowOf() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// Closes the active modal dialog first, then whatever else is visible at top level. The main
// window is spared, so the loaded book stays for the next action.
inline void closeOpenWindows() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !qobject_cast<app::frmMain*>(widget)) {
            widget->close();
        }
    }
}

// The closure copies the pointer, not the characters, so text must outlive it; the string literals
// passed below do.
inline std::function<void(app::frmMain&)> find(int button, const char* text, bool wholeWord) {
    return [=](app::frmMain& main) {
        // Option 0 is whole word and option 1 any part, so wholeWord = true checks index 0.
        main.famTextToLookFor->optFind[wholeWord ? 0 : 1]->setChecked(true);
        main.famTextToLookFor->txtFind->setText(QString::fromUtf8(text));
        main.famTextToLookFor->cmdFind[static_cast<size_t>(button)]->click();
    };
}

// Terms joined in turn by the joins given, in the query dialog.
inline std::function<void(app::frmMain&)> query(const std::vector<const char*>& terms,
                                                const std::vector<const char*>& joins,
                                                bool headers = false) {
    return [=](app::frmMain& main) {
        main.queryCommands().UnQuery();
        main.queryCommands().ShowQuery();
        search::frmQuery* dialog = openWindowOf<search::frmQuery>();
        if (!dialog) {
            return;
        }
        // Every box is written, not just those with a term: for {"the"} box 0 gets the word and
        // the others are emptied, so no term of an earlier query stays in.
        for (size_t k = 0; k < dialog->txtQuery.size(); ++k) {
            dialog->txtQuery[k]->setText(k < terms.size() ? QString::fromUtf8(terms[k])
                                                          : QString());
        }
        // Stops at the shorter of the two lists. With no joins the boxes keep their last choice.
        for (size_t k = 0; k < joins.size() && k < dialog->cboAndOr.size(); ++k) {
            dialog->cboAndOr[k]->setCurrentText(QString::fromLatin1(joins[k]));
        }
        // Set both ways, so the run that asks for headers does not carry over into the next query.
        dialog->chkHeader->setChecked(headers);
        dialog->cmdQuery[search::QueryDialogButton::Ok]->click();
    };
}

inline std::vector<ReaderAction> readerActions() {
    using search::FindButton;
    const auto toFirst = [](app::frmMain& main) {
        main.queryCommands().UnQuery();
        main.famMove->datMain->button(reader::DataNavigator::First)->click();
    };
    // Previous searches backwards, so it starts from the last section to have the book ahead of
    // it.
    const auto toLast = [](app::frmMain& main) {
        main.queryCommands().UnQuery();
        main.famMove->datMain->button(reader::DataNavigator::Last)->click();
    };
    // The accented letter is given as its two UTF-8 bytes; the second escape ends at the r, which
    // is not a hex digit.
    const std::vector<const char*> absent{"the the the", "qqzzxy",   "h\xc3\xa9ron blanc",
                                          "and and and", "of of of", "lantern lantern",
                                          "it is is"};
    const std::vector<const char*> common{"the", "and", "that", "with", "not", "is", "it"};
    // Six joins link seven terms. The parentheses matter: they ask for six copies of the word.
    const std::vector<const char*> ors(6, "OR"), ands(6, "AND");
    return {
        {"find Next, Any Part (absent)", toFirst, find(FindButton::Next, "the the the", false)},
        {"find Next, Whole Word (absent)", toFirst, find(FindButton::Next, "the the the", true)},
        {"find Previous (absent)", toLast, find(FindButton::Previous, "the the the", false)},
        {"find First (absent)", toFirst, find(FindButton::First, "the the the", false)},
        {"find Last (absent)", toFirst, find(FindButton::Last, "the the the", false)},
        {"find with wildcards (absent)", toFirst, find(FindButton::Next, "th?t th?t th?t", false)},
        {"query, one term (absent)", toFirst, query({"the the the"}, {})},
        {"query, one common word, with its count", toFirst, query({"the"}, {})},
        {"query, 7-term OR of absent phrases", toFirst, query(absent, ors)},
        {"query, 7-term AND of common words", toFirst, query(common, ands)},
        {"query, AND and OR mixed", toFirst,
         query({"the", "lantern", "and", "qqzzxy", "it", "with", "not"},
               {"AND", "OR", "AND", "OR", "AND", "OR"})},
        {"query, wildcard terms", toFirst, query({"th?t th?t", "[!x]he [a-c]", "#"}, ors)},
        {"query into the headers index", toFirst, query({"the"}, {}, true)},
        {"headers index, first page", toFirst,
         [](app::frmMain& main) { main.famGoTo->cmdGoTo->click(); }},
        {"note search (absent)", toFirst,
         [](app::frmMain& main) {
             main.mnuTools[app::ToolsMenu::FindYourNote]->trigger();
             if (notes::frmNoteSearch* search = openWindowOf<notes::frmNoteSearch>()) {
                 search->txtNoteSearch->setText(QStringLiteral("qqzzxy"));
                 search->cmdNoteSearch[notes::frmNoteSearch::FindFirst]->click();
             }
         }},
        {"notes list", toFirst,
         [](app::frmMain& main) { main.mnuTools[app::ToolsMenu::YourNotes]->trigger(); }},
        {"wizard, topic search (a common word)",
         [toFirst](app::frmMain& main) {
             // The first three pages and the typed word are passed here, untimed, so that press
             // measures the fourth Next alone.
             toFirst(main);
             main.mnuTools[app::ToolsMenu::FeastWizard]->trigger();
             if (wizard::frmFeast* feast = openWindowOf<wizard::frmFeast>()) {
                 feast->cmdNext[0]->click();
                 feast->cmdNext[1]->click();
                 feast->cmdNext[2]->click();
                 feast->txtConcept->setText(QStringLiteral("the"));
             }
         },
         [](app::frmMain&) {
             // Looked up afresh, so the wizard must stay open between prepare and press; if it
             // were closed in between, the press would do nothing.
             if (wizard::frmFeast* feast = openWindowOf<wizard::frmFeast>()) {
                 feast->cmdNext[3]->click();
             }
         }},
        {"navigator Last", toFirst,
         [](app::frmMain& main) {
             main.famMove->datMain->button(reader::DataNavigator::Last)->click();
         }},
        {"navigator Next", toFirst,
         [](app::frmMain& main) {
             main.famMove->datMain->button(reader::DataNavigator::Next)->click();
         }},
    };
}

// The jumps that bench_wait presses at once after the first page, while the rest of the book
// is loading, each to a place far beyond the rows at hand. The bookmark is slot 0, which the
// run points at the book's last section.
struct LoadJump {
    const char* name;
    std::function<void(app::frmMain&)> press;
};

inline std::vector<LoadJump> jumpsDuringLoad() {
    return {
        {"scroll bar to its last page",
         [](app::frmMain& main) {
             // Goes through the slider's action, which also emits actionTriggered, where setting
             // the value would not.
             main.famMove->hsbMain->triggerAction(QAbstractSlider::SliderToMaximum);
         }},
        {"division list, the last division",
         [](app::frmMain& main) {
             QComboBox* divisions = main.famGoTo->cmbGoto;
             const int last = divisions->count() - 1;
             divisions->setCurrentIndex(last);
             // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so
             // it is emitted by hand.
             emit divisions->activated(last);
         }},
        {"bookmark to the last section",
         [](app::frmMain& main) { main.mnuBookMark[notes::BookMarkMenu::FirstSlot]->trigger(); }},
    };
}

}  // namespace orlenta::bench
