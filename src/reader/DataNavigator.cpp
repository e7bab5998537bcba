/*
 * Lays out four buttons around a caption and turns each click into a move of the data control's
 * record set. A click goes to press, which drops any earlier wait and then either calls move at
 * once or hands it to a PendingStep that calls it later. Both ways end in the same move, so the
 * rules for the ends of the book and for history stand in one place. The buttons and their texts
 * share the index order of the Button enum.
 */
#include "reader/DataNavigator.h"

#include "core/AppCore.h"
#include "core/PageHistory.h"
#include "core/PendingStep.h"
#include "engine/records/RecordSet.h"
#include "platform/Twips.h"
#include "reader/NavigatorButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace orlenta::reader {
namespace {
// In twips: at 96 dpi with no font growth, 270 * 96 / 1440 gives 18 pixels.
constexpr double kButtonWidth = 270;
}  // namespace

DataNavigator::DataNavigator(core::AppCore& core, engine::DataControl& data, QWidget* parent)
    : QWidget(parent), core_(core), data_(data) {
    const platform::Twips& twips = core.twips;
    setObjectName(QStringLiteral("datMain"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Ordered as the Button enum, like the two arrays below. QT_TR_NOOP only marks the strings for
    // translation; tr translates them in the loop.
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
        // First and Previous come before Next in the enum, so they get the left arrows.
        const auto points =
            i < Next ? NavigatorButton::Points::Left : NavigatorButton::Points::Right;
        buttons_[i] = new NavigatorButton(points, i == First || i == Last, this);
        buttons_[i]->setToolTip(tr(names[i]));
        buttons_[i]->setAccessibleName(tr(heard[i]));
        buttons_[i]->setAccessibleDescription(tr(described[i]));
        // Built from the untranslated name, so it is the same in every language, such as
        // datMainFirst.
        buttons_[i]->setObjectName(QStringLiteral("datMain") + QString::fromLatin1(names[i]));
        // Reached by Tab, pressed by Space; a click leaves the focus where it was.
        buttons_[i]->setFocusPolicy(Qt::TabFocus);
        buttons_[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        // In twips like the rest of the frame, so the arrows fit at any DPI.
        buttons_[i]->setFixedWidth(twips.toPixelsX(kButtonWidth));
        // i is captured by value, since the loop variable is gone by the time a click comes.
        connect(buttons_[i], &QToolButton::clicked, this,
                [this, i] { press(static_cast<Button>(i)); });
    }
    caption_ = new QLabel(tr("Click to move around"), this);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFrameShape(QFrame::Panel);
    caption_->setFrameShadow(QFrame::Sunken);
    layout->addWidget(buttons_[First]);
    layout->addWidget(buttons_[Previous]);
    // The only stretch in the row, so the caption takes the width the fixed buttons leave.
    layout->addWidget(caption_, 1);
    layout->addWidget(buttons_[Next]);
    layout->addWidget(buttons_[Last]);
}

QString DataNavigator::caption() const {
    return caption_->text();
}

// Defined here, where PendingStep is a complete type; the header only declares it, and the
// unique_ptr needs the whole type to delete it.
DataNavigator::~DataNavigator() = default;

void DataNavigator::press(Button which) {
    waiting_.reset();  // the reader has asked again
    if (data_.recordset().isEmpty()) {
        return;
    }
    // The rows at hand are checked first, so the table is asked about the rest of the book only
    // when they do not suffice.
    if (!settledAtHand(which) && !core::RestOfBookWithin(data_.file()->table())) {
        waitThenPress(which);
        return;
    }
    move(which);
}

// Works out where the move would land without moving, then checks that row and those the page
// reads after it. Previous at the first row stays at 0, as move does.
bool DataNavigator::settledAtHand(Button which) const {
    const engine::RecordSet& records = data_.recordset();
    int target = records.position();
    switch (which) {
        case First:
            target = 0;
            break;
        case Previous:
            target = std::max(0, target - 1);
            break;
        case Next:
            ++target;
            break;
        case Last:
            // The last row's place is known only once the record set is complete, so there is no
            // target to test.
            return records.isComplete();
    }
    const int sections = core::RecordsReadPastPageStart(core_.displaySettings);
    // Both ends are included: Next from position 10 with sections at 3 checks rows 11 to 14.
    for (int pos = target; pos <= target + sections; ++pos) {
        if (!records.isAtHand(pos)) {
            return false;
        }
    }
    return true;
}

// Only the button is kept, not a target row: move works out the row from the position at the time
// the step completes. Cancelling just clears waiting_ and leaves the records where they are.
void DataNavigator::waitThenPress(Button which) {
    waiting_ = std::make_unique<core::PendingStep>(
        data_.file()->table(), window(), core_.platform.pointer, core::LookingThroughTheRest(),
        [this, which] {
            waiting_.reset();
            move(which);
        },
        [this] { waiting_.reset(); }, core::StillWhereAsked(data_));
}

void DataNavigator::move(Button which) {
    engine::RecordSet& records = data_.recordset();
    // Like the old navigator, stepping past either end stays on the end record.
    switch (which) {
        case First: {
            // Declared before the move and alive until the block closes, so it spans the whole
            // jump; Previous and Next make none, so they are single steps and not jumps.
            const core::JumpScope jump(core_.history, records);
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
            // The next row is asked for before stepping: at position 9 of ten records, 10 does not
            // exist, so moveLast is called and the position stays 9.
            if (records.hasPosition(records.position() + 1)) {
                records.moveNext();
            } else {
                records.moveLast();
            }
            break;
        case Last: {
            const core::JumpScope jump(core_.history, records);
            records.moveLast();
            break;
        }
    }
}

}  // namespace orlenta::reader
