#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orlenta::core {
class AppCore;
}

namespace orlenta::notes {

// "Bookmarks": lists the bookmarks in use for renaming and removal; OK packs the survivors
// into the lowest slots in their old order. Modeless.
class frmBookMark : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kRows = 9;

    // onChanged runs after OK has rewritten the slots, before the dialog closes.
    frmBookMark(core::AppCore& core, QWidget* parent, std::function<void()> onChanged);

    enum Button { Cancel = 0, Ok = 1 };
    void cmdBookmark_Click(int index);
    void cmdClear_Click(int row);
    // Shows slot r in row r when it is in use; a slot filled elsewhere while the dialog is
    // open is shown this way, so that OK keeps it.
    void ShowSlot(int row);
    // Whether any slot was in use when the dialog loaded.
    bool anyInUse() const { return anyInUse_; }

    QGroupBox* famBookMark;
    std::array<QLabel*, 3> lblTitleSection{};
    std::array<QLabel*, kRows> lblSection{};
    std::array<QLabel*, kRows> Label1{};
    std::array<QLineEdit*, kRows> txtBookmark{};
    std::array<QPushButton*, kRows> cmdClear{};
    std::array<QLabel*, 12> txtID{};
    std::array<QPushButton*, 2> cmdBookmark{};

  private:
    void SetRowVisible(size_t row, bool visible);
    void FocusAfterClear(size_t row);
    void StoreRows();

    core::AppCore& core_;
    std::function<void()> onChanged_;
    bool anyInUse_ = false;
};

}  // namespace orlenta::notes
