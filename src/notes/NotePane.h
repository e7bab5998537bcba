#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMouseEvent;
class QPlainTextEdit;
class QPushButton;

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
class frmNoteSearch;
class frmYourNotes;

// The reading area's controls the pane works with: the area itself, the page above the
// splitter bar, the bar and the note pane below it.
struct NotePaneControls {
    QWidget& area;
    QPlainTextEdit& txtMainEditor;
    QPushButton& cmdBar;
    QPlainTextEdit& txtNoteEditor;
    platform::TextBox& txtNote;
};

// The note pane's own behaviour: the splitter bar, the empty-note rule, showing and
// hiding the pane, and the note search.
class NotePane : public QObject {
    Q_OBJECT
  public:
    // noteWindowItem is the menu item whose check shows the pane; relayout lays the main
    // window out again for the pane's new place; window is the main window.
    NotePane(core::AppCore& core, engine::DataControl& data, NoteBinding& binding,
             NotePaneControls controls, QAction& noteWindowItem, QWidget& window,
             std::function<void()> relayout);
    ~NotePane() override;

    // View > "&Note Window".
    void ToggleNoteWindow();
    // Tools > "&Find Your Note...".
    void ShowNoteSearch();
    // Tools > "All Your &Notes...": the list of every note, or the open one brought forward.
    void ShowYourNotes();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Turns the note window on when it is off.
    void ShowNoteWindow();
    void ApplyEmptyNoteRule();
    void cmdBar_MouseMove(const QMouseEvent& event);
    void cmdBar_MouseUp(const QMouseEvent& event);

    core::AppCore& core_;
    engine::DataControl& data_;
    NoteBinding& binding_;
    NotePaneControls controls_;
    QAction& noteWindowItem_;
    QWidget& window_;
    std::function<void()> relayout_;
    QPointer<frmNoteSearch> noteSearch_;
    QPointer<frmYourNotes> yourNotes_;
};

}  // namespace orlenta::notes
