/*
 * Sends the text the reader is looking at, or all the notes, out of the main window: to the
 * printer, a file, the clipboard or a separate window. The two exports differ only in the text
 * they build and the title they show; both finish in saveText. Text is read from the panes at the
 * moment of the command. Backing out of a dialog ends a command silently, while a print or save
 * that fails is reported over the main window.
 */
#include "output/OutputCommands.h"

#include "core/AppCore.h"
#include "engine/records/RecordSet.h"
#include "output/PagePrinter.h"
#include "output/SaveTextFile.h"
#include "output/frmTempWindow.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QWidget>

namespace orlenta::output {
namespace {

QString TextFilter() {
    return QCoreApplication::translate("OutputCommands", "Text File (*.txt)|*.txt");
}

}  // namespace

OutputCommands::OutputCommands(core::AppCore& core, engine::DataControl& data, QWidget& mainWindow,
                               platform::TextBox& txtMain, platform::TextBox& txtNote,
                               PagePrinter& printer, NewerNote newerNote)
    : core_(core),
      data_(data),
      mainWindow_(mainWindow),
      txtMain_(txtMain),
      txtNote_(txtNote),
      printer_(printer),
      newerNote_(std::move(newerNote)) {}

OutputCommands::~OutputCommands() {
    // Null if the window is already destroyed, in which case this does nothing.
    delete tempWindow_.data();
}

void OutputCommands::Print() {
    if (!printer_.ShowPrinterDialog(&mainWindow_)) {
        return;
    }
    const engine::Section* first = data_.recordset().current();
    // The page number is optional. With no current section or no number the string stays empty and
    // the footer ends in "p."; for page 12 it ends in "p.12".
    const QString page = first && first->page ? QString::number(*first->page) : QString();
    const QString text = txtMain_.text() + QStringLiteral("\r\n\r\n") +
                         platform::kApplicationTitle + QStringLiteral(" p.") + page;
    platform::WaitCursor wait(core_.platform.pointer);
    const engine::Result<void> printed = printer_.PrintText(text);
    // Ends the hourglass before the message box below can open, rather than leaving it up until
    // the method returns.
    wait.release();
    if (!printed) {
        core_.message(QCoreApplication::translate("OutputCommands",
                                                  "The page could not be printed.\r\n\r\n") +
                          printed.message(),
                      platform::MessageIcon::Critical, &mainWindow_);
    }
}

void OutputCommands::ExportText() {
    // The file gets the page as it is when the reader asked, whatever happens meanwhile.
    const QString text =
        PageExportText(mainWindow_.windowTitle(), txtMain_.text(), txtNote_.text());
    saveText(QCoreApplication::translate("OutputCommands", "Save current page as text"), text);
}

void OutputCommands::ExportAllNotes() {
    const engine::BookFile* file = data_.file();
    // No open book and a book without notes both come out as an empty string, so the single test
    // below covers the two cases.
    const QString text = file ? AllNotesText(file->table(), newerNote_) : QString();
    if (text.isEmpty()) {
        core_.message(QCoreApplication::translate("OutputCommands",
                                                  "There are no notes in the book yet, so there is "
                                                  "nothing to export."),
                      platform::MessageIcon::Information, &mainWindow_);
        return;
    }
    saveText(QCoreApplication::translate("OutputCommands", "Save all your notes as text"), text);
}

void OutputCommands::saveText(const QString& dialogTitle, const QString& text) {
    const engine::Result<QString> saved = SaveTextFile(
        core_.platform, &mainWindow_, {TextFilter(), core_.roots.home, dialogTitle, QString()},
        text, data_.databaseName());
    // Cancelling the save also comes back as an unsuccessful result, so it is told apart here and
    // passes without a message.
    if (!saved && !saved.error().cancelled) {
        core_.platform.messages.inform(&mainWindow_, saved.message(),
                                       platform::MessageIcon::Critical);
    }
}

void OutputCommands::Copy() {
    const QString selected = txtMain_.selText();
    // A selection of a single character is treated like none at all; two characters are the least
    // that gets copied.
    if (selected.size() < 2) {
        core_.message(
            QCoreApplication::translate("OutputCommands", "Please highlight some text first"),
            platform::MessageIcon::Information, &mainWindow_);
        return;
    }
    core_.platform.clipboard.setText(selected);
}

// Null until ShowTempWindow has run, and again once that window is destroyed.
frmTempWindow* OutputCommands::tempWindow() const {
    return tempWindow_.data();
}

void OutputCommands::ShowTempWindow() {
    // At most one such window exists: the former one goes first, and the new one is built from the
    // main pane's present text.
    delete tempWindow_.data();
    tempWindow_ = new frmTempWindow(core_, txtMain_.text(), &mainWindow_);
    tempWindow_->show();
}

}  // namespace orlenta::output
