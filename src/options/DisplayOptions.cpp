/*
 * Joins the View menu's ticks and the options dialog to one set of display settings held in core_.
 * A menu click writes there and shows the page again at once, while the dialog reports back
 * through a callback after Ok, so that the Sections per page ticks follow its choice.
 */
#include "options/DisplayOptions.h"

#include "core/AppCore.h"
#include "core/FlagScope.h"
#include "core/PageDisplay.h"
#include "options/frmoptions.h"

#include <QAction>

namespace orlenta::options {

DisplayOptions::DisplayOptions(core::AppCore& core, core::PageDisplay& page,
                               const std::array<QAction*, 11>& mnuPara,
                               const std::array<QAction*, 5>& mnuFont, QWidget& window)
    : core_(core), page_(page), mnuPara_(mnuPara), mnuFont_(mnuFont), window_(window) {}

DisplayOptions::~DisplayOptions() {
    // The pointer is null once the dialog has deleted itself, and deleting null does nothing.
    delete dialog_.data();
}

void DisplayOptions::ShowOptions() {
    if (dialog_) {
        dialog_->raise();
    } else {
        dialog_ = new frmoptions(core_, page_, &window_, [this] { CheckSectionsPerPage(); });
        dialog_->show();
    }
    dialog_->activateWindow();
}

void DisplayOptions::CheckSectionsPerPage() {
    for (int n = 1; n <= 10; ++n) {
        // The count is itself the index, so slot 0 of the eleven is never touched.
        mnuPara_[static_cast<size_t>(n)]->setChecked(n == core_.displaySettings.ParagraphsPerPage);
    }
}

void DisplayOptions::mnuFont_Click(int index) {
    for (QAction* item : mnuFont_) {
        item->setChecked(false);
    }
    const auto i = static_cast<size_t>(index);
    // Index 2, for example, sets 17 points.
    core_.displaySettings.FontSize = kMenuFontSizes[i];
    mnuFont_[i]->setChecked(true);
    page_.RedisplayPage();
}

void DisplayOptions::mnuPara_Click(int count) {
    // Held until the method returns, so it spans both the ticks and the redisplay.
    const core::FlagScope filling(core_.FillingCombo);
    core_.displaySettings.ParagraphsPerPage = static_cast<qint16>(count);
    CheckSectionsPerPage();
    page_.RedisplayPage();
}

}  // namespace orlenta::options
