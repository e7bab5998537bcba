#pragma once

#include "engine/criteria/Criteria.h"
#include "engine/criteria/Pattern.h"
#include "engine/text/BigramSignature.h"

#include <memory>
#include <optional>
#include <vector>

namespace orlenta::engine {

// Levels of parentheses and NOT a criterion may nest; far beyond anything a person writes,
// far below what would exhaust the stack.
inline constexpr int kMaxCriteriaNesting = 256;

// One node of a parsed criterion. The tree is immutable once built, so criteria that
// are copied share it. The parser bounds its depth (kMaxCriteriaNesting), so walking and
// destroying it recursively is safe.
struct Criterion::Node {
    enum class Kind { And, Or, Not, Compare, Like, IsNull };
    enum class Comparison { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

    Kind kind = Kind::Compare;
    // And, Or: every term of one chain, so a long chain is one level deep, not thousands.
    std::vector<std::unique_ptr<const Node>> terms;
    std::unique_ptr<const Node> operand;  // Not
    Field field = Field::Id;
    Comparison comparison = Comparison::Equal;
    bool negated = false;  // NOT LIKE, IS NOT NULL

    // Compare: the literal. A whole number keeps its exact value besides the double.
    bool literalIsNumber = false;
    bool literalIsInteger = false;
    qint64 integer = 0;
    double number = 0;
    QString foldedText;  // text literals are compared folded, as Jet compares without case

    std::optional<LikePattern> pattern;  // Like
    // Like: the pairs of characters of the pattern's required text, when it has any.
    std::optional<BigramSignature::Words> prefilter;
};

}  // namespace orlenta::engine
