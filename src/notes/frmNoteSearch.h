#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orlenta::app {
class frmMain;
}

namespace orlenta::notes {

// "Search Notes": steps through the sections whose note holds a text, in the main record
// set as it stands (the whole book or the query's selection), and selects the text in the
// note pane. Modeless; it keeps nothing of its own but the text typed.
class frmNoteSearch : public QDialog {
    Q_OBJECT
  public:
    explicit frmNoteSearch(app::frmMain& main);

    enum Button { FindFirst = 0, Close = 1, FindNext = 2, FindPrevious = 3 };

    void cmdNoteSearch_Click(int index);

    QLabel* lblNoteSearch;
    QLineEdit* txtNoteSearch;
    std::array<QPushButton*, 4> cmdNoteSearch{};

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // False when the record set refused a step; the dialog then closes without a word.
    bool Search(int index, const QString& text);
    void PlaceTopRight();

    app::frmMain& main_;
};

// "note LIKE '*text*'", the text's single quotes doubled; its pattern characters stay
// pattern characters.
QString NoteCriterion(const QString& text);

}  // namespace orlenta::notes
