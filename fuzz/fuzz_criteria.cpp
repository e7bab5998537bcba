// The criteria parser and evaluator on any text. Reference checks that follow from the
// logic alone: (x) OR (x) and (x) AND (x) select what x selects, and no section is
// selected by both x and NOT (x); all matches, the first and the last are those of asking
// row by row. Each with accents kept and with them ignored; a text holding no letter with
// an accent is selected the same either way.
#include "FuzzSupport.h"
#include "engine/criteria/Criteria.h"
#include "engine/text/AccentFold.h"
#include "engine/text/CaseFold.h"

#include <optional>

namespace {

using namespace orlenta;

using engine::AccentRule;

std::vector<bool> selection(const engine::Criterion& criterion) {
    const engine::BookTable& table = fuzz::sampleTable();
    std::vector<bool> rows;
    for (int row = 0; row < table.size(); ++row) {
        rows.push_back(criterion.matches(table, row));
    }
    return rows;
}

// The selection of the text by the rule, checked; nothing when it is refused.
std::optional<std::vector<bool>> check(const QString& text, AccentRule rule) {
    const engine::Result<engine::Criterion> parsed = engine::Criterion::parse(text, rule);
    if (!parsed) {
        if (parsed.message().isEmpty()) {
            fuzz::mismatch("a refusal without a message", text);
        }
        return std::nullopt;
    }
    const std::vector<bool> plain = selection(parsed.value());
    std::vector<int> chosen;
    for (size_t row = 0; row < plain.size(); ++row) {
        if (plain[row]) {
            chosen.push_back(static_cast<int>(row));
        }
    }
    const engine::BookTable& table = fuzz::sampleTable();
    if (parsed.value().allMatches(table) != chosen ||
        parsed.value().firstMatch(table, 0, table.size()) !=
            (chosen.empty() ? -1 : chosen.front()) ||
        parsed.value().lastMatch(table, 0, table.size()) != (chosen.empty() ? -1 : chosen.back())) {
        fuzz::mismatch("asking over all rows differs from asking row by row", text);
    }
    const QString wrapped = QLatin1Char('(') + text + QLatin1Char(')');
    for (const char* join : {" OR ", " AND "}) {
        const auto doubled =
            engine::Criterion::parse(wrapped + QLatin1String(join) + wrapped, rule);
        if (!doubled || selection(doubled.value()) != plain) {
            fuzz::mismatch(join, text);
        }
    }
    const auto negated = engine::Criterion::parse(QStringLiteral("NOT ") + wrapped, rule);
    if (!negated) {
        fuzz::mismatch("NOT of a valid criterion is refused", text);
    }
    const std::vector<bool> opposite = selection(negated.value());
    for (size_t row = 0; row < plain.size(); ++row) {
        if (plain[row] && opposite[row]) {
            fuzz::mismatch("x and NOT x both select a section", text);
        }
    }
    return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::textOf(data, size);
    const std::optional<std::vector<bool>> kept = check(text, AccentRule::Kept);
    const std::optional<std::vector<bool>> ignored = check(text, AccentRule::Ignored);
    if (kept.has_value() != ignored.has_value()) {
        fuzz::mismatch("the criterion is valid by one rule only", text);
    }
    if (kept && !engine::hasAccents(engine::FoldedText(engine::foldCase(text)))) {
        const engine::BookTable& table = fuzz::sampleTable();
        for (size_t row = 0; row < kept->size(); ++row) {
            if ((*kept)[row] != (*ignored)[row] &&
                !engine::hasAccents(table.folded(static_cast<int>(row), engine::Field::Body)) &&
                !engine::hasAccents(table.folded(static_cast<int>(row), engine::Field::Roman)) &&
                !engine::hasAccents(table.folded(static_cast<int>(row), engine::Field::Note))) {
                fuzz::mismatch("a section without accents is selected by one rule only", text);
            }
        }
    }
    return 0;
}
