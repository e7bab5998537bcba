/*
 * Points the data control back at the whole table; the query flag is cleared before the refresh
 * and stays cleared if that fails.
 */
#include "core/WholeBook.h"

#include "core/AppCore.h"
#include "engine/records/RecordSet.h"

namespace orlenta::core {

void ShowWholeBook(core::AppCore& core, engine::DataControl& data) {
    core.InQuery = false;
    data.setRecordSource(engine::kWholeTable);
    const engine::Result<void> refreshed = data.refresh();
    if (!refreshed) {
        core.message(refreshed.message(), platform::MessageIcon::Critical);
    }
}

}  // namespace orlenta::core
