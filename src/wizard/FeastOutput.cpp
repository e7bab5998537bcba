// Step 5 of the wizard: the chosen passages printed one page each, or saved to a file for
// a word processor.
#include "core/AppCore.h"
#include "output/PagePrinter.h"
#include "output/SaveTextFile.h"
#include "platform/AtomicFile.h"
#include "wizard/FeastWritings.h"
#include "wizard/frmFeast.h"

namespace orlenta::wizard {

void frmFeast::PrintWritings() {
    if (!printer_ || !printer_->ShowPrinterDialog(this)) {
        return;
    }
    const QStringList& blocks = FeastWritings;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (!printer_->PrintText(blocks[i])) {
            QString text =
                QStringLiteral("The printer stopped: %1 of the %2 Writings were printed.")
                    .arg(i)
                    .arg(blocks.size());
            if (const QString reason = printer_->lastFailure(); !reason.isEmpty()) {
                text += QStringLiteral("\r\n\r\n") + reason;
            }
            core_.message(text, platform::MessageIcon::Critical, this);
            return;
        }
    }
}

void frmFeast::SaveWritings() {
    savetofile();
    close();
}

void frmFeast::savetofile() {
    platform::SaveFileRequest request;
    request.filter = QStringLiteral("Text File (*.txt)|*.txt");
    request.initDir = core_.roots.home;
    request.dialogTitle = QStringLiteral("Save Feast Writings");
    const std::optional<QString> chosen = core_.platform.dialogs.showSave(this, request);
    if (!chosen) {
        return;
    }
    const QString& path = *chosen;
    if (const QString inTheWay = output::OpenBookInTheWay(path, datFeast_.databaseName());
        !inTheWay.isEmpty()) {
        core_.message(QStringLiteral("The Feast Writings were not saved.\r\n\r\n") + inTheWay,
                      platform::MessageIcon::Critical, this);
        return;
    }
    if (core::FileExists(path) &&
        core_.platform.messages.show(
            this, platform::kApplicationTitle, QStringLiteral("File Exists. Overwrite it?"),
            platform::MessageIcon::Question,
            platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes) {
        return;
    }
    if (const QString failure =
            platform::WriteChosenFileAtomically(path, FeastFileBytes(FeastWritings));
        !failure.isEmpty()) {
        core_.message(QStringLiteral("The Feast Writings were not saved.\r\n\r\n") + failure,
                      platform::MessageIcon::Critical, this);
        return;
    }
    core_.message(QStringLiteral("Done. Now exit this program and go to your copy of Microsoft "
                                 "Word, or Lotus Word Pro, or WordPerfect etc. and load the "
                                 "file: \r\n\r\n") +
                      path + QStringLiteral(" to edit it."),
                  platform::MessageIcon::Information, this);
}

}  // namespace orlenta::wizard
