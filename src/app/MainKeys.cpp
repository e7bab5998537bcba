// Keys of the main window that no menu shows: moving a section on and back, the find box,
// and the common key to end the program.
#include "app/frmMain.h"
#include "reader/DataNavigator.h"
#include "reader/MoveFrame.h"
#include "search/FindFrame.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

namespace orlenta::app {

void frmMain::BuildKeys() {
    const auto key = [this](QKeySequence keys, std::function<void()> handler) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        addAction(action);
        // Wired like a menu item, so that it wins over the page's and the note pane's own keys.
        Wire(action, std::move(handler));
    };
    // Exactly the navigator's ▶ and ◀: a click, so an end of the book stops it as it stops them.
    key(QKeySequence(Qt::CTRL | Qt::Key_PageDown),
        [this] { famMove->datMain->button(reader::DataNavigator::Next)->click(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_PageUp),
        [this] { famMove->datMain->button(reader::DataNavigator::Previous)->click(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        QLineEdit* find = famTextToLookFor->txtFind;
        find->setFocus(Qt::ShortcutFocusReason);
        find->selectAll();
    });
    // As File > Exit, whose own key Ctrl+X stays.
    key(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
}

}  // namespace orlenta::app
