#include "app/frmMain.h"

#include "app/BookOpenAhead.h"
#include "app/DatabaseLocation.h"
#include "app/ScrollingCentral.h"
#include "app/Settings.h"
#include "app/frmAbout.h"
#include "core/AppCore.h"
#include "core/FlagScope.h"
#include "core/RestOfBookWait.h"
#include "core/SettingsTable.h"
#include "notes/Bookmarks.h"
#include "notes/NoteBinding.h"
#include "notes/NotePane.h"
#include "options/DisplayOptions.h"
#include "output/OutputCommands.h"
#include "output/StagedPagePrinter.h"
#include "platform/TextBox.h"
#include "platform/TextBoxEditor.h"
#include "platform/TwipGeometry.h"
#include "platform/WaitCursor.h"
#include "reader/GoToFrame.h"
#include "reader/MoveFrame.h"
#include "reader/NoteMarks.h"
#include "reader/PageComposer.h"
#include "reader/PageNavigation.h"
#include "reader/PageSearch.h"
#include "reader/ReadingFrame.h"
#include "search/FindFrame.h"
#include "search/FindMarks.h"
#include "search/QueryCommands.h"
#include "search/QueryFrame.h"
#include "search/TextFind.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QWindow>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace orlenta::app {

frmMain::frmMain(core::AppCore& core) : core_(core) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Sarenic Quillery Product"));
    const platform::Twips& twips = core_.twips;

    central = MakeScrollingCentral(*this);
    famHidden = new reader::ReadingFrame(twips, central);
    famTextToLookFor = new search::FindFrame(twips, central);
    famMove = new reader::MoveFrame(core_, datMain_, central);
    famQuery = new search::QueryFrame(twips, central);
    famGoTo = new reader::GoToFrame(twips, central);
    cmdLocate = new QPushButton(tr("LOCATE"), central);
    cmdLocate->setObjectName(QStringLiteral("cmdLocate"));
    setTwipRect(cmdLocate, twips, {5460, 1680, 1380, 330});
    cmdLocate->setVisible(false);
    HoldFrames(*central, {famTextToLookFor, famMove, famQuery, famGoTo}, twips,
               [this] { MainFormResize(); });

    BuildMenus();
    setMinimumSize(twips.toPixelsX(1000), twips.toPixelsY(1000));

    composer_ = std::make_unique<reader::PageComposer>(core_, datMain_, *famHidden->txtMain,
                                                       *famTextToLookFor->txtFind, *this);
    noteBinding_ = std::make_unique<notes::NoteBinding>(core_, datMain_, *famHidden->txtNote);
    MarkSectionsWithNotes();
    datMain_.onBeforeLeave = [this] { onBeforeLeave(); };
    datMain_.onReposition = [this] { onReposition(); };

    navigation_ = std::make_unique<reader::PageNavigation>(core_, datMain_, *famMove,
                                                           *famGoTo->cmbGoto, *cmdLocate, *this);
    textFind_ =
        std::make_unique<search::TextFind>(core_, datMain_, *famTextToLookFor, *famHidden->txtMain);
    queryCommands_ = std::make_unique<search::QueryCommands>(core_, datMain_, *famQuery,
                                                             *famTextToLookFor->txtFind, *this,
                                                             [this] { WriteTextToScreen(); });
    findMarks_ = std::make_unique<search::FindMarks>(core_, datMain_, *famHidden->txtMain,
                                                     *famTextToLookFor);
    notePane_ = std::make_unique<notes::NotePane>(
        core_, datMain_, *noteBinding_,
        notes::NotePaneControls{*famHidden, *famHidden->txtMainEditor, *famHidden->cmdBar,
                                *famHidden->txtNoteEditor, *famHidden->txtNote},
        *mnuView[ViewMenu::NoteWindow], *this, [this] { MainFormResize(); });
    bookmarks_ = std::make_unique<notes::Bookmarks>(core_, datMain_, mnuBookMark, *this);
    displayOptions_ =
        std::make_unique<options::DisplayOptions>(core_, *this, mnuPara, mnuFont, *this);
    // The headers button sits in the division frame but opens the search's index.
    connect(famGoTo->cmdGoTo, &QPushButton::clicked, this,
            [this] { queryCommands_->ShowHeaders(); });
    pagePrinter_ =
        std::make_unique<output::StagedPagePrinter>(core_.platform.dialogs, twips, datMain_);
    output_ = std::make_unique<output::OutputCommands>(
        core_, datMain_, *this, *famHidden->txtMain, *famHidden->txtNote, *pagePrinter_,
        [this](const engine::Section& section) { return noteBinding_->NewerNote(section); });
    ConnectMenus();
    BuildKeys();
    ShareClashingLetters();
    core_.history.changed = [this] { EnableHistoryItems(); };
    EnableHistoryItems();
}

frmMain::~frmMain() {
    core_.history.changed = nullptr;
    datMain_.onBeforeLeave = nullptr;
    datMain_.onReposition = nullptr;
    core_.messages.forget(this);
}

void frmMain::MarkSectionsWithNotes() {
    auto* page = qobject_cast<platform::TextBoxEditor*>(famHidden->txtMainEditor);
    noteMarks_ = new reader::NoteMarks(
        *page, *famHidden->txtMain, datMain_, [this](const engine::Section& section) {
            const QString note =
                noteBinding_->NewerNote(section).value_or(section.note.value_or(QString()));
            return note.size() > 1;
        });
    composer_->composed = [this] { noteMarks_->setPage(composer_->pageSections()); };
    // The mark comes as the note is typed and goes as it is emptied.
    connect(famHidden->txtNoteEditor, &QPlainTextEdit::textChanged, noteMarks_,
            [this] { noteMarks_->refresh(); });
}

void frmMain::onBeforeLeave() {
    noteBinding_->Leave();
}

void frmMain::onReposition() {
    noteBinding_->Arrive();
    composer_->Reposition();
    EnableHistoryItems();
}

void frmMain::EnableHistoryItems() {
    const engine::RecordSet& records = datMain_.recordset();
    mnuView[ViewMenu::Back]->setEnabled(core_.history.canGoBack(records));
    mnuView[ViewMenu::Forward]->setEnabled(core_.history.canGoForward(records));
}

bool frmMain::Load() {
    if (!LoadDataBase()) {
        return false;
    }
    navigation_->FillDivisionList();

    core_.displaySettings.NoteHeight = core::kNoteHeightAtStart;
    mnuView[ViewMenu::NoteWindow]->setChecked(core_.displaySettings.ViewNote);
    CreateMenu();
    famMove->hsbMain->setRange(reader::kFirstBookPage, reader::kLastBookPage);
    for (int n = 1; n <= 10; ++n) {
        mnuPara[static_cast<size_t>(n)]->setChecked(n == core_.displaySettings.ParagraphsPerPage);
    }

    FitFrameToScreen();
    ApplyDisplaySettings();
    loaded_ = true;
    return true;
}

bool frmMain::LoadDataBase() {
    const std::optional<QString> found = LocateDatabase(core_.roots);
    if (found) {
        // Only the name is stored here; the file is opened in OpenBook, and the name may be
        // changed in between for an old-format book.
        datMain_.setDatabaseName(*found);
        return true;
    }
    core_.message(DatabaseNotFoundMessage(), platform::MessageIcon::Critical);
    return false;
}

bool frmMain::OpenBook(BookOpenAhead* ahead) {
    // The first page is shown from the first rows while the rest of the book is read;
    // whatever needs the whole book waits for it under the hourglass.
    platform::Pointer& pointer = core_.platform.pointer;
    // How the book is read stays as set (a test holds the rest back so); whom it tells is ours.
    engine::BookOpening opening{datMain_.opening().load, {}};
    // The loader's waits may nest (one begun inside another), each ended by its own call.
    auto waits = std::make_shared<std::vector<std::unique_ptr<platform::WaitCursor>>>();
    opening.watch.onWait = [&pointer, waits](bool waiting) {
        if (waiting) {
            waits->push_back(std::make_unique<platform::WaitCursor>(pointer));
        } else if (!waits->empty()) {
            waits->pop_back();
        }
    };
    opening.watch.waitFor = &core::WaitForRestOfBook;
    opening.watch.onFailure = [this](const QString& failure) {
        // Told once the operation that found it is over, not from inside it.
        QMetaObject::invokeMethod(
            this, [this, failure] { core_.message(failure, platform::MessageIcon::Critical); },
            Qt::QueuedConnection);
    };
    // The page it opens on is read first, at its place in the book.
    opening.load.startAt = core_.LastSection;
    std::optional<engine::Error> failedAhead;
    const bool openedAhead = ahead && !datMain_.file() && ahead->path() == datMain_.databaseName();
    if (openedAhead) {
        auto outcome = ahead->take();
        if (auto* file = std::get_if<std::unique_ptr<engine::BookFile>>(&outcome)) {
            (*file)->setLoadWatch(opening.watch);
            datMain_.useFile(std::move(*file));
        } else {
            // Opening again would only wait as long again for a locked file.
            failedAhead = engine::Error{std::get<engine::OpenError>(outcome).message};
        }
    }
    if (!openedAhead) {
        opening.load.knownPlace = KnownPlaceOfLastSection();  // the opening ahead had its own
    }
    datMain_.setOpening(std::move(opening));
    datMain_.setRecordSource(engine::kWholeTable);
    // Where the reader left off is the first page composed: the book's first page is not
    // shown on the way there.
    std::optional<core::FlagScope> resuming;
    if (core_.LastSection && !failedAhead) {
        resuming.emplace(core_.WritingPage);
    }
    const engine::Result<void> opened =
        failedAhead ? engine::Result<void>(*failedAhead) : datMain_.refresh();
    if (resuming) {
        if (opened && !datMain_.recordset().isEmpty()) {
            StandOnLastSection();
        }
        resuming->release();
        if (opened && !datMain_.recordset().isEmpty()) {
            // The move there came while the page was held, when the pane keeps the section it
            // showed: it must now show, and write to, the section the page opens on.
            noteBinding_->Arrive();
            WriteTextToScreen();
        }
    }
    QString refusal;
    if (!opened) {
        refusal = tr("Orlenta cannot open the book file %1\r\n\r\n%2")
                      .arg(datMain_.databaseName(), opened.message());
    } else if (datMain_.recordset().isEmpty()) {
        refusal = tr("The book file %1 holds no sections, so there is nothing to read.")
                      .arg(datMain_.databaseName());
    }
    if (!refusal.isEmpty()) {
        loaded_ = false;  // closing now must not save settings over the reader's own
        core_.message(refusal, platform::MessageIcon::Critical);
        return false;
    }
    // Say so before the reader starts a note that could not be kept in the book.
    if (datMain_.file()->isReadOnly()) {
        core_.message(datMain_.file()->readOnlyReason(), platform::MessageIcon::Exclamation);
    }
    // What reading the rest of the book met is told as soon as it is read, not at whatever
    // later move first needs the whole book. The worker that finishes it calls from its
    // own thread; the window is still there then, as closing it waits for the worker.
    const engine::BookFile* file = datMain_.file();
    file->table().whenLoaded([this, file] {
        QMetaObject::invokeMethod(
            this, [this, file] { TellWhatTheBookHolds(file); }, Qt::QueuedConnection);
    });
    return true;
}

void frmMain::TellWhatTheBookHolds(const engine::BookFile* loaded) {
    const engine::BookFile* file = datMain_.file();
    if (file != loaded || !file->table().isLoaded()) {
        return;  // another book was opened meanwhile, which tells of its own
    }
    // Takes the rest over without waiting; a failure it met reaches the reader through the
    // watch, once, whether this or an earlier move took it over.
    file->table().complete();
    if (const QString notice =
            engine::pagesNotWholeNotice(file->path(), file->table().pagesNotWhole());
        !notice.isEmpty()) {
        // After the failure, which the watch has queued.
        QMetaObject::invokeMethod(
            this, [this, notice] { core_.message(notice, platform::MessageIcon::Exclamation); },
            Qt::QueuedConnection);
    }
}

void frmMain::FitFrameToScreen() {
    // Without a screen the window keeps the size it has.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    // The frame is known once the window is on the screen; until then it counts as none.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // Recorded before the resize and move, because the move can bring moveEvent back in, which
    // must then find this frame already allowed for.
    fittedFrame_ = frame;
    // The frame is taken off because resize sets the inside of the window. On a 1920 by 1080
    // screen with a frame of 30 pixels on top and 1 on the other sides, this gives 1879 by 995.
    resize(static_cast<int>(0.98 * area.width()) - frame.left() - frame.right(),
           static_cast<int>(0.95 * area.height()) - frame.top() - frame.bottom());
    move(area.topLeft());  // places the frame's corner
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Load fitted the window before it was on the screen; this repeats the fit at the first show
    // only, so a later show keeps the reader's size.
    if (loaded_ && !fittedOnScreen_) {
        FitFrameToScreen();
        fittedOnScreen_ = true;
    }
}

// A window manager frames the window after it is shown and moves it into the frame; the
// first frame it gives is allowed for once, later moves are the reader's.
void frmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // Stops once a fit has allowed for a real frame.
    if (!fittedOnScreen_ || !fittedFrame_.isNull() || !windowHandle()) {
        return;
    }
    if (!windowHandle()->frameMargins().isNull()) {
        FitFrameToScreen();
    }
}

void frmMain::ApplyDisplaySettings() {
    for (QPlainTextEdit* pane : {famHidden->txtMainEditor, famHidden->txtNoteEditor}) {
        core::ApplyDisplayLook(pane, core_.displaySettings);
    }
}

// Also reached through core_.redisplayPage, so code that knows only the core can have the page
// redrawn in a new look.
void frmMain::RedisplayPage() {
    ApplyDisplaySettings();
    WriteTextToScreen();
}

void frmMain::WriteTextToScreen() {
    composer_->WriteTextToScreen();
}

void frmMain::AssignCaption(const QVariant& FromPage, const QString& ToPage) {
    composer_->AssignCaption(FromPage, ToPage);
}

bool frmMain::SearchCurrentTxtBox(const QString& locate) {
    return textFind_->SearchCurrentTxtBox(locate);
}

void frmMain::CreateMenu() {
    bookmarks_->CreateMenu();
}

AboutPlaces frmMain::AboutPlacesOfThisRun() const {
    const QString settingsFile = core_.settings.filePath().isEmpty()
                                     ? platform::IniSettingsStore::defaultPath()
                                     : core_.settings.filePath();
    return {QFileInfo(datMain_.databaseName()).absoluteFilePath(),
            QFileInfo(settingsFile).absolutePath(), noteBinding_->recoveryFolder(),
            noteBinding_->dailyBackup().folder()};
}

void frmMain::KeepNoteWithoutScreen() {
    if (loaded_ && !settingsSaved_) {
        core_.messages.screenGone();
        noteBinding_->FlushBeforeExit();
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (loaded_ && !settingsSaved_) {
        // A note still being typed belongs to the book before the settings are written.
        noteBinding_->FlushBeforeExit();
        KeepLastSection();
        SaveSettings(core_);
        settingsSaved_ = true;
        KeepResumePlace();
    }
    event->accept();
    // The other windows close with the main window, without any handling of their own.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) {
            window->hide();
        }
    }
    QCoreApplication::quit();
}

}  // namespace orlenta::app
