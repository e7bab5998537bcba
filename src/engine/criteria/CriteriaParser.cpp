/*
 * Turns a criterion's text into the node tree by recursive descent. The parse methods share
 * token_, the one token read ahead: they look at it, consume what they recognise through
 * advance(), and leave the next one to their caller. The first error is kept in error_, and a null
 * result carries the failure upwards. A non-null result alone does not prove success, because some
 * closing advance() calls ignore their outcome, so parseAll() checks error_ last, before
 * Criterion::parse() wraps the tree.
 */
#include "engine/criteria/CriteriaLexer.h"
#include "engine/criteria/CriteriaNode.h"

#include <QCoreApplication>

#include <utility>

namespace orlenta::engine {

namespace {

using Node = Criterion::Node;
using NodePtr = std::unique_ptr<const Node>;

// The lexer gives keywords the kind Name too, so parsePrimary() must rule them out before it looks
// for a field.
bool isReservedWord(const CriteriaToken& token) {
    for (const char* word : {"AND", "OR", "NOT", "LIKE", "IS", "NULL"}) {
        if (token.isKeyword(QLatin1StringView(word))) {
            return true;
        }
    }
    return false;
}

// Recursive descent over: or := and (OR and)*; and := not (AND not)*;
// not := NOT not | primary; primary := ( or ) | field test. Recursion goes only as deep as
// the nesting, which is bounded.
class ConditionParser {
  public:
    ConditionParser(QStringView text, AccentRule rule)
        : lexer_(text, QCoreApplication::translate("CriteriaParser", "Syntax error in criteria")),
          rule_(rule) {}

    Result<NodePtr> parseAll() {
        if (!advance()) {
            return *error_;
        }
        NodePtr root = parseOr();
        // One condition must use up the whole text: a leftover token, such as a closing
        // parenthesis that was never opened, is reported here.
        if (root && token_.kind != TokenKind::End) {
            fail(QCoreApplication::translate("CriteriaParser", "unexpected '%1'")
                     .arg(lexer_.source(token_)));
        }
        if (error_) {
            return *error_;
        }
        return NodePtr(std::move(root));
    }

  private:
    bool advance() {
        // Once an error is set no more text is read, and a failed read leaves token_ on the old
        // token.
        if (error_) {
            return false;
        }
        Result<CriteriaToken> next = lexer_.next();
        if (!next) {
            error_ = next.error();
            return false;
        }
        token_ = std::move(next.value());
        return true;
    }

    NodePtr fail(const QString& what) {
        // The first message wins: a later complaint may be a mere consequence, such as a leftover
        // token found after the lexer has already failed.
        if (!error_) {
            error_ = lexer_.error(what, token_.character());
        }
        return nullptr;
    }

    NodePtr failWith(Error error) {
        if (!error_) {
            error_ = std::move(error);
        }
        return nullptr;
    }

    // A chain of terms joined by one keyword becomes one node holding them all.
    template <typename ParseTerm>
    NodePtr parseChain(Node::Kind kind, const char* keyword, ParseTerm parseTerm) {
        NodePtr first = parseTerm();
        // A lone term is returned as it is; A AND B AND C gives one And node with three terms.
        if (!first || !token_.isKeyword(QLatin1StringView(keyword))) {
            return first;
        }
        auto chain = std::make_unique<Node>();
        chain->kind = kind;
        chain->terms.push_back(std::move(first));
        while (token_.isKeyword(QLatin1StringView(keyword))) {
            if (!advance()) {
                return nullptr;
            }
            NodePtr next = parseTerm();
            if (!next) {
                return nullptr;
            }
            chain->terms.push_back(std::move(next));
        }
        return chain;
    }

    // OR binds loosest: A OR B AND C becomes Or(A, And(B, C)), since each OR term is a whole AND
    // chain.
    NodePtr parseOr() {
        return parseChain(Node::Kind::Or, "OR", [this] { return parseAnd(); });
    }

    NodePtr parseAnd() {
        return parseChain(Node::Kind::And, "AND", [this] { return parseNot(); });
    }

    // Each NOT and each opening parenthesis goes one level deeper.
    bool enterLevel() {
        // Level 256 is still accepted and 257 fails. The count is not taken back then, which does
        // not matter because the error ends the parse.
        if (++depth_ > kMaxCriteriaNesting) {
            fail(QCoreApplication::translate("CriteriaParser", "nested more than %1 levels deep")
                     .arg(kMaxCriteriaNesting));
            return false;
        }
        return true;
    }

    NodePtr parseNot() {
        if (token_.isKeyword(QLatin1StringView("NOT"))) {
            if (!enterLevel() || !advance()) {
                return nullptr;
            }
            // The operand is one term, not a chain, so NOT A AND B negates A alone.
            NodePtr operand = parseNot();
            // Leaving the level here keeps depth_ a measure of nesting, so terms side by side do
            // not add up.
            --depth_;
            if (!operand) {
                return nullptr;
            }
            auto node = std::make_unique<Node>();
            node->kind = Node::Kind::Not;
            node->operand = std::move(operand);
            return node;
        }
        return parsePrimary();
    }

    NodePtr parsePrimary() {
        if (token_.isSymbol(u"(")) {
            if (!enterLevel() || !advance()) {
                return nullptr;
            }
            // Inside the parentheses the grammar starts over at its loosest level, so they can
            // hold an OR within an AND term.
            NodePtr inner = parseOr();
            --depth_;
            if (!inner) {
                return nullptr;
            }
            if (!token_.isSymbol(u")")) {
                return fail(QCoreApplication::translate("CriteriaParser", "expected ')'"));
            }
            // A failure here is left in error_ for parseAll(); the node is returned all the same.
            advance();
            return inner;
        }
        if (token_.kind != TokenKind::Name || isReservedWord(token_)) {
            return fail(QCoreApplication::translate("CriteriaParser", "expected a field name"));
        }
        const std::optional<Field> field = fieldByName(token_.value);
        if (!field) {
            return failWith(Error{
                QCoreApplication::translate("CriteriaParser", "Unknown field '%1' in criteria.")
                    .arg(token_.value)});
        }
        if (!advance()) {
            return nullptr;
        }
        return parseTest(*field);
    }

    // token_ stands just after the field name here. A NOT in this place sets negated on the node,
    // whereas a leading NOT builds a node of its own.
    NodePtr parseTest(Field field) {
        auto node = std::make_unique<Node>();
        node->field = field;
        if (token_.isKeyword(QLatin1StringView("IS"))) {
            node->kind = Node::Kind::IsNull;
            if (!advance()) {
                return nullptr;
            }
            if (token_.isKeyword(QLatin1StringView("NOT"))) {
                node->negated = true;
                if (!advance()) {
                    return nullptr;
                }
            }
            if (!token_.isKeyword(QLatin1StringView("NULL"))) {
                return fail(QCoreApplication::translate("CriteriaParser", "expected NULL"));
            }
            advance();
            return node;
        }
        if (token_.isKeyword(QLatin1StringView("NOT"))) {
            node->negated = true;
            if (!advance()) {
                return nullptr;
            }
            if (!token_.isKeyword(QLatin1StringView("LIKE"))) {
                return fail(QCoreApplication::translate("CriteriaParser", "expected LIKE"));
            }
        }
        if (token_.isKeyword(QLatin1StringView("LIKE"))) {
            node->kind = Node::Kind::Like;
            if (!advance()) {
                return nullptr;
            }
            if (token_.kind != TokenKind::Text) {
                return fail(
                    QCoreApplication::translate("CriteriaParser", "expected a quoted pattern"));
            }
            // Compiling now turns a malformed pattern into a parse error, and uses the same rule
            // that folds the text literals.
            Result<LikePattern> pattern = LikePattern::compile(token_.value, rule_);
            if (!pattern) {
                return failWith(pattern.error());
            }
            node->pattern = std::move(pattern.value());
            // A pair needs two characters: *ab* requires "ab" and gets a prefilter, while *a*b*
            // has only single letters and gets none.
            if (node->pattern->requiredText().size() >= 2) {
                BigramSignature required;
                required.add(node->pattern->requiredText());
                node->prefilter = required.words();
            }
            advance();
            return node;
        }
        if (!parseComparison(*node)) {
            return fail(QCoreApplication::translate("CriteriaParser",
                                                    "expected a comparison operator, LIKE or IS"));
        }
        if (!advance()) {
            return nullptr;
        }
        return parseLiteral(*node) ? std::move(node) : nullptr;
    }

    bool parseComparison(Node& node) const {
        using C = Node::Comparison;
        static const std::pair<const char16_t*, C> operators[] = {
            {u"=", C::Equal},   {u"<>", C::NotEqual},  {u"!=", C::NotEqual},    {u"<", C::Less},
            {u">", C::Greater}, {u"<=", C::LessEqual}, {u">=", C::GreaterEqual}};
        for (const auto& [symbol, comparison] : operators) {
            // The lexer has already joined two-character operators, so whole tokens are compared
            // and the order of the table does not matter.
            if (token_.isSymbol(symbol)) {
                node.kind = Node::Kind::Compare;
                node.comparison = comparison;
                return true;
            }
        }
        return false;
    }

    bool parseLiteral(Node& node) {
        if (token_.kind == TokenKind::Text) {
            node.foldedText = foldForSearch(token_.value, rule_);
            return advance();
        }
        bool negative = false;
        // The lexer returns a sign as a symbol of its own; one is accepted, so --5 fails at the
        // second.
        if (token_.isSymbol(u"-") || token_.isSymbol(u"+")) {
            negative = token_.isSymbol(u"-");
            if (!advance()) {
                return false;
            }
        }
        if (token_.kind != TokenKind::Number) {
            fail(QCoreApplication::translate("CriteriaParser",
                                             "expected a number or a quoted text"));
            return false;
        }
        node.literalIsNumber = true;
        // The sign goes in before the conversion because -9223372036854775808 fits 64 bits while
        // its digits without the sign do not.
        const QString digits = negative ? QLatin1Char('-') + token_.value : token_.value;
        bool isInteger = false;
        // For 1.5, or a whole number too large for 64 bits, this conversion fails:
        // literalIsInteger is false, integer is 0 and number holds the value as a double.
        node.integer = digits.toLongLong(&isInteger);
        node.literalIsInteger = isInteger;
        node.number = digits.toDouble();
        return advance();
    }

    CriteriaLexer lexer_;
    AccentRule rule_;
    CriteriaToken token_;
    std::optional<Error> error_;
    int depth_ = 0;
};

}  // namespace

Result<Criterion> Criterion::parse(const QString& text, AccentRule rule) {
    Result<NodePtr> root = ConditionParser(text, rule).parseAll();
    if (!root) {
        return root.error();
    }
    return Criterion(std::shared_ptr<const Node>(std::move(root.value())), rule);
}

}  // namespace orlenta::engine
