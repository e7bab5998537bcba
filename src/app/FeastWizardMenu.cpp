// Tools > Feast Preparation Wizard: one wizard at a time, beside the main window.
#include "app/frmMain.h"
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
    // The wizard reads the book held here, an old-format one read without converting it
    // included, through a record set of its own.
    auto* wizard =
        new wizard::frmFeast(core_, datMain_, FeastWritings_, pagePrinter_.get(), clock_, this);
    feastWizard_ = wizard;
    if (!wizard->Load()) {
        delete wizard;
    }
}

}  // namespace orlenta::app
