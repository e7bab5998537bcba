#pragma once

#include <QObject>
#include <QPointer>

class QMouseEvent;

namespace orlenta::app {
class frmMain;
}

namespace orlenta::notes {

class frmNoteSearch;

// The note pane's own behaviour: the splitter bar, the empty-note rule, showing and
// hiding the pane, and the note search.
class NotePane : public QObject {
    Q_OBJECT
  public:
    explicit NotePane(app::frmMain& main);
    ~NotePane() override;

    // View > "&Note Window".
    void ToggleNoteWindow();
    // Tools > "&Find Your Note...".
    void ShowNoteSearch();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ApplyEmptyNoteRule();
    void cmdBar_MouseMove(const QMouseEvent& event);
    void cmdBar_MouseUp(const QMouseEvent& event);

    app::frmMain& main_;
    QPointer<frmNoteSearch> noteSearch_;
};

}  // namespace orlenta::notes
