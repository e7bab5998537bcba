#include "core/PendingStep.h"

#include "core/RestOfBookArrival.h"
#include "core/WaitNotice.h"

#include "engine/table/BookTable.h"

#include <QCoreApplication>
#include <QPushButton>

#include <chrono>
#include <future>

namespace orlenta::core {

namespace {

// How often a waiting step looks whether the reader has moved on.
constexpr int kMoveCheckMs = 50;

}  // namespace

QString LookingThroughTheRest() {
    return QCoreApplication::translate("PendingStep", "Looking through the rest of the book...");
}

bool RestOfBookWithin(const engine::BookTable& table, int graceMs) {
    if (table.isLoaded()) {
        return true;
    }
    // Kept alive for the worker, which may call long after this wait has given up.
    const auto arrived = std::make_shared<std::promise<void>>();
    std::future<void> done = arrived->get_future();
    table.whenLoaded([arrived] { arrived->set_value(); });
    return done.wait_for(std::chrono::milliseconds(graceMs)) == std::future_status::ready;
}

PendingStep::PendingStep(const engine::BookTable& table, QWidget* window,
                         platform::Pointer& pointer, const QString& text,
                         std::function<void()> step, std::function<void()> cancelled,
                         std::function<bool()> stillWanted)
    : notice_(new WaitNotice(window, pointer, text)),
      cancelled_(std::move(cancelled)),
      stillWanted_(std::move(stillWanted)) {
    connect(notice_->cmdCancel, &QPushButton::clicked, this, &PendingStep::cancel);
    arrival_ = std::make_unique<RestOfBookArrival>(table, [this, step = std::move(step)] {
        if (stillWanted_ && !stillWanted_()) {
            cancel();
            return;
        }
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
    if (const std::function<void()> run = cancelled_) {
        run();  // may destroy this object
    }
}

PendingStep::~PendingStep() {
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
