#pragma once

namespace orlenta::app {
class frmMain;
}

namespace orlenta::notes {

// The note pane's own behaviour: the splitter bar, the empty-note rule, showing and
// hiding the pane, and the note search.
class NotePane {
public:
    explicit NotePane(app::frmMain& main);

    // View > "&Note Window".
    void ToggleNoteWindow();
    // Tools > "&Find Your Note...".
    void ShowNoteSearch();

private:
    app::frmMain& main_;
};

}  // namespace orlenta::notes
