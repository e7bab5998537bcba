#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace orlenta::core {
class AppCore;
}
namespace orlenta::engine {
class DataControl;
}

namespace orlenta::notes {

// "Add Bookmark": puts the section the main record set stands on into the lowest free
// slot under the description typed. Modeless; a refused OK keeps it open with its text.
class frmAddBookMark : public QDialog {
    Q_OBJECT
  public:
    // onAdded runs with the slot just filled, before the dialog closes.
    frmAddBookMark(core::AppCore& core, engine::DataControl& data, QWidget* parent,
                   std::function<void(int slot)> onAdded);

    enum Button { Ok = 0, Cancel = 1 };
    void cmdAddBookMark_Click(int index);

    QGroupBox* famAddBookMark;
    QLineEdit* txtAddBookMark;
    std::array<QPushButton*, 2> cmdAddBookMark{};

  private:
    void AddBookmark();

    core::AppCore& core_;
    engine::DataControl& data_;
    std::function<void(int)> onAdded_;
};

}  // namespace orlenta::notes
