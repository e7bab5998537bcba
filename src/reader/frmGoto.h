#pragma once

#include "core/PendingStep.h"

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QPushButton;

namespace orlenta::core {
class AppCore;
}
namespace orlenta::engine {
class DataControl;
}

namespace orlenta::reader {

// "Go to page...": a modeless dialog that moves the main record set to the first section
// of a typed or chosen book page. It deletes itself once closed, and comes back to the
// front with a beep whenever another of the program's windows becomes active.
class frmGoto : public QDialog {
    Q_OBJECT
  public:
    frmGoto(core::AppCore& core, engine::DataControl& data, QWidget* parent);

    QComboBox* cmbPage;
    std::array<QPushButton*, 2> cmdGoto{};  // 0 "&Go!", 1 "&Cancel"

    // Cancel, Esc and the close box all end here.
    void reject() override;

  private:
    void cmdGoto_Click(int index);
    void GoToTypedPage();
    void BackToFront();

    core::AppCore& core_;
    engine::DataControl& data_;
    // A page asked for while the rest of the book is still arriving.
    std::unique_ptr<core::PendingStep> waiting_;
};

// The whole number the text begins with, blanks before it skipped; 0 when it begins with
// anything else ("12abc" is 12).
int LeadingNumber(const QString& text);

}  // namespace orlenta::reader
