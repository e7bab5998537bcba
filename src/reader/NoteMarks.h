#pragma once

#include <QList>
#include <QWidget>

#include <functional>
#include <vector>

namespace orlenta::engine {
class DataControl;
struct Section;
}  // namespace orlenta::engine
namespace orlenta::platform {
class TextBox;
class TextBoxEditor;
}  // namespace orlenta::platform

namespace orlenta::reader {

// One section the page shows: its row in the book table and where its text begins in the
// page text, in the page's own characters (a line break counts two).
struct PageSection {
    int row = -1;
    int start = 0;
};

// The strip left of the page text, where a small mark stands beside the first line of each
// section that carries a note (longer than one character). It lies outside the text, so the
// page's text, selection, clipboard, print and export never see it.
class NoteMarks : public QWidget {
    Q_OBJECT
  public:
    // carriesNote says whether a section's note, as the reader has it now (being typed
    // included), is longer than one character.
    NoteMarks(platform::TextBoxEditor& editor, platform::TextBox& page,
              const engine::DataControl& data,
              std::function<bool(const engine::Section&)> carriesNote);

    // The sections of the page just composed.
    void setPage(std::vector<PageSection> sections);
    // A note may have changed: the marks follow it.
    void refresh();

    // Where the marked sections begin in the page text, in reading order.
    QList<int> markedSectionStarts() const { return marked_; }
    // The colour of the marks on the page's background.
    QColor markColor() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fitToEditor();

    platform::TextBoxEditor& editor_;
    platform::TextBox& page_;
    const engine::DataControl& data_;
    std::function<bool(const engine::Section&)> carriesNote_;
    std::vector<PageSection> sections_;
    QList<int> marked_;
};

}  // namespace orlenta::reader
