/*
 * Runs steps that may need the rest of a book still loading. FindFirstAtHand() tries the rows at
 * hand, then a short wait through RestOfBookWithin(); an empty result tells the caller that only
 * the rest can answer. A PendingStep then shows a notice and lets RestOfBookArrival start the
 * step, while a timer checks whether it is still wanted. The waiting steps share one list, through
 * which a new step cancels an earlier one over the same window.
 */
#include "core/PendingStep.h"

#include "core/RestOfBookArrival.h"
#include "core/WaitNotice.h"

#include "engine/book/BookFile.h"
#include "engine/records/RecordSet.h"
#include "engine/table/BookTable.h"

#include <QCoreApplication>
#include <QList>
#include <QPushButton>

#include <chrono>
#include <future>

namespace orlenta::core {

namespace {

// How often a waiting step looks whether the reader has moved on.
constexpr int kMoveCheckMs = 50;

// The steps waiting now, the GUI thread's alone.
QList<QPointer<PendingStep>>& waitingSteps() {
    static QList<QPointer<PendingStep>> steps;
    return steps;
}

}  // namespace

QString LookingThroughTheRest() {
    return QCoreApplication::translate("PendingStep", "Looking through the rest of the book...");
}

std::optional<engine::Result<void>> FindFirstAtHand(engine::RecordSet& records,
                                                    const QString& criterion,
                                                    const DisplaySettings& settings) {
    const engine::Result<engine::RecordSet::AtHand> found = records.findAtHand(
        engine::RecordSet::FindKind::First, criterion, RecordsReadPastPageStart(settings));
    if (!found) {
        return engine::Result<void>(found.error());
    }
    if (found.value() == engine::RecordSet::AtHand::Answered) {
        return engine::Result<void>();
    }
    if (const engine::BookFile* file = records.file(); file && RestOfBookWithin(file->table())) {
        return records.findFirst(criterion);
    }
    return std::nullopt;
}

std::function<bool()> StillWhereAsked(const engine::DataControl& data) {
    // The source and bookmark are copied now, as the place to compare with; data is held by
    // reference and must outlive the returned function.
    return [&data, source = data.recordSource(), on = data.recordset().bookmark()] {
        return data.recordSource() == source && data.recordset().bookmark() == on;
    };
}

bool RestOfBookWithin(const engine::BookTable& table, int graceMs) {
    if (table.isLoaded()) {
        return true;
    }
    // Kept alive for the worker, which may call long after this wait has given up.
    const auto arrived = std::make_shared<std::promise<void>>();
    // The future is taken before the callback is registered, so an arrival at any moment after
    // that, even at once, is seen by the wait.
    std::future<void> done = arrived->get_future();
    table.whenLoaded([arrived] { arrived->set_value(); });
    return done.wait_for(std::chrono::milliseconds(graceMs)) == std::future_status::ready;
}

PendingStep::PendingStep(const engine::BookTable& table, QWidget* window,
                         platform::Pointer& pointer, const QString& text,
                         std::function<void()> step, std::function<void()> cancelled,
                         std::function<bool()> stillWanted)
    : window_(window), cancelled_(std::move(cancelled)), stillWanted_(std::move(stillWanted)) {
    QList<QPointer<PendingStep>>& steps = waitingSteps();
    steps.removeAll(nullptr);
    // The loop walks a copy because cancel() may destroy the earlier step, whose destructor
    // removes it from the shared list.
    for (const QPointer<PendingStep>& earlier : QList<QPointer<PendingStep>>(steps)) {
        if (earlier && earlier->window_ == window) {
            earlier->cancel();  // its owner drops it
        }
    }
    steps.append(this);
    notice_ = new WaitNotice(window, pointer, text);
    connect(notice_->cmdCancel, &QPushButton::clicked, this, &PendingStep::cancel);
    arrival_ = std::make_unique<RestOfBookArrival>(table, [this, step = std::move(step)] {
        if (stillWanted_ && !stillWanted_()) {
            cancel();
            return;
        }
        // The notice ends first because step() may destroy this object. RestOfBookArrival has
        // moved this callback into a local by then, so the captured step survives that.
        endNotice();
        step();  // may destroy this object
    });
    if (stillWanted_) {
        connect(&moves_, &QTimer::timeout, this, [this] {
            if (!stillWanted_()) {
                cancel();
            }
        });
        moves_.start(kMoveCheckMs);
    }
}

void PendingStep::cancel() {
    moves_.stop();
    endNotice();
    // Run from a copy: the member would be destroyed in the middle of its own call if the owner
    // drops this object.
    if (const std::function<void()> run = cancelled_) {
        run();  // may destroy this object
    }
}

PendingStep::~PendingStep() {
    waitingSteps().removeAll(this);
    endNotice();
}

WaitNotice* PendingStep::notice() const {
    return notice_.data();
}

void PendingStep::endNotice() {
    if (notice_) {
        notice_->finish();
        notice_.clear();
    }
}

}  // namespace orlenta::core
