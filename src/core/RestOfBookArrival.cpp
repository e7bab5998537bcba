#include "core/RestOfBookArrival.h"

#include "core/RestOfBookWait.h"
#include "engine/table/BookTable.h"

#include <mutex>

namespace orlenta::core {

struct RestOfBookArrival::Link {
    std::mutex mutex;
    RestOfBookArrival* target = nullptr;
};

RestOfBookArrival::RestOfBookArrival(const engine::BookTable& table, std::function<void()> arrived)
    : link_(std::make_shared<Link>()), arrived_(std::move(arrived)) {
    link_->target = this;
    table.whenLoaded([link = link_] {
        const std::lock_guard<std::mutex> lock(link->mutex);
        if (RestOfBookArrival* target = link->target) {
            // Posted to the GUI thread; a target deleted before it runs gets nothing.
            QMetaObject::invokeMethod(
                target, [target] { target->deliver(); }, Qt::QueuedConnection);
        }
    });
}

RestOfBookArrival::~RestOfBookArrival() {
    const std::lock_guard<std::mutex> lock(link_->mutex);
    link_->target = nullptr;
}

void RestOfBookArrival::deliver() {
    if (IsWaitingForRestOfBook()) {
        // The operation waiting is woken by the same arrival: it goes first, whole.
        QMetaObject::invokeMethod(
            this, [this] { deliver(); }, Qt::QueuedConnection);
        return;
    }
    if (const std::function<void()> arrived = std::exchange(arrived_, {})) {
        arrived();  // may delete this object
    }
}

}  // namespace orlenta::core
