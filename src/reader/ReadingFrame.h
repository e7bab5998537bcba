#pragma once

#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QGroupBox>

class QPlainTextEdit;
class QPushButton;

namespace orlenta::reader {

// famHidden: the reading area with the page text, the splitter bar and the note pane.
class ReadingFrame : public QGroupBox {
    Q_OBJECT
  public:
    ReadingFrame(const platform::Twips& twips, QWidget* parent);

    QPlainTextEdit* txtMainEditor;
    platform::TextBox* txtMain;
    QPushButton* cmdBar;
    QPlainTextEdit* txtNoteEditor;
    platform::TextBox* txtNote;
};

}  // namespace orlenta::reader
