// Tools > Feast Preparation Wizard: one wizard at a time, beside the main window.
#include "app/OldFormatBook.h"
#include "app/frmMain.h"
#include "engine/book/BookFile.h"
#include "output/StagedPagePrinter.h"
#include "wizard/frmFeast.h"

namespace orlenta::app {

void frmMain::ShowFeastWizard() {
    if (feastWizard_) {
        feastWizard_->showNormal();
        feastWizard_->raise();
        feastWizard_->activateWindow();
        return;
    }
    // The wizard reads the book through a data control of its own; only the file is shared.
    auto* wizard = new wizard::frmFeast(core_, datMain_.databaseName(), FeastWritings_,
                                        pagePrinter_.get(), clock_, this);
    feastWizard_ = wizard;
    // An old-format book opened read-only cannot be opened as a book file again: the wizard
    // reads it whole, as the main window did.
    const engine::BookFile* book = datMain_.file();
    if ((book && book->isOldFormat() &&
         !ReadOldFormatBookInto(core_, wizard->data(), datMain_.databaseName())) ||
        !wizard->Load()) {
        delete wizard;
    }
}

}  // namespace orlenta::app
