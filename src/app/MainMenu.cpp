// The menu bar of the main window and where each item leads.
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "core/AppCore.h"
#include "notes/Bookmarks.h"
#include "notes/NotePane.h"
#include "options/DisplayOptions.h"
#include "output/OutputCommands.h"
#include "reader/PageNavigation.h"
#include "search/QueryCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace orlenta::app {
namespace {

// A caption of "-" makes a separator, and a shortcut given with it is ignored.
QAction* addItem(QMenu* menu, const QString& caption, const QString& shortcut = QString()) {
    if (caption == QStringLiteral("-")) {
        return menu->addSeparator();
    }
    QAction* action = menu->addAction(caption);
    if (!shortcut.isEmpty()) {
        // Key names as written here, whatever language Qt's own texts are in.
        action->setShortcut(QKeySequence(shortcut, QKeySequence::PortableText));
    }
    return action;
}

}  // namespace

// Creates the actions and stores them under fixed indexes, but gives them nothing to do:
// ConnectMenus does that through the same indexes and so must run afterwards. The widgets inside
// central must exist before this runs, because the event filter is installed at the end on those
// found at that moment.
void frmMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    const std::array<const char*, 6> titles = {QT_TR_NOOP("&File"),     QT_TR_NOOP("&Edit"),
                                               QT_TR_NOOP("&View"),     QT_TR_NOOP("&Tools"),
                                               QT_TR_NOOP("&BookMark"), QT_TR_NOOP("&Help")};
    // The titles are only marked for translation in the array; tr() looks each one up here, when
    // the menu is made.
    for (size_t i = 0; i < titles.size(); ++i) {
        mnuMain[i] = bar->addMenu(tr(titles[i]));
        mnuMain[i]->setObjectName(QStringLiteral("mnuMain%1").arg(i));
    }

    mnuFile[FileMenu::Print] = addItem(mnuMain[0], tr("&Print"), QStringLiteral("Ctrl+P"));
    mnuFile[FileMenu::PrintSeparator] = addItem(mnuMain[0], QStringLiteral("-"));
    mnuFile[FileMenu::Export] =
        addItem(mnuMain[0], tr("&Export to Text File"), QStringLiteral("Ctrl+T"));
    mnuFile[FileMenu::ExportAllNotes] = addItem(mnuMain[0], tr("Export All &Notes..."));
    mnuFile[FileMenu::ExitSeparator] = addItem(mnuMain[0], QStringLiteral("-"));
    mnuFile[FileMenu::Exit] = addItem(mnuMain[0], tr("E&xit"), QStringLiteral("Ctrl+X"));

    mnuEdit[0] = addItem(mnuMain[1], tr("&Copy"), QStringLiteral("Ctrl+C"));

    mnuView[ViewMenu::TempWindow] =
        addItem(mnuMain[2], tr("&This text in new window..."), QStringLiteral("Ctrl+N"));
    mnuView[ViewMenu::HeadersIndex] =
        addItem(mnuMain[2], tr("&Headers Index..."), QStringLiteral("Ctrl+H"));
    mnuView[ViewMenu::NoteWindow] = addItem(mnuMain[2], tr("&Note Window"));
    mnuView[ViewMenu::NoteWindow]->setCheckable(true);
    mnuView[ViewMenu::Separator] = addItem(mnuMain[2], QStringLiteral("-"));
    QMenu* sections = mnuMain[2]->addMenu(tr("&Sections per page"));
    // A submenu is kept by the action that opens it, so its slot in mnuView holds a QAction like
    // the others.
    mnuView[ViewMenu::SectionsPerPage] = sections->menuAction();
    for (int n = 1; n <= 10; ++n) {
        // The keys run from Shift+F1 for 1 to Shift+F9 for 9, and then 10 takes Shift+F11, passing
        // over Shift+F10. The index into mnuPara is the number of sections itself, so this loop
        // leaves slot 0 alone.
        const QString key =
            n < 10 ? QStringLiteral("Shift+F%1").arg(n) : QStringLiteral("Shift+F11");
        mnuPara[static_cast<size_t>(n)] = addItem(sections, QString::number(n), key);
        mnuPara[static_cast<size_t>(n)]->setCheckable(true);
    }
    QMenu* sizes = mnuMain[2]->addMenu(tr("&Font Size"));
    mnuView[ViewMenu::FontSize] = sizes->menuAction();
    const std::array<const char*, 5> sizeNames = {QT_TR_NOOP("&Small"), QT_TR_NOOP("&Medium"),
                                                  QT_TR_NOOP("&Large"), QT_TR_NOOP("&Extra Large"),
                                                  QT_TR_NOOP("&Really too large")};
    for (size_t i = 0; i < sizeNames.size(); ++i) {
        mnuFont[i] = addItem(sizes, tr(sizeNames[i]));
        mnuFont[i]->setCheckable(true);
    }
    mnuView[ViewMenu::HistorySeparator] = addItem(mnuMain[2], QStringLiteral("-"));
    mnuView[ViewMenu::Back] = addItem(mnuMain[2], tr("&Back"), QStringLiteral("Alt+Left"));
    mnuView[ViewMenu::Forward] = addItem(mnuMain[2], tr("&Forward"), QStringLiteral("Alt+Right"));

    mnuTools[ToolsMenu::Options] = addItem(mnuMain[3], tr("&Options..."), QStringLiteral("Ctrl+O"));
    mnuTools[ToolsMenu::OptionsSeparator] = addItem(mnuMain[3], QStringLiteral("-"));
    mnuTools[ToolsMenu::FindYourNote] =
        addItem(mnuMain[3], tr("&Find Your Note..."), QStringLiteral("Ctrl+Y"));
    mnuTools[ToolsMenu::YourNotes] =
        addItem(mnuMain[3], tr("All Your &Notes..."), QStringLiteral("Ctrl+Shift+N"));
    mnuTools[ToolsMenu::GotoPage] = addItem(mnuMain[3], tr("&Goto Page..."), QStringLiteral("F5"));
    mnuTools[ToolsMenu::WizardSeparator] = addItem(mnuMain[3], QStringLiteral("-"));
    mnuTools[ToolsMenu::FeastWizard] = addItem(mnuMain[3], tr("&Feast Preparation Wizard..."));

    mnuBookMark[notes::BookMarkMenu::Add] =
        addItem(mnuMain[4], tr("&Add Bookmark"), QStringLiteral("Ctrl+A"));
    mnuBookMark[notes::BookMarkMenu::Edit] = addItem(mnuMain[4], tr("&Edit/Remove BookMarks"));
    mnuBookMark[notes::BookMarkMenu::Separator] = addItem(mnuMain[4], QStringLiteral("-"));
    // The bookmark slots are made once, hidden and without text, so that each has a fixed index
    // that ConnectMenus can wire whether or not it is in use.
    for (size_t i = notes::BookMarkMenu::FirstSlot; i <= notes::BookMarkMenu::LastSlot; ++i) {
        mnuBookMark[i] = mnuMain[4]->addAction(QString());
        mnuBookMark[i]->setVisible(false);
    }

    mnuHelp[0] = addItem(mnuMain[5], tr("Other Sarenic Software you can get!"));
    mnuHelp[1] = addItem(mnuMain[5], QStringLiteral("-"));
    mnuHelp[2] = addItem(mnuMain[5], tr("&About..."));

    // The shortcut of an item that does something wins over the text boxes' own keys
    // (Ctrl+X, Ctrl+C, Ctrl+A), as the menus promise.
    for (QObject* child : central->findChildren<QWidget*>()) {
        // The search goes through all levels below central, but a widget added later gets no
        // filter: the menu keys and shared letters would not be handled while it has the focus.
        child->installEventFilter(this);
    }
}

// Does two things that belong together: it runs the handler when the item is triggered, dropping
// the checked state the signal carries, and it enters the item in wiredItems_. eventFilter gives
// precedence only to shortcuts of items in that set, so an action connected by other means would
// lose its key to a text box that uses it.
void frmMain::Wire(QAction* item, std::function<void()> handler) {
    connect(item, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    wiredItems_.insert(item);
}

// The handlers reach output_, notePane_ and the other members through this window at the time of
// the click, not now. The actions themselves must already exist. Separators and the actions that
// open submenus are left unwired.
void frmMain::ConnectMenus() {
    Wire(mnuFile[FileMenu::Print], [this] { output_->Print(); });
    Wire(mnuFile[FileMenu::Export], [this] { output_->ExportText(); });
    Wire(mnuFile[FileMenu::ExportAllNotes], [this] { output_->ExportAllNotes(); });
    Wire(mnuFile[FileMenu::Exit], [this] { close(); });
    Wire(mnuEdit[0], [this] { output_->Copy(); });
    Wire(mnuView[ViewMenu::TempWindow], [this] { output_->ShowTempWindow(); });
    Wire(mnuView[ViewMenu::HeadersIndex], [this] { queryCommands_->ShowHeaders(); });
    // The item's own check toggles with it; the pane sets it again from ViewNote.
    Wire(mnuView[ViewMenu::NoteWindow], [this] { notePane_->ToggleNoteWindow(); });
    for (int n = 1; n <= 10; ++n) {
        Wire(mnuPara[static_cast<size_t>(n)], [this, n] { displayOptions_->mnuPara_Click(n); });
    }
    // Font sizes count from 0, unlike the sections above, which count from 1; each handler is
    // given its own copy of the index.
    for (int i = 0; i < static_cast<int>(mnuFont.size()); ++i) {
        Wire(mnuFont[static_cast<size_t>(i)], [this, i] { displayOptions_->mnuFont_Click(i); });
    }
    Wire(mnuView[ViewMenu::Back], [this] { core_.history.goBack(datMain_.recordset()); });
    Wire(mnuView[ViewMenu::Forward], [this] { core_.history.goForward(datMain_.recordset()); });
    Wire(mnuTools[ToolsMenu::Options], [this] { displayOptions_->ShowOptions(); });
    Wire(mnuTools[ToolsMenu::FindYourNote], [this] { notePane_->ShowNoteSearch(); });
    Wire(mnuTools[ToolsMenu::YourNotes], [this] { notePane_->ShowYourNotes(); });
    Wire(mnuTools[ToolsMenu::GotoPage], [this] { navigation_->ShowGotoDialog(); });
    Wire(mnuTools[ToolsMenu::FeastWizard], [this] { ShowFeastWizard(); });
    for (int index = 0; index < static_cast<int>(mnuBookMark.size()); ++index) {
        // One handler serves Add, Edit and the slots, told apart by index, so the separator
        // between them has to be stepped over.
        if (index != notes::BookMarkMenu::Separator) {
            Wire(mnuBookMark[static_cast<size_t>(index)],
                 [this, index] { bookmarks_->mnuBookMark_Click(index); });
        }
    }
    Wire(mnuHelp[0], [this] { ShowOtherTitles(core_); });
    Wire(mnuHelp[2], [this] { ShowAbout(core_, AboutPlacesOfThisRun(), this); });
}

// Finds buttons whose Alt letter is also that of a menu title, such as a button "&Find" beside the
// menu "&File", both Alt+F. It takes the shortcut from the button and notes the letter for
// HandleFrameLetter, which gives it back while the focus is in the button's own frame. It needs
// the menus built and the buttons captioned first. Setting a button's text later makes Qt derive
// the shortcut again and brings the clash back.
void frmMain::ShareClashingLetters() {
    QSet<QKeySequence> menuLetters;
    for (const QMenu* menu : mnuMain) {
        menuLetters.insert(QKeySequence::mnemonic(menu->title()));
    }
    for (QAbstractButton* button : central->findChildren<QAbstractButton*>()) {
        const QKeySequence letter = QKeySequence::mnemonic(button->text());
        if (letter.isEmpty() || !menuLetters.contains(letter) || !button->parentWidget()) {
            continue;
        }
        // Two holders of one letter would leave it doing nothing at all.
        button->setShortcut(QKeySequence());
        // The direct parent counts as the button's frame, which is why a button without a parent
        // was passed over.
        frameLetters_.push_back({letter, button->parentWidget(), button});
    }
}

// Serves a shared letter in two steps. Qt first sends ShortcutOverride to the focused widget;
// accepting it stops the menu from opening and makes Qt deliver the key as a KeyPress, which then
// clicks the button. Both steps go through the same test, so the letter is claimed only where it
// can be used. Returns true when the event has been dealt with.
bool frmMain::HandleFrameLetter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const FrameLetter& letter : frameLetters_) {
        // The focus must be on a widget inside the frame; the frame itself does not count as its
        // own ancestor. A disabled or hidden button leaves the letter to the menu.
        if (letter.keys != pressed || !widget || !letter.frame->isAncestorOf(widget) ||
            !letter.button->isEnabled() || !letter.button->isVisible()) {
            continue;
        }
        if (type == QEvent::ShortcutOverride) {
            event->accept();  // the key comes here as a key press instead of opening the menu
        } else {
            letter.button->animateClick();
        }
        return true;
    }
    return false;
}

// Shared letters come first, so that inside a frame its button wins over the menu. Only then are
// the shortcuts of wired items looked at.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (HandleFrameLetter(watched, event)) {
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (QAction* action : wiredItems_) {
            if (action->isEnabled() && action->shortcut() == pressed) {
                // A line edit would accept this event for Ctrl+X and keep the key for cutting.
                // Leaving it ignored and returning true keeps it from the text box, so Qt goes on
                // to trigger the menu's shortcut. A disabled item does not get here, and its key
                // stays with the text box.
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace orlenta::app
