#pragma once

#include "notes/YourNotesModel.h"

#include "core/PendingStep.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QTreeView;

namespace orlenta::core {
class AppCore;
}
namespace orlenta::engine {
class DataControl;
}
namespace orlenta::platform {
class TextBox;
}

namespace orlenta::notes {

class NoteBinding;

// "Your Notes": every note the reader has written, one row a section in reading order,
// narrowed as the reader types; choosing one shows its section's page with the note pane
// ready to write in. Stays open beside the main window and follows the pane's edits.
class frmYourNotes : public QDialog {
    Q_OBJECT
  public:
    // window is the main window; showNotePane turns the note window on when it is off.
    frmYourNotes(core::AppCore& core, engine::DataControl& data, const NoteBinding& binding,
                 platform::TextBox& txtNote, QWidget& window, std::function<void()> showNotePane);

    QLineEdit* txtFilter;
    QTreeView* lstNotes;
    QLabel* lblCount;

    // Shows the page that begins with the section of this row of the list.
    void Follow(int listRow);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void LoadNotes();
    void ShowCount();
    void PaneChanged();

    core::AppCore& core_;
    engine::DataControl& data_;
    const NoteBinding& binding_;
    platform::TextBox& txtNote_;
    QWidget& window_;
    std::function<void()> showNotePane_;
    std::unique_ptr<core::PendingStep> waiting_;
    YourNotesModel model_;
};

}  // namespace orlenta::notes
