#pragma once

#include "core/PageDisplay.h"
#include "engine/book/BookFileState.h"
#include "engine/records/RecordSet.h"
#include "notes/BookMarkMenu.h"
#include "platform/Clock.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QSet>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QAction;
class QMenu;
class QPushButton;

namespace orlenta::app {

// The items of the File, View and Tools menus, by their index in mnuFile, mnuView and
// mnuTools. Export All Notes came later than the others and took the next free index.
struct FileMenu {
    enum Item { Print, PrintSeparator, Export, ExitSeparator, Exit, ExportAllNotes, Count };
};
struct ViewMenu {
    enum Item {
        TempWindow,
        HeadersIndex,
        NoteWindow,
        Separator,
        SectionsPerPage,
        FontSize,
        HistorySeparator,
        Back,
        Forward,
        Count
    };
};
// Index 0 is not used. All Your Notes came later and took the next free index.
struct ToolsMenu {
    enum Item {
        Options = 1,
        OptionsSeparator,
        FindYourNote,
        GotoPage,
        WizardSeparator,
        FeastWizard,
        YourNotes,
        Count
    };
};

}  // namespace orlenta::app

namespace orlenta::reader {
class ReadingFrame;
class MoveFrame;
class GoToFrame;
class PageComposer;
class PageNavigation;
class NoteMarks;
}  // namespace orlenta::reader
namespace orlenta::search {
class FindFrame;
class QueryFrame;
class TextFind;
class QueryCommands;
class FindMarks;
}  // namespace orlenta::search
namespace orlenta::notes {
class Bookmarks;
class NoteBinding;
class NotePane;
}  // namespace orlenta::notes

namespace orlenta::options {
class DisplayOptions;
}
namespace orlenta::output {
class StagedPagePrinter;
class OutputCommands;
}  // namespace orlenta::output

namespace orlenta::wizard {
class frmFeast;
}

namespace orlenta::core {
class AppCore;
}

namespace orlenta::app {

class BookOpenAhead;
struct AboutPlaces;

// The main window: the reading area, the four frames of the bottom row and the menus.
// It owns the main record set and builds the subsystems, handing each the record set, the
// frames and controls it works with, and wiring them to each other.
class frmMain : public QMainWindow, public core::PageDisplay {
    Q_OBJECT
  public:
    explicit frmMain(core::AppCore& core);
    ~frmMain() override;

    // The main window's load. False when the book was found nowhere: the message has been
    // shown and the program must end without saving anything.
    bool Load();
    // Opens the record source on the located file and shows the first page. False when
    // the file is there but cannot be opened: the reason has been shown. A book opened
    // ahead from the same file is taken instead of opening it again.
    bool OpenBook(BookOpenAhead* ahead = nullptr);

    bool LoadDataBase();
    void MainFormResize();
    void WriteTextToScreen();
    void AssignCaption(const QVariant& FromPage, const QString& ToPage);
    void RedisplayPage() override;
    void CreateMenu();
    bool SearchCurrentTxtBox(const QString& locate);

    core::AppCore& core() { return core_; }
    engine::DataControl& data() { return datMain_; }
    reader::PageComposer& composer() { return *composer_; }
    reader::NoteMarks& noteMarks() { return *noteMarks_; }
    search::QueryCommands& queryCommands() { return *queryCommands_; }
    notes::NoteBinding& noteBinding() { return *noteBinding_; }
    // The one page printer, shared by the File menu and the feast wizard.
    output::StagedPagePrinter& pagePrinter() { return *pagePrinter_; }
    output::OutputCommands& output() { return *output_; }

    // Whether closing the window saved the settings (a window closed before it
    // finished loading saves nothing).
    bool settingsSaved() const { return settingsSaved_; }
    // The program is ending without a display: the note being typed is kept without a word.
    // The settings are not written, since that would wait on the window system.
    void KeepNoteWithoutScreen();

    QWidget* central;
    reader::ReadingFrame* famHidden;
    search::FindFrame* famTextToLookFor;
    reader::MoveFrame* famMove;
    search::QueryFrame* famQuery;
    reader::GoToFrame* famGoTo;
    QPushButton* cmdLocate;

    std::array<QMenu*, 6> mnuMain{};
    std::array<QAction*, FileMenu::Count> mnuFile{};
    std::array<QAction*, 1> mnuEdit{};
    std::array<QAction*, ViewMenu::Count> mnuView{};
    std::array<QAction*, 11> mnuPara{};  // 1..10
    std::array<QAction*, 5> mnuFont{};
    std::array<QAction*, ToolsMenu::Count> mnuTools{};
    std::array<QAction*, notes::BookMarkMenu::Count> mnuBookMark{};
    std::array<QAction*, 3> mnuHelp{};

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void ConnectMenus();
    void BuildKeys();
    // A button whose underlined letter is also a menu's gives the letter to the menu; the
    // button takes it only while the focus is in its own frame.
    void ShareClashingLetters();
    bool HandleFrameLetter(QObject* watched, QEvent* event);
    // Connects a menu item to what it does; only such items take keys from the text boxes.
    void Wire(QAction* item, std::function<void()> handler);
    void ApplyDisplaySettings();
    // The book and the folders this run reads and writes, for the About box.
    AboutPlaces AboutPlacesOfThisRun() const;
    // Opens the feast wizard, or brings the open one to the front as it stands.
    void ShowFeastWizard();
    // Sizes the window, frame included, to 98% by 95% of the screen, from its top-left corner.
    void FitFrameToScreen();
    void onReposition();
    // Back and Forward are enabled only where an entry the record set holds lies that way.
    void EnableHistoryItems();
    void onBeforeLeave();
    // The page's margin shows which of its sections carry a note.
    void MarkSectionsWithNotes();
    // Tells the reader, once the whole book is read, what its reading met: damage part-way,
    // pages that are not whole numbers.
    // At start, the page that begins with the section stored at the last exit, when the
    // book still holds it; composes nothing.
    void StandOnLastSection();
    // At exit, the section that begins the page, for the next start.
    void KeepLastSection();
    // Where that section stands in the book file, kept for the next start when the whole
    // book was read; the next start then need not count the rows before it.
    void KeepResumePlace();
    std::optional<engine::KnownPlace> KnownPlaceOfLastSection() const;
    void TellWhatTheBookHolds(const engine::BookFile* loaded);

    core::AppCore& core_;
    engine::DataControl datMain_;
    std::unique_ptr<reader::PageComposer> composer_;
    std::unique_ptr<notes::NoteBinding> noteBinding_;
    reader::NoteMarks* noteMarks_ = nullptr;  // a child of the page editor
    std::unique_ptr<reader::PageNavigation> navigation_;
    std::unique_ptr<search::TextFind> textFind_;
    std::unique_ptr<search::QueryCommands> queryCommands_;
    std::unique_ptr<search::FindMarks> findMarks_;
    std::unique_ptr<notes::NotePane> notePane_;
    std::unique_ptr<output::StagedPagePrinter> pagePrinter_;
    std::unique_ptr<output::OutputCommands> output_;
    std::unique_ptr<notes::Bookmarks> bookmarks_;
    std::unique_ptr<options::DisplayOptions> displayOptions_;
    platform::SystemClock clock_;
    QPointer<wizard::frmFeast> feastWizard_;
    // The wizard's last chosen passages, kept after it closes.
    QStringList FeastWritings_;
    QSet<QAction*> wiredItems_;
    struct FrameLetter {
        QKeySequence keys;
        QWidget* frame;
        QAbstractButton* button;
    };
    std::vector<FrameLetter> frameLetters_;
    bool loaded_ = false;
    bool settingsSaved_ = false;
    bool fittedOnScreen_ = false;
    // The frame the last fit allowed for; a window manager tells it only after the first show.
    QMargins fittedFrame_;
};

}  // namespace orlenta::app
