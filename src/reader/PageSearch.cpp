#include "reader/PageSearch.h"

#include "core/AppCore.h"
#include "core/PendingStep.h"
#include "engine/records/RecordSet.h"

#include <QString>

namespace orlenta::reader {
namespace {

QString pageCriterion(int page) {
    return QStringLiteral("page =") + QString::number(page);
}

}  // namespace

bool FindFirstOnPage(core::AppCore& core, engine::RecordSet& records, int page) {
    // The reposition handling reports the outcome through PageFound. A criterion the engine
    // refuses raises no notification, so PageFound would be stale: that counts as a miss.
    const engine::Result<void> searched = records.findFirst(pageCriterion(page));
    return searched.ok() && core.PageFound;
}

std::optional<bool> FindFirstOnPageAtHand(core::AppCore& core, engine::RecordSet& records,
                                          int page) {
    const std::optional<engine::Result<void>> searched =
        core::FindFirstAtHand(records, pageCriterion(page), core.displaySettings);
    if (!searched) {
        return std::nullopt;
    }
    return searched->ok() && core.PageFound;
}

bool FindFirstOnFollowingPages(core::AppCore& core, engine::RecordSet& records, int page) {
    for (int k = 1; k <= kFurtherPages; ++k) {
        if (FindFirstOnPage(core, records, page + k)) {
            return true;
        }
    }
    return false;
}

}  // namespace orlenta::reader
