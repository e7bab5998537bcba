#include "reader/PageNavigation.h"

#include "app/frmMain.h"
#include "core/AppCore.h"
#include "platform/TwipGeometry.h"
#include "reader/GoToFrame.h"
#include "reader/MoveFrame.h"
#include "reader/PageSearch.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace orlenta::reader {

PageNavigation::PageNavigation(app::frmMain& main) : main_(main) {
    QScrollBar* bar = main_.famMove->hsbMain;
    // The page search runs when the thumb is let go, not at every page it passes over.
    bar->setTracking(false);
    QObject::connect(bar, &QScrollBar::sliderPressed, &connections_,
                     [this, bar] { hsbMain_Scroll(bar->sliderPosition()); });
    QObject::connect(bar, &QScrollBar::sliderMoved, &connections_,
                     [this](int value) { hsbMain_Scroll(value); });
    // A thumb let go where it was taken changes no value; the indicator goes all the same.
    QObject::connect(bar, &QScrollBar::sliderReleased, &connections_,
                     [this] { main_.cmdLocate->setVisible(false); });
    QObject::connect(bar, &QScrollBar::valueChanged, &connections_,
                     [this](int value) { hsbMain_Change(value); });
    QObject::connect(main_.famGoTo->cmbGoto, &QComboBox::activated, &connections_,
                     [this](int index) { cmbGoto_Click(index); });
}

void PageNavigation::hsbMain_Scroll(int value) {
    QPushButton* locate = main_.cmdLocate;
    const platform::Twips& twips = main_.core().twips;
    const QScrollBar* bar = main_.famMove->hsbMain;
    const platform::TwipRect frame = platform::twipRect(main_.famMove);
    const platform::TwipRect own = platform::twipRect(locate);
    if (locate->isHidden()) {
        locate->setVisible(true);
        locate->raise();
    }
    const double maximum = std::max(1, bar->maximum());
    platform::setTwipLeft(locate, twips, frame.left + own.width * 1.15 * value / maximum);
    platform::setTwipTop(locate, twips, frame.top + platform::twipRect(bar).top - own.height + 20);
    locate->setText(QStringLiteral("Page ") + QString::number(value));
}

void PageNavigation::hsbMain_Change(int value) {
    main_.cmdLocate->setVisible(false);
    engine::DataControl& data = main_.data();
    if (data.file() == nullptr) {
        return;  // the range is set while the window loads, before the book is open
    }
    core::AppCore& core = main_.core();
    core.SeekingPage = true;
    if (data.recordSource() != engine::kWholeTable) {
        // The box takes the mouse button's release; without this the held arrow would go on
        // stepping behind it, one message per page.
        // (Disabling a slider stops its repeat.)
        QScrollBar* bar = main_.famMove->hsbMain;
        bar->setEnabled(false);
        bar->setEnabled(true);
        core.message(
            QStringLiteral("Please press the UnQuery button to return all the paragraphs back "
                           "before using this tool."));
        core.SeekingPage = false;
        return;
    }
    if (!FindFirstOnPage(core, data.recordset(), value)) {
        FindFirstOnFollowingPages(core, data.recordset(), value);
    }
    core.SeekingPage = false;
}

void PageNavigation::cmbGoto_Click(int index) {
    core::AppCore& core = main_.core();
    if (core.FillingCombo) {
        return;
    }
    if (core.InQuery) {
        core.message(
            QStringLiteral(
                "You can't use this tool in a query. Press the UnQuery button if need be."),
            platform::MessageIcon::Exclamation);
        return;
    }
    const QString title = main_.famGoTo->cmbGoto->itemText(index).trimmed();
    main_.data().recordset().findFirst(QStringLiteral("ROMAN = ") +
                                       engine::QuotedLiteral(title, QLatin1Char('\'')));
}

void PageNavigation::ShowGotoDialog() {
    if (!gotoDialog_) {
        gotoDialog_ = new frmGoto(main_.core(), main_.data(), &main_);
    }
    gotoDialog_->show();
    gotoDialog_->raise();
    gotoDialog_->activateWindow();
}

}  // namespace orlenta::reader
