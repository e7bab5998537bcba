/*
 * Evaluates a parsed criterion against the rows of a table and finds the first row that satisfies
 * it. Both public entry points walk the node tree through evaluate, which hands comparisons to
 * compare and LIKE to like. Results stay three-valued until the top, where just True counts as a
 * match and Unknown is dropped. A lone LIKE for contained text skips the tree and scans the column
 * instead. Nothing here changes the tree or the table.
 */
#include "engine/CriteriaNode.h"

#include "engine/SubstringSearch.h"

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

// Unknown stays Unknown, so a NOT above a NULL comparison cannot turn the row into a match.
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

// Anything but Id yields the page, so ask isNumberField first. The callers also check isNull
// before they dereference the result.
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

// Looks just at the sign of `order`, so a text comparison may return any negative or positive
// number.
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
    // Compares instead of subtracting, which could overflow for integers far apart: 3 and 5 give
    // -1.
    return a < b ? -1 : (b < a ? 1 : 0);
}

Truth compare(const Node& node, const BookTable& table, int row) {
    const Section& section = table.at(row);
    if (isNull(section, node.field)) {
        return Truth::Unknown;
    }
    // This holds for `<>` as well: a page compared as `<> 'x'` is False, and a NOT around it is
    // therefore True. NULL was sorted out above and stays Unknown.
    if (isNumberField(node.field) != node.literalIsNumber) {
        return Truth::False;  // a number is never equal to, nor ordered with, a text
    }
    if (node.literalIsNumber) {
        const qint64 value = *numberOf(section, node.field);
        // Whole literals are compared as integers because a double cannot hold every 64-bit value:
        // 9007199254740993 would round to 9007199254740992 and equal the wrong ID. With a fraction
        // the value is widened, so 3 against 3.5 gives -1.
        const int order = node.literalIsInteger ? threeWay(value, node.integer)
                                                : threeWay(static_cast<double>(value), node.number);
        return truth(holds(node.comparison, order));
    }
    const int order = table.folded(row, node.field).compare(QStringView(node.foldedText));
    return truth(holds(node.comparison, order));
}

// LIKE on a number compares its decimal digits, which need no folding and no heap.
bool numberMatches(const LikePattern& pattern, qint64 value) {
    // The longest value has 19 digits and a sign, so 24 units suffice. Digits are written from the
    // end backwards: -12 fills places 23, 22 and 21, and the view starts at 21.
    char16_t digits[24];
    int at = 24;
    const bool negative = value < 0;
    // Negating after the cast to unsigned keeps the smallest qint64 defined, since its magnitude
    // does not fit the signed type.
    quint64 magnitude = negative ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    // The body runs at least once, so zero gives the digit 0 and not an empty text.
    do {
        digits[--at] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) {
        digits[--at] = u'-';
    }
    return pattern.matchesFolded(QStringView(digits + at, 24 - at));
}

Truth like(const Node& node, const BookTable& table, int row) {
    const Section& section = table.at(row);
    // Tested before `negated` is applied, so NOT LIKE on a NULL field is Unknown and not True.
    if (isNull(section, node.field)) {
        return Truth::Unknown;
    }
    if (isNumberField(node.field)) {
        const bool matched = numberMatches(*node.pattern, *numberOf(section, node.field));
        return truth(matched != node.negated);
    }
    // The prefilter can only rule a row out. When it says the text may be there, the pattern
    // itself still decides below.
    if (node.prefilter && !table.mayContain(row, node.field, *node.prefilter)) {
        return truth(node.negated);  // the text lacks the pattern's required part
    }
    const bool matched = node.pattern->matchesFolded(table.folded(row, node.field));
    return truth(matched != node.negated);
}

Truth evaluate(const Node& node, const BookTable& table, int row) {
    switch (node.kind) {
        case Node::Kind::And:
        case Node::Kind::Or: {
            // One term decides an AND when false, an OR when true; unknown only when none does
            // and not all agree.
            const Truth decisive = node.kind == Node::Kind::And ? Truth::False : Truth::True;
            // Starts from the answer that holds when no term objects: True for AND, False for OR.
            Truth outcome = negate(decisive);
            for (const auto& term : node.terms) {
                const Truth value = evaluate(*term, table, row);
                if (value == decisive) {
                    return decisive;
                }
                // The loop goes on after an Unknown because a later term may still decide: Unknown
                // AND False is False, while Unknown AND True stays Unknown.
                if (value == Truth::Unknown) {
                    outcome = Truth::Unknown;
                }
            }
            return outcome;
        }
        case Node::Kind::Not:
            return negate(evaluate(*node.operand, table, row));
        case Node::Kind::Compare:
            return compare(node, table, row);
        case Node::Kind::Like:
            return like(node, table, row);
        case Node::Kind::IsNull:
            // IS NULL is never Unknown; the missing value is the very thing asked about.
            return truth(isNull(table.at(row), node.field) != node.negated);
    }
    return Truth::Unknown;
}

}  // namespace

// A criterion without a tree, as after a move, matches no row.
bool Criterion::matches(const BookTable& table, int row) const {
    return root_ && evaluate(*root_, table, row) == Truth::True;
}

// Searches rows from `first` up to but not including `end`, and returns -1 when none matches or
// the range is empty.
int Criterion::firstMatch(const BookTable& table, int first, int end) const {
    if (!root_) {
        return -1;
    }
    // `field LIKE '*text*'` alone, as every find asks: one scan down the column. NULL
    // texts are folded empty and so hold nothing, as LIKE on NULL is never true.
    const Node& node = *root_;
    // A number field has to take the slow loop, where its digits are produced row by row. A
    // negated LIKE needs the rows that lack the text, which this scan does not look for.
    if (node.kind == Node::Kind::Like && !node.negated && !isNumberField(node.field)) {
        const SubstringSearcher* text = node.pattern->containedText();
        if (text && text->size() > 0) {
            return table.firstRowContaining(node.field, *text, first, end);
        }
    }
    for (int row = first; row < end; ++row) {
        if (evaluate(node, table, row) == Truth::True) {
            return row;
        }
    }
    return -1;
}

Criterion::Criterion(std::shared_ptr<const Node> root) : root_(std::move(root)) {}
// Copies share one tree through the pointer, which is sound because the nodes are const.
Criterion::Criterion(const Criterion&) = default;
Criterion& Criterion::operator=(const Criterion&) = default;
Criterion::Criterion(Criterion&&) noexcept = default;
Criterion& Criterion::operator=(Criterion&&) noexcept = default;
Criterion::~Criterion() = default;

}  // namespace orlenta::engine
