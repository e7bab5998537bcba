#pragma once

#include "output/TextExport.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace orlenta::core {
class AppCore;
}
namespace orlenta::engine {
class DataControl;
}
namespace orlenta::platform {
class TextBox;
}

namespace orlenta::output {

class PagePrinter;
class frmTempWindow;

// Getting the page out of the main window: printing it, exporting it with its note,
// copying a selection, a copy in a window of its own, and all the notes in one file.
class OutputCommands {
  public:
    // mainWindow gives the caption and parents the dialogs.
    OutputCommands(core::AppCore& core, engine::DataControl& data, QWidget& mainWindow,
                   platform::TextBox& txtMain, platform::TextBox& txtNote, PagePrinter& printer,
                   NewerNote newerNote);
    ~OutputCommands();

    // File > "&Print".
    void Print();
    // File > "&Export to Text File".
    void ExportText();
    // File > "Export All &Notes...".
    void ExportAllNotes();
    // Edit > "&Copy": the selection of the page, whichever pane has the focus.
    void Copy();
    // View > "&This text in new window...": one window at a time, holding the page shown now.
    void ShowTempWindow();

    frmTempWindow* tempWindow() const;

  private:
    // Saves the text to a file the reader chooses under this dialog title; a failure is
    // reported, a cancel is not.
    void saveText(const QString& dialogTitle, const QString& text);

    core::AppCore& core_;
    engine::DataControl& data_;
    QWidget& mainWindow_;
    platform::TextBox& txtMain_;
    platform::TextBox& txtNote_;
    PagePrinter& printer_;
    NewerNote newerNote_;
    QPointer<frmTempWindow> tempWindow_;
};

}  // namespace orlenta::output
