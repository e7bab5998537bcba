#pragma once

#include "core/PendingStep.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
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

// "Search Notes": steps through the sections whose note holds a text, in the main record
// set as it stands (the whole book or the query's selection), and selects the text in the
// note pane. Modeless; it keeps nothing of its own but the text typed.
class frmNoteSearch : public QDialog {
    Q_OBJECT
  public:
    // Steps the main record set, whose note binding and pane are given; window is the main
    // window; showNotePane turns the note window on when it is off.
    frmNoteSearch(core::AppCore& core, engine::DataControl& data, NoteBinding& binding,
                  platform::TextBox& txtNote, QWidget& window, std::function<void()> showNotePane);

    enum Button { FindFirst = 0, Close = 1, FindNext = 2, FindPrevious = 3 };

    void cmdNoteSearch_Click(int index);

    QLabel* lblNoteSearch;
    QLineEdit* txtNoteSearch;
    std::array<QPushButton*, 4> cmdNoteSearch{};

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // False when the record set refused a step; the dialog then closes without a word. While
    // the rest of the book is loading, a search the rows at hand cannot settle waits for it
    // without holding the windows, under the hourglass and a Cancel, and runs again, with the
    // text then in the box, once the rest is in; Cancel or a move of the reader's own drops it.
    bool Search(int index, const QString& text);
    void PlaceTopRight();

    core::AppCore& core_;
    engine::DataControl& data_;
    NoteBinding& binding_;
    platform::TextBox& txtNote_;
    QWidget& window_;
    std::function<void()> showNotePane_;
    std::unique_ptr<core::PendingStep> waiting_;
};

// "note LIKE '*text*'", the text's single quotes doubled; its pattern characters stay
// pattern characters.
QString NoteCriterion(const QString& text);

}  // namespace orlenta::notes
