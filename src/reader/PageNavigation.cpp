/*
 * Turns the page scroll bar and the division list into searches on the main record set, and opens
 * the go-to dialog. A handler first searches the rows at hand; if they cannot answer, waitThen
 * stores a call of the same handler to run later. waiting_ holds at most one such request, and a
 * new one replaces it. The core's SeekingPage and FillingCombo flags change how a miss and a list
 * selection are handled.
 */
#include "reader/PageNavigation.h"

#include "core/AppCore.h"
#include "core/FlagScope.h"
#include "core/PendingStep.h"
#include "engine/book/BookFile.h"
#include "engine/records/RecordSet.h"
#include "platform/TwipGeometry.h"
#include "reader/DivisionHeadings.h"
#include "reader/MoveFrame.h"
#include "reader/PageSearch.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace orlenta::reader {

PageNavigation::PageNavigation(core::AppCore& core, engine::DataControl& data, MoveFrame& famMove,
                               QComboBox& cmbGoto, QPushButton& cmdLocate, QWidget& window)
    : core_(core),
      data_(data),
      famMove_(famMove),
      cmbGoto_(cmbGoto),
      cmdLocate_(cmdLocate),
      window_(window) {
    QScrollBar* bar = famMove_.hsbMain;
    // The page search runs when the thumb is let go, not at every page it passes over.
    bar->setTracking(false);
    QObject::connect(bar, &QScrollBar::sliderPressed, &connections_,
                     [this, bar] { hsbMain_Scroll(bar->sliderPosition()); });
    QObject::connect(bar, &QScrollBar::sliderMoved, &connections_,
                     [this](int value) { hsbMain_Scroll(value); });
    // A thumb let go where it was taken changes no value; the indicator goes all the same.
    QObject::connect(bar, &QScrollBar::sliderReleased, &connections_,
                     [this] { cmdLocate_.setVisible(false); });
    QObject::connect(bar, &QScrollBar::valueChanged, &connections_,
                     [this](int value) { hsbMain_Change(value); });
    // activated also comes when the reader picks the entry already shown, so the same division can
    // be gone to again.
    QObject::connect(&cmbGoto_, &QComboBox::activated, &connections_,
                     [this](int index) { cmbGoto_Click(index); });
}

// Defined here because the header only declares PendingStep, and unique_ptr needs the whole type
// to delete it.
PageNavigation::~PageNavigation() = default;

void PageNavigation::hsbMain_Scroll(int value) {
    QPushButton* locate = &cmdLocate_;
    const platform::Twips& twips = core_.twips;
    const QScrollBar* bar = famMove_.hsbMain;
    const platform::TwipRect frame = platform::twipRect(&famMove_);
    const platform::TwipRect own = platform::twipRect(locate);
    // isHidden asks about the button's own state; isVisible would also be false while its window
    // is not shown.
    if (locate->isHidden()) {
        locate->setVisible(true);
        locate->raise();
    }
    // At least 1, so that the division below cannot be by zero. With a maximum of 200, value 100
    // and an indicator 1000 wide, the offset is 1000 * 1.15 * 100 / 200 = 575 twips.
    const double maximum = std::max(1, bar->maximum());
    platform::setTwipLeft(locate, twips, frame.left + own.width * 1.15 * value / maximum);
    // The bar's top counts from the frame, so the frame's own top is added. The indicator's bottom
    // edge then overlaps the bar by 20 twips.
    platform::setTwipTop(locate, twips, frame.top + platform::twipRect(bar).top - own.height + 20);
    locate->setText(QCoreApplication::translate("PageNavigation", "Page %1").arg(value));
}

void PageNavigation::hsbMain_Change(int value) {
    cmdLocate_.setVisible(false);
    if (data_.file() == nullptr) {
        return;  // the range is set while the window loads, before the book is open
    }
    waiting_.reset();  // the reader has asked again
    // Stays set until this handler returns, so misses on the following pages are silent too.
    const core::FlagScope seeking(core_.SeekingPage);
    if (data_.recordSource() != engine::kWholeTable) {
        // The box takes the mouse button's release; without this the held arrow would go on
        // stepping behind it, one message per page.
        // (Disabling a slider stops its repeat.)
        QScrollBar* bar = famMove_.hsbMain;
        bar->setEnabled(false);
        bar->setEnabled(true);
        core_.message(QCoreApplication::translate(
            "PageNavigation",
            "Please press the UnQuery button to return all the paragraphs back "
            "before using this tool."));
        return;
    }
    // No value means the rows at hand cannot tell, so the request waits. False is a certain miss:
    // for page 40, pages 41 to 50 are tried until one is found. True needs nothing more, as the
    // move itself has the page composed.
    const std::optional<bool> found = FindFirstOnPageAtHand(core_, data_.recordset(), value);
    if (!found) {
        waitThen([this, value] { hsbMain_Change(value); });
    } else if (!*found) {
        FindFirstOnFollowingPages(core_, data_.recordset(), value);
    }
}

// Needs an open file, since its table is used at once. Assigning to waiting_ drops any earlier
// request.
void PageNavigation::waitThen(std::function<void()> again) {
    waiting_ = std::make_unique<core::PendingStep>(
        data_.file()->table(), &window_, core_.platform.pointer, core::LookingThroughTheRest(),
        std::move(again), [this] { waiting_.reset(); }, core::StillWhereAsked(data_));
}

void PageNavigation::FillDivisionList() {
    // Selecting the first division opens none.
    const core::FlagScope filling(core_.FillingCombo);
    const std::array<QString, 12>& headings = DivisionHeadings();
    // Starts at 1 to skip the unused entry, so list index 0 shows heading 1.
    for (size_t i = 1; i < headings.size(); ++i) {
        cmbGoto_.addItem(headings[i]);
    }
    cmbGoto_.setCurrentIndex(0);
}

void PageNavigation::cmbGoto_Click(int index) {
    if (core_.FillingCombo) {
        return;
    }
    waiting_.reset();  // the reader has asked again
    if (core_.InQuery) {
        core_.message(
            QCoreApplication::translate(
                "PageNavigation",
                "You can't use this tool in a query. Press the UnQuery button if need be."),
            platform::MessageIcon::Exclamation);
        return;
    }
    // The entry's text is itself the search key: one reading IV looks for that value in ROMAN.
    const QString title = cmbGoto_.itemText(index).trimmed();
    const core::JumpScope jump(core_.history, data_.recordset());
    // Only a missing answer leads to waiting. A certain miss needs nothing here: SeekingPage is
    // not set by this handler, so Reposition tells the reader.
    if (!core::FindFirstAtHand(
            data_.recordset(),
            QStringLiteral("ROMAN = ") + engine::QuotedLiteral(title, QLatin1Char('\'')),
            core_.displaySettings)) {
        waitThen([this, index] { cmbGoto_Click(index); });
    }
}

void PageNavigation::ShowGotoDialog() {
    // Made on first use and then kept; the QPointer becomes null if the dialog is destroyed, and
    // the next call makes a new one.
    if (!gotoDialog_) {
        gotoDialog_ = new frmGoto(core_, data_, &window_);
    }
    gotoDialog_->show();
    gotoDialog_->raise();
    gotoDialog_->activateWindow();
}

}  // namespace orlenta::reader
