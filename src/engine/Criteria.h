#pragma once

#include "engine/BookTable.h"
#include "engine/Result.h"

#include <QString>

#include <memory>
#include <optional>

namespace orlenta::engine {

// A parsed condition over one section: comparisons (`=`, `<>`, `<`, `>`, `<=`, `>=`)
// of a field with a number or a quoted text, `field LIKE 'pattern'`, joined by
// NOT, AND, OR and parentheses, AND binding tighter than OR. Literals may be in
// single or double quotes with the quote doubled inside. `=` compares numbers
// with numbers and text with text; a number compared with a text is false.
class Criterion {
  public:
    static Result<Criterion> parse(const QString& text);

    bool matches(const BookTable& table, int row) const;

    Criterion(const Criterion&);
    Criterion& operator=(const Criterion&);
    Criterion(Criterion&&) noexcept;
    Criterion& operator=(Criterion&&) noexcept;
    ~Criterion();

    struct Node;

  private:
    explicit Criterion(std::shared_ptr<const Node> root);
    std::shared_ptr<const Node> root_;
};

// A record source: either a bare table name or `SELECT * FROM table [WHERE condition]`.
// Table names are matched without regard to case; only tblMain exists.
struct RecordSource {
    std::optional<Criterion> where;  // empty: every row
};

Result<RecordSource> parseRecordSource(const QString& text);

}  // namespace orlenta::engine
