// The record-source parser on any text, checked against the criteria parser: the text as
// the WHERE of a SELECT is taken exactly when it is taken as a criterion, and selects the
// same sections; so is the text itself, whatever it is, without a crash.
#include "FuzzSupport.h"
#include "engine/criteria/Criteria.h"

namespace {

using namespace orlenta;

std::vector<bool> selection(const std::optional<engine::Criterion>& criterion) {
    const engine::BookTable& table = fuzz::sampleTable();
    std::vector<bool> rows;
    for (int row = 0; row < table.size(); ++row) {
        rows.push_back(!criterion || criterion->matches(table, row));
    }
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::textOf(data, size);
    const engine::Result<engine::RecordSource> whole = engine::parseRecordSource(text);
    if (whole) {
        selection(whole.value().where);
    } else if (whole.message().isEmpty()) {
        fuzz::mismatch("a refusal without a message", text);
    }

    const engine::Result<engine::RecordSource> select =
        engine::parseRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE ") + text);
    const engine::Result<engine::Criterion> criterion = engine::Criterion::parse(text);
    if (select.ok() != criterion.ok()) {
        fuzz::mismatch("WHERE and criterion disagree on validity", text);
    }
    if (select && selection(select.value().where) != selection(criterion.value())) {
        fuzz::mismatch("WHERE and criterion select differently", text);
    }
    return 0;
}
