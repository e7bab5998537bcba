// Step 5 of the wizard: the chosen passages printed one page each, or saved to a file for
// a word processor.
#include "core/AppCore.h"
#include "output/PagePrinter.h"
#include "output/SaveTextFile.h"
#include "wizard/FeastWritings.h"
#include "wizard/frmFeast.h"

namespace orlenta::wizard {

// Prints the blocks in order and stops at the first failure. The wizard stays open afterwards, so
// the reader can still save the same passages.
void frmFeast::PrintWritings() {
    if (!printer_ || !printer_->ShowPrinterDialog(this)) {
        return;
    }
    const QStringList& blocks = FeastWritings;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (const engine::Result<void> printed = printer_->PrintText(blocks[i]); !printed) {
            // The zero-based index equals the number of blocks already printed: a failure on the
            // third of five reports 2 of the 5.
            QString text = tr("The printer stopped: %1 of the %2 Writings were printed.")
                               .arg(i)
                               .arg(blocks.size());
            if (const QString reason = printed.message(); !reason.isEmpty()) {
                text += QStringLiteral("\r\n\r\n") + reason;
            }
            core_.message(text, platform::MessageIcon::Critical, this);
            return;
        }
    }
}

void frmFeast::SaveWritings() {
    savetofile();
    // The window deletes itself once closed, so any further work belongs before this call. The
    // passages outlive it, since the list is only referenced here.
    close();
}

void frmFeast::savetofile() {
    platform::SaveFileRequest request;
    request.filter = tr("Text File (*.txt)|*.txt");
    request.initDir = core_.roots.home;
    request.dialogTitle = tr("Save Feast Writings");
    const engine::Result<QString> saved = output::SaveTextFile(
        core_.platform, this, request, FeastFileBytes(FeastWritings), datFeast_.databaseName());
    if (!saved) {
        // A cancelled save dialog also comes back as a failed result, but the reader chose it, so
        // no message is shown.
        if (!saved.error().cancelled) {
            core_.message(tr("The Feast Writings were not saved.\r\n\r\n") + saved.message(),
                          platform::MessageIcon::Critical, this);
        }
        return;
    }
    core_.message(tr("Done. Now exit this program and go to your copy of Microsoft Word, or Lotus "
                     "Word Pro, or WordPerfect etc. and load the file: \r\n\r\n%1 to edit it.")
                      .arg(saved.value()),
                  platform::MessageIcon::Information, this);
}

}  // namespace orlenta::wizard
