#pragma once

#include "notes/BookMarkMenu.h"

#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QWidget;

namespace orlenta::core {
class AppCore;
class PendingStep;
}  // namespace orlenta::core
namespace orlenta::engine {
class DataControl;
}

namespace orlenta::notes {

class frmAddBookMark;
class frmBookMark;

// The BookMark menu: its two dialogs, the nine bookmark items and following them. A
// bookmark confirmed in either dialog is written to the settings store at once, so that
// it outlives a program that never reaches its exit. While the rest of the book is loading,
// a bookmark whose page the rows at hand cannot show waits for the rest without holding the
// window, under the hourglass and a Cancel; Cancel, another bookmark, or a move of the
// reader's own meanwhile drops it.
class Bookmarks {
  public:
    // items are the BookMark menu's entries; window is the main window, which the dialogs
    // stand beside.
    Bookmarks(core::AppCore& core, engine::DataControl& data,
              const std::array<QAction*, BookMarkMenu::Count>& items, QWidget& window);
    ~Bookmarks();

    // Rebuilds the slot items from slots 0 to 8.
    void CreateMenu();
    // Add and Edit open their dialogs; a slot item follows its bookmark.
    void mnuBookMark_Click(int index);

  private:
    void ShowAddDialog();
    void ShowEditDialog();
    void Follow(int slot);
    void FindSection(const QString& criterion);
    void Added(int slot);
    void StoreNow();

    core::AppCore& core_;
    engine::DataControl& data_;
    std::array<QAction*, BookMarkMenu::Count> items_;
    QWidget& window_;
    QPointer<frmAddBookMark> addDialog_;
    QPointer<frmBookMark> editDialog_;
    std::unique_ptr<core::PendingStep> waiting_;  // a bookmark followed into the rest
};

}  // namespace orlenta::notes
