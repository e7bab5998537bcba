#pragma once

#include "engine/criteria/CriteriaNode.h"
#include "engine/text/NeedleSet.h"

#include <optional>
#include <vector>

namespace orlenta::engine {

// A criterion made only of AND and OR over two to eight `field LIKE '*text*'` on one text
// field, as the query dialog writes them: every text is looked for in one pass over each
// row, instead of one pass per term, and the rows lying side by side in one call. AND and OR
// of terms that are each true or not is settled as soon as enough of the texts are found,
// so the pass stops there and goes on at the next row's start.
class TermScan {
  public:
    static std::optional<TermScan> of(const Criterion::Node& root);

    // Whether the row's text satisfies the criterion; a NULL text holds no text, and so
    // satisfies none (LIKE on NULL is never true).
    bool matches(const FoldedText& text) const;
    Field field() const { return field_; }

    // The first (or last) of rows [first, end) that satisfies it, or -1; and all of them.
    int firstMatch(const FoldedColumn& column, int first, int end) const;
    int lastMatch(const FoldedColumn& column, int first, int end) const;
    std::vector<int> allMatches(const FoldedColumn& column) const;

  private:
    TermScan(Field field, std::vector<const SubstringSearcher*> texts,
             NeedleSet::Settled satisfied);
    // The same, with only the `possible` texts looked for: the row holds none of the others.
    bool matchesAmong(const NeedleSet& needles, const FoldedText& text,
                      NeedleSet::Found possible) const;
    // The pass over rows [first, end) of the column, its probes chosen by their first texts.
    NeedleSet tunedTo(const FoldedColumn& column, int first, int end) const;
    // Hands each of rows [first, end), in order, with whether it satisfies the criterion, to
    // `take`, which returns whether to go on.
    template <typename Take>
    void forEachRow(const FoldedColumn& column, int first, int end, Take take) const;

    Field field_;
    std::vector<const SubstringSearcher*> texts_;
    std::vector<qsizetype> sizes_;  // of each text, in units
    NeedleSet needles_;
    // For each set of texts found, whether the criterion holds: once it does, more found
    // texts cannot undo it.
    NeedleSet::Settled satisfied_;
};

}  // namespace orlenta::engine
