#include "reader/PageSearch.h"

#include "core/AppCore.h"
#include "engine/records/RecordSet.h"

#include <QString>

namespace orlenta::reader {

bool FindFirstOnPage(core::AppCore& core, engine::RecordSet& records, int page) {
    // The reposition handling reports the outcome through PageFound. A criterion the engine
    // refuses raises no notification, so PageFound would be stale: that counts as a miss.
    const engine::Result<void> searched =
        records.findFirst(QStringLiteral("page =") + QString::number(page));
    return searched.ok() && core.PageFound;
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
