#pragma once

#include "engine/BigramSignature.h"
#include "engine/Criteria.h"
#include "engine/Pattern.h"

#include <memory>
#include <optional>

namespace orlenta::engine {

// One node of a parsed criterion. The tree is immutable once built, so criteria that
// are copied share it.
struct Criterion::Node {
    enum class Kind { And, Or, Not, Compare, Like, IsNull };
    enum class Comparison { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

    Kind kind = Kind::Compare;
    std::unique_ptr<const Node> left;   // And, Or, Not
    std::unique_ptr<const Node> right;  // And, Or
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
    std::optional<BigramSignature> prefilter;
};

}  // namespace orlenta::engine
