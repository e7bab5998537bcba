#pragma once

#include "core/AppCore.h"
#include "platform/TextBox.h"

#include <QDialog>

#include <array>

class QPlainTextEdit;
class QPushButton;

namespace orlenta::output {

// A copy of the page beside the main window, to select and copy from while the main
// window moves on. It never follows the page, and nothing in it is saved.
class frmTempWindow : public QDialog {
    Q_OBJECT
  public:
    frmTempWindow(core::AppCore& core, const QString& pageText, QWidget* parent);

    // Centres the window and fills it with the page in the reader's font.
    void ScreenSetup(const QString& pageText);

    QPlainTextEdit* txtTempWindowEditor;
    platform::TextBox* txtTempWindow;
    std::array<QPushButton*, 3> cmdTemp{};

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void cmdTemp_Click(size_t index);

    core::AppCore& core_;
};

}  // namespace orlenta::output
