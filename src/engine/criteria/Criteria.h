#pragma once

#include "engine/base/Result.h"
#include "engine/table/BookTable.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace orlenta::engine {

// A parsed condition over one section: comparisons (`=`, `<>`, `<`, `>`, `<=`, `>=`)
// of a field with a number or a quoted text, `field LIKE 'pattern'`, joined by
// NOT, AND, OR and parentheses, AND binding tighter than OR. Literals may be in
// single or double quotes with the quote doubled inside. `=` compares numbers
// with numbers and text with text; a number compared with a text is false. Texts compare
// without regard to case, and without regard to accents where the rule ignores them.
class Criterion {
  public:
    static Result<Criterion> parse(const QString& text, AccentRule rule = AccentRule::Kept);
    AccentRule accentRule() const { return rule_; }

    bool matches(const BookTable& table, int row) const;
    // The first of rows [first, end) that matches, or -1.
    int firstMatch(const BookTable& table, int first, int end) const;
    // The last of rows [first, end) that matches, or -1.
    int lastMatch(const BookTable& table, int first, int end) const;
    // Every row of the table that matches, in order.
    std::vector<int> allMatches(const BookTable& table) const;

    Criterion(const Criterion&);
    Criterion& operator=(const Criterion&);
    Criterion(Criterion&&) noexcept;
    Criterion& operator=(Criterion&&) noexcept;
    ~Criterion();

    struct Node;

  private:
    Criterion(std::shared_ptr<const Node> root, AccentRule rule);
    std::shared_ptr<const Node> root_;
    AccentRule rule_ = AccentRule::Kept;
};

// The book's one table; as a record source it means every section, in reading order.
inline const QString kWholeTable = QStringLiteral("tblMain");

// `text` as a literal between `quote` characters, each quote inside doubled, so that no
// text can reach beyond its literal.
QString QuotedLiteral(const QString& text, QChar quote);
// "field LIKE '*text*'": the sections whose field holds the text anywhere. The text's
// pattern characters keep their meaning.
QString ContainsCriterion(const QString& field, const QString& text);

// A record source: either a bare table name or `SELECT * FROM table [WHERE condition]`.
// Table names are matched without regard to case; only tblMain exists.
struct RecordSource {
    std::optional<Criterion> where;  // empty: every row
};

Result<RecordSource> parseRecordSource(const QString& text, AccentRule rule = AccentRule::Kept);

}  // namespace orlenta::engine
