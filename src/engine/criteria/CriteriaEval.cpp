#include "engine/criteria/CriteriaNode.h"
#include "engine/criteria/TermScan.h"

#include "engine/text/ColumnScan.h"
#include "engine/text/SubstringSearch.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orlenta::engine {

namespace {

using Node = Criterion::Node;

// Jet's three-valued logic: a comparison with NULL is unknown, and NOT of unknown is
// still unknown, so `NOT note LIKE '*x*'` does not pick the sections without a note.
enum class Truth : std::int8_t { False, True, Unknown };

Truth truth(bool value) {
    return value ? Truth::True : Truth::False;
}

Truth negate(Truth value) {
    switch (value) {
        case Truth::False:
            return Truth::True;
        case Truth::True:
            return Truth::False;
        case Truth::Unknown:
            break;
    }
    return Truth::Unknown;
}

bool isNumberField(Field field) {
    return field == Field::Id || field == Field::Page;
}

std::optional<qint64> numberOf(const Section& section, Field field) {
    return field == Field::Id ? std::optional<qint64>(section.id) : section.page;
}

bool isNull(const Section& section, Field field) {
    switch (field) {
        case Field::Id:
            return false;
        case Field::Page:
            return !section.page;
        case Field::Roman:
            return !section.roman;
        case Field::Body:
            return !section.body;
        case Field::Note:
            return !section.note;
    }
    return true;
}

// The folded column of each text field, looked up once for a whole run of rows rather than
// for every row and term.
class Columns {
  public:
    Columns(const BookTable& table, AccentRule rule) : table(table), rule_(rule) {}

    const FoldedColumn& of(Field field) {
        const FoldedColumn*& column = columns_[static_cast<size_t>(field)];
        if (!column) {
            column = table.foldedColumn(field, rule_);
        }
        return *column;
    }
    // The folded text of a text field, and whether it is NULL. A folded text is as long as
    // its text, so only an empty one leaves the row itself to be read.
    const FoldedText& text(Field field, int row, bool& null) {
        const FoldedText& folded = of(field).texts[static_cast<size_t>(row)];
        null = folded.isEmpty() && isNull(table.at(row), field);
        return folded;
    }

    const BookTable& table;

  private:
    AccentRule rule_;
    std::array<const FoldedColumn*, static_cast<size_t>(Field::Note) + 1> columns_{};
};

bool holds(Node::Comparison comparison, int order) {
    switch (comparison) {
        case Node::Comparison::Equal:
            return order == 0;
        case Node::Comparison::NotEqual:
            return order != 0;
        case Node::Comparison::Less:
            return order < 0;
        case Node::Comparison::Greater:
            return order > 0;
        case Node::Comparison::LessEqual:
            return order <= 0;
        case Node::Comparison::GreaterEqual:
            return order >= 0;
    }
    return false;
}

template <typename T>
int threeWay(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

Truth compare(const Node& node, Columns& columns, int row) {
    if (isNumberField(node.field)) {
        const Section& section = columns.table.at(row);
        if (isNull(section, node.field)) {
            return Truth::Unknown;
        }
        if (!node.literalIsNumber) {
            return Truth::False;  // a number is never equal to, nor ordered with, a text
        }
        const qint64 value = *numberOf(section, node.field);
        const int order = node.literalIsInteger ? threeWay(value, node.integer)
                                                : threeWay(static_cast<double>(value), node.number);
        return truth(holds(node.comparison, order));
    }
    bool null = false;
    const FoldedText& text = columns.text(node.field, row, null);
    if (null) {
        return Truth::Unknown;
    }
    if (node.literalIsNumber) {
        return Truth::False;
    }
    return truth(holds(node.comparison, text.compare(QStringView(node.foldedText))));
}

// LIKE on a number compares its decimal digits, which need no folding and no heap.
bool numberMatches(const LikePattern& pattern, qint64 value) {
    char16_t digits[24];
    int at = 24;
    const bool negative = value < 0;
    quint64 magnitude = negative ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    do {
        digits[--at] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) {
        digits[--at] = u'-';
    }
    return pattern.matchesFolded(QStringView(digits + at, 24 - at));
}

Truth like(const Node& node, Columns& columns, int row) {
    if (isNumberField(node.field)) {
        const Section& section = columns.table.at(row);
        if (isNull(section, node.field)) {
            return Truth::Unknown;
        }
        const bool matched = numberMatches(*node.pattern, *numberOf(section, node.field));
        return truth(matched != node.negated);
    }
    bool null = false;
    const FoldedText& text = columns.text(node.field, row, null);
    if (null) {
        return Truth::Unknown;
    }
    if (node.prefilter &&
        !columns.of(node.field).signatureOf(static_cast<size_t>(row)).covers(*node.prefilter)) {
        return truth(node.negated);  // the text lacks the pattern's required part
    }
    const bool matched = node.pattern->matchesFolded(text);
    return truth(matched != node.negated);
}

bool isNullAt(Field field, Columns& columns, int row) {
    if (isNumberField(field)) {
        return isNull(columns.table.at(row), field);
    }
    bool null = false;
    columns.text(field, row, null);
    return null;
}

Truth evaluate(const Node& node, Columns& columns, int row) {
    switch (node.kind) {
        case Node::Kind::And:
        case Node::Kind::Or: {
            // One term decides an AND when false, an OR when true; unknown only when none does
            // and not all agree.
            const Truth decisive = node.kind == Node::Kind::And ? Truth::False : Truth::True;
            Truth outcome = negate(decisive);
            for (const auto& term : node.terms) {
                const Truth value = evaluate(*term, columns, row);
                if (value == decisive) {
                    return decisive;
                }
                if (value == Truth::Unknown) {
                    outcome = Truth::Unknown;
                }
            }
            return outcome;
        }
        case Node::Kind::Not:
            return negate(evaluate(*node.operand, columns, row));
        case Node::Kind::Compare:
            return compare(node, columns, row);
        case Node::Kind::Like:
            return like(node, columns, row);
        case Node::Kind::IsNull:
            return truth(isNullAt(node.field, columns, row) != node.negated);
    }
    return Truth::Unknown;
}

// `field LIKE '*text*'` alone, as every find asks, can be answered by scans down the
// column. NULL texts are folded empty and so hold nothing, as LIKE on NULL is never true.
const SubstringSearcher* scannedText(const Node& node) {
    if (node.kind != Node::Kind::Like || node.negated || isNumberField(node.field)) {
        return nullptr;
    }
    const SubstringSearcher* text = node.pattern->containedText();
    return text && text->size() > 0 ? text : nullptr;
}

// Any other `field LIKE pattern` with a plain character: scans for the pattern's key, each
// hit checked where it lies. A pattern with a plain character never matches an empty text,
// so the NULL texts, folded empty, are rightly passed over.
struct ScannedPattern {
    const SubstringSearcher* key = nullptr;
    CheckHit check;
    explicit operator bool() const { return key != nullptr; }
};

ScannedPattern scannedPattern(const Node& node) {
    if (node.kind != Node::Kind::Like || node.negated || isNumberField(node.field)) {
        return {};
    }
    const LikePattern& pattern = *node.pattern;
    const SubstringSearcher* key = pattern.scanKey();
    if (!key) {
        return {};
    }
    return {key, [&pattern](const FoldedText& text, qsizetype offset) {
                return pattern.checkHit(text, offset);
            }};
}

}  // namespace

bool Criterion::matches(const BookTable& table, int row) const {
    Columns columns(table, rule_);
    return root_ && evaluate(*root_, columns, row) == Truth::True;
}

int Criterion::firstMatch(const BookTable& table, int first, int end) const {
    if (!root_) {
        return -1;
    }
    const Node& node = *root_;
    if (const SubstringSearcher* text = scannedText(node)) {
        return table.firstRowContaining(node.field, *text, first, end, rule_);
    }
    if (const ScannedPattern scan = scannedPattern(node); scan && first < end) {
        const ColumnHit hit =
            findInColumn(*table.foldedColumn(node.field, rule_), *scan.key,
                         static_cast<size_t>(first), static_cast<size_t>(end), scan.check);
        return hit.found() ? static_cast<int>(hit.row) : -1;
    }
    if (const std::optional<TermScan> terms = TermScan::of(node)) {
        return terms->firstMatch(*table.foldedColumn(terms->field(), rule_), first, end);
    }
    Columns columns(table, rule_);
    for (int row = first; row < end; ++row) {
        if (evaluate(node, columns, row) == Truth::True) {
            return row;
        }
    }
    return -1;
}

int Criterion::lastMatch(const BookTable& table, int first, int end) const {
    if (!root_) {
        return -1;
    }
    const Node& node = *root_;
    const SubstringSearcher* text = scannedText(node);
    const ScannedPattern scan = text ? ScannedPattern{} : scannedPattern(node);
    if (text || scan) {
        // Scans run forward: windows of rows back from the end, each the last hit in it,
        // growing so that a text found nowhere costs about one scan of the whole range. The
        // cap bounds the hits one window may walk through.
        constexpr int kFirstWindow = 64;
        constexpr int kLongestWindow = 4096;
        const FoldedColumn& column = *table.foldedColumn(node.field, rule_);
        int window = kFirstWindow;
        for (int past = end; past > first;
             past -= window, window = std::min(window * 2, kLongestWindow)) {
            const int from = std::max(first, past - window);
            int last = -1;
            const auto take = [&last](size_t row) { last = static_cast<int>(row); };
            if (text) {
                forEachRowContaining(column, *text, static_cast<size_t>(from),
                                     static_cast<size_t>(past), take);
            } else {
                forEachRowMatching(column, *scan.key, static_cast<size_t>(from),
                                   static_cast<size_t>(past), scan.check, take);
            }
            if (last >= 0) {
                return last;
            }
        }
        return -1;
    }
    if (const std::optional<TermScan> terms = TermScan::of(node)) {
        return terms->lastMatch(*table.foldedColumn(terms->field(), rule_), first, end);
    }
    Columns columns(table, rule_);
    for (int row = end - 1; row >= first; --row) {
        if (evaluate(node, columns, row) == Truth::True) {
            return row;
        }
    }
    return -1;
}

std::vector<int> Criterion::allMatches(const BookTable& table) const {
    std::vector<int> rows;
    if (!root_) {
        return rows;
    }
    const Node& node = *root_;
    const int end = table.size();
    if (const SubstringSearcher* text = scannedText(node)) {
        forEachRowContaining(*table.foldedColumn(node.field, rule_), *text, 0,
                             static_cast<size_t>(end),
                             [&rows](size_t row) { rows.push_back(static_cast<int>(row)); });
        return rows;
    }
    if (const ScannedPattern scan = scannedPattern(node)) {
        forEachRowMatching(*table.foldedColumn(node.field, rule_), *scan.key, 0,
                           static_cast<size_t>(end), scan.check,
                           [&rows](size_t row) { rows.push_back(static_cast<int>(row)); });
        return rows;
    }
    if (const std::optional<TermScan> terms = TermScan::of(node)) {
        return terms->allMatches(*table.foldedColumn(terms->field(), rule_));
    }
    Columns columns(table, rule_);
    for (int row = 0; row < end; ++row) {
        if (evaluate(node, columns, row) == Truth::True) {
            rows.push_back(row);
        }
    }
    return rows;
}

Criterion::Criterion(std::shared_ptr<const Node> root, AccentRule rule)
    : root_(std::move(root)), rule_(rule) {}
Criterion::Criterion(const Criterion&) = default;
Criterion& Criterion::operator=(const Criterion&) = default;
Criterion::Criterion(Criterion&&) noexcept = default;
Criterion& Criterion::operator=(Criterion&&) noexcept = default;
Criterion::~Criterion() = default;

}  // namespace orlenta::engine
