#include "reader/DataNavigator.h"

#include "core/PageHistory.h"
#include "engine/records/RecordSet.h"
#include "platform/Twips.h"
#include "reader/NavigatorButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace orlenta::reader {
namespace {
constexpr double kButtonWidth = 270;
}  // namespace

DataNavigator::DataNavigator(const platform::Twips& twips, engine::DataControl& data,
                             core::PageHistory& history, QWidget* parent)
    : QWidget(parent), data_(data), history_(history) {
    setObjectName(QStringLiteral("datMain"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const std::array<const char*, 4> names = {QT_TR_NOOP("First"), QT_TR_NOOP("Previous"),
                                              QT_TR_NOOP("Next"), QT_TR_NOOP("Last")};
    // Heard apart from the find buttons, which have the same captions.
    const std::array<const char*, 4> heard = {
        QT_TR_NOOP("First section"), QT_TR_NOOP("Previous section"), QT_TR_NOOP("Next section"),
        QT_TR_NOOP("Last section")};
    const std::array<const char*, 4> described = {
        QT_TR_NOOP("Shows the page that starts with the first section"),
        QT_TR_NOOP("Shows the page that starts one section back (Ctrl+PgUp)"),
        QT_TR_NOOP("Shows the page that starts one section on (Ctrl+PgDown)"),
        QT_TR_NOOP("Shows the page that starts with the last section")};
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const auto points =
            i < Next ? NavigatorButton::Points::Left : NavigatorButton::Points::Right;
        buttons_[i] = new NavigatorButton(points, i == First || i == Last, this);
        buttons_[i]->setToolTip(tr(names[i]));
        buttons_[i]->setAccessibleName(tr(heard[i]));
        buttons_[i]->setAccessibleDescription(tr(described[i]));
        buttons_[i]->setObjectName(QStringLiteral("datMain") + QString::fromLatin1(names[i]));
        // Reached by Tab, pressed by Space; a click leaves the focus where it was.
        buttons_[i]->setFocusPolicy(Qt::TabFocus);
        buttons_[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        // In twips like the rest of the frame, so the arrows fit at any DPI.
        buttons_[i]->setFixedWidth(twips.toPixelsX(kButtonWidth));
        connect(buttons_[i], &QToolButton::clicked, this,
                [this, i] { press(static_cast<Button>(i)); });
    }
    caption_ = new QLabel(tr("Click to move around"), this);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFrameShape(QFrame::Panel);
    caption_->setFrameShadow(QFrame::Sunken);
    layout->addWidget(buttons_[First]);
    layout->addWidget(buttons_[Previous]);
    layout->addWidget(caption_, 1);
    layout->addWidget(buttons_[Next]);
    layout->addWidget(buttons_[Last]);
}

QString DataNavigator::caption() const {
    return caption_->text();
}

void DataNavigator::press(Button which) {
    engine::RecordSet& records = data_.recordset();
    if (records.isEmpty()) {
        return;
    }
    // Like the old navigator, stepping past either end stays on the end record.
    switch (which) {
        case First: {
            const core::JumpScope jump(history_, records);
            records.moveFirst();
            break;
        }
        case Previous:
            if (records.position() > 0) {
                records.movePrevious();
            } else {
                records.moveFirst();
            }
            break;
        case Next:
            if (records.hasPosition(records.position() + 1)) {
                records.moveNext();
            } else {
                records.moveLast();
            }
            break;
        case Last: {
            const core::JumpScope jump(history_, records);
            records.moveLast();
            break;
        }
    }
}

}  // namespace orlenta::reader
