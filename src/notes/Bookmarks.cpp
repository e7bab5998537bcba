/*
 * Keeps the slot items of the BookMark menu in step with the bookmark slots, opens the add and
 * edit dialogs, and jumps to the section a slot names. The shared state is core_.bookmarks: when a
 * dialog reports a change through its callback, the menu is rebuilt from the slots and they are
 * then written to the settings. Following a slot turns its ID into a search criterion for the data
 * control's record set, and waiting_ holds a search that could not be settled at once.
 */
#include "notes/Bookmarks.h"

#include "core/AppCore.h"
#include "core/PendingStep.h"
#include "core/SettingsTable.h"
#include "engine/book/BookFile.h"
#include "engine/records/RecordSet.h"
#include "notes/BookmarkValues.h"
#include "notes/frmAddBookMark.h"
#include "notes/frmBookMark.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace orlenta::notes {
namespace {

constexpr size_t kFirstSlotItem = BookMarkMenu::FirstSlot;
// With FirstSlot at 3 and LastSlot at 11 this is 9, so slots 0 to 8 sit at menu items 3 to 11.
constexpr size_t kMenuSlots = BookMarkMenu::LastSlot - BookMarkMenu::FirstSlot + 1;

// show() does nothing for a dialog that is already visible, so one hidden behind other windows has
// to be raised instead.
void bringForward(QWidget* dialog) {
    if (dialog->isVisible()) {
        dialog->raise();
    } else {
        dialog->show();
    }
    dialog->activateWindow();
}

}  // namespace

Bookmarks::Bookmarks(core::AppCore& core, engine::DataControl& data,
                     const std::array<QAction*, BookMarkMenu::Count>& items, QWidget& window)
    : core_(core), data_(data), items_(items), window_(window) {}

// The dialogs' callbacks capture this object, so neither dialog may outlive it. Deleting a null
// pointer does nothing, so a dialog that was never opened needs no test.
Bookmarks::~Bookmarks() {
    delete addDialog_.data();
    delete editDialog_.data();
}

void Bookmarks::CreateMenu() {
    // Every slot item is blanked first, so a slot emptied since the last call loses its old
    // caption.
    for (size_t i = kFirstSlotItem; i < kFirstSlotItem + kMenuSlots; ++i) {
        items_[i]->setText(QString());
        items_[i]->setVisible(false);
    }
    const core::BookmarkSlots& marks = core_.bookmarks;
    for (size_t k = 0; k < kMenuSlots; ++k) {
        // An empty slot leaves its item hidden instead of moving later ones up, so an item's
        // position always gives its slot: slot 2 is item 5 even when slot 1 is empty.
        if (!marks.text[k].isEmpty()) {
            items_[k + kFirstSlotItem]->setText(BookmarkCaption(marks.section[k], marks.text[k]));
            items_[k + kFirstSlotItem]->setVisible(true);
        }
    }
}

void Bookmarks::mnuBookMark_Click(int index) {
    if (index == BookMarkMenu::Add) {
        ShowAddDialog();
    } else if (index == BookMarkMenu::Edit) {
        ShowEditDialog();
    } else if (index >= BookMarkMenu::FirstSlot && index <= BookMarkMenu::LastSlot) {
        // Undoes the offset CreateMenu applied: item 5 follows slot 2.
        Follow(index - BookMarkMenu::FirstSlot);
    }
}

void Bookmarks::ShowAddDialog() {
    if (!addDialog_) {
        addDialog_ = new frmAddBookMark(core_, data_, &window_, [this](int slot) { Added(slot); });
    }
    bringForward(addDialog_);
}

void Bookmarks::ShowEditDialog() {
    if (editDialog_) {
        bringForward(editDialog_);
        return;
    }
    editDialog_ = new frmBookMark(core_, &window_, [this] {
        // The menu is rebuilt before the write, so it matches the slots in memory even when
        // storing them fails.
        CreateMenu();
        StoreNow();
    });
    if (!editDialog_->anyInUse()) {
        core_.message(
            QCoreApplication::translate(
                "Bookmarks", " There are no Bookmarks to edit/remove. Please add at least one."),
            platform::MessageIcon::Information, editDialog_);
    }
    // Tested again because the dialog may be gone by the time the message returns, and
    // bringForward uses its argument unchecked.
    if (editDialog_) {
        bringForward(editDialog_);
    }
}

void Bookmarks::Added(int slot) {
    CreateMenu();
    // The edit dialog's OK rewrites every slot from its rows; the new bookmark needs a row.
    if (editDialog_) {
        editDialog_->ShowSlot(slot);
    }
    StoreNow();
}

void Bookmarks::StoreNow() {
    const engine::Result<void> stored = core::SaveBookmarkSlots(core_.settings, core_.bookmarks);
    if (stored) {
        return;
    }
    // A file that could not be read at start is never written over, at exit either.
    if (!core_.settings.readProblem().isEmpty()) {
        core_.message(
            QCoreApplication::translate(
                "Bookmarks",
                "Orlenta could not write your bookmarks to the settings file %1.\r\n\r\nThey "
                "stay in the BookMark menu until you close Orlenta. The settings file could not "
                "be read when Orlenta started, so it is left as it was.")
                .arg(core_.settings.filePath()),
            platform::MessageIcon::Exclamation);
        return;
    }
    QString reason = stored.message();
    // A failure may come without a message; the file's path then stands in as the reason.
    if (reason.isEmpty()) {
        reason = QCoreApplication::translate("Bookmarks", "%1 could not be written.")
                     .arg(core_.settings.filePath());
    }
    core_.message(
        QCoreApplication::translate("Bookmarks",
                                    "Orlenta could not write your bookmarks to the settings "
                                    "file.\r\n\r\n") +
            reason +
            QCoreApplication::translate("Bookmarks",
                                        "\r\n\r\nThey stay in the BookMark menu, and Orlenta "
                                        "tries again when you close it."),
        platform::MessageIcon::Exclamation);
}

void Bookmarks::Follow(int slot) {
    const std::optional<QString> criterion =
        FollowCriterion(core_.bookmarks.id[static_cast<size_t>(slot)]);
    // An ID that is not a plain number gives no criterion, and the choice is dropped without a
    // message.
    if (!criterion) {
        return;
    }
    // A section outside the current selection is a failed find, which the reposition
    // handling reports like any other.
    FindSection(*criterion);
}

void Bookmarks::FindSection(const QString& criterion) {
    waiting_.reset();  // the reader has asked again
    // Lives until the method returns, so the find below runs within its scope.
    const core::JumpScope jump(core_.history, data_.recordset());
    if (!core::FindFirstAtHand(data_.recordset(), criterion, core_.displaySettings)) {
        // The section the slot named when chosen, whatever the slots hold by then.
        waiting_ = std::make_unique<core::PendingStep>(
            data_.file()->table(), &window_, core_.platform.pointer, core::LookingThroughTheRest(),
            [this, criterion] { FindSection(criterion); }, [this] { waiting_.reset(); },
            core::StillWhereAsked(data_));
    }
}

}  // namespace orlenta::notes
