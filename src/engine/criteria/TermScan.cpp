#include "engine/criteria/TermScan.h"

#include <algorithm>
#include <array>
#include <string>

namespace orlenta::engine {

namespace {

using Node = Criterion::Node;

// The terms of an AND and OR tree over `field LIKE '*text*'`, in order; false when the
// tree holds anything else.
bool gatherTerms(const Node& node, std::vector<const Node*>& terms) {
    switch (node.kind) {
        case Node::Kind::And:
        case Node::Kind::Or:
            for (const auto& term : node.terms) {
                if (!gatherTerms(*term, terms)) {
                    return false;
                }
            }
            return true;
        case Node::Kind::Like:
            if (node.negated || node.field == Field::Id || node.field == Field::Page) {
                return false;
            }
            if (const SubstringSearcher* text = node.pattern->containedText();
                !text || text->size() == 0) {
                return false;
            }
            terms.push_back(&node);
            return true;
        case Node::Kind::Not:
        case Node::Kind::Compare:
        case Node::Kind::IsNull:
            break;
    }
    return false;
}

bool holds(const Node& node, const std::vector<const Node*>& terms, NeedleSet::Found found) {
    switch (node.kind) {
        case Node::Kind::And:
            for (const auto& term : node.terms) {
                if (!holds(*term, terms, found)) {
                    return false;
                }
            }
            return true;
        case Node::Kind::Or:
            for (const auto& term : node.terms) {
                if (holds(*term, terms, found)) {
                    return true;
                }
            }
            return false;
        default:
            break;
    }
    for (size_t k = 0; k < terms.size(); ++k) {
        if (terms[k] == &node) {
            return (found >> k) & 1;
        }
    }
    return false;
}

// The terms no longer than the row's text, which alone it may hold. (The rows' pair
// signatures would rule out more, but in long rows seldom all of an OR's terms, or one of
// an AND's, and reading them costs more than the scans they save.)
NeedleSet::Found fittingTerms(const std::vector<qsizetype>& sizes, const FoldedText& text) {
    NeedleSet::Found fitting = 0;
    for (size_t k = 0; k < sizes.size(); ++k) {
        if (text.size() >= sizes[k]) {
            fitting |= 1u << k;
        }
    }
    return fitting;
}

}  // namespace

std::optional<TermScan> TermScan::of(const Node& root) {
    if (root.kind != Node::Kind::And && root.kind != Node::Kind::Or) {
        return std::nullopt;
    }
    std::vector<const Node*> terms;
    if (!gatherTerms(root, terms) || terms.size() < 2 ||
        terms.size() > static_cast<size_t>(NeedleSet::kMostNeedles)) {
        return std::nullopt;
    }
    std::vector<const SubstringSearcher*> texts;
    for (const Node* term : terms) {
        if (term->field != terms.front()->field) {
            return std::nullopt;
        }
        texts.push_back(term->pattern->containedText());
    }
    NeedleSet::Settled satisfied;
    for (NeedleSet::Found found = 0; found < (1u << terms.size()); ++found) {
        satisfied[found] = holds(root, terms, found);
    }
    return TermScan(terms.front()->field, std::move(texts), satisfied);
}

TermScan::TermScan(Field field, std::vector<const SubstringSearcher*> texts,
                   NeedleSet::Settled satisfied)
    : field_(field), texts_(std::move(texts)), needles_(texts_), satisfied_(satisfied) {
    for (const SubstringSearcher* text : texts_) {
        sizes_.push_back(text->size());
    }
}

NeedleSet TermScan::tunedTo(const FoldedColumn& column, int first, int end) const {
    // The first byte texts of the rows, as much as is worth studying for the scan of them
    // all: a little for a few rows, never more than a few pages.
    constexpr qint64 kSampleBytesPerRow = 2;
    const auto wanted = static_cast<size_t>(
        std::min<qint64>(ByteSample::kFull, kSampleBytesPerRow * std::max<qint64>(0, end - first)));
    std::string sample;
    for (int row = first; row < end && sample.size() < wanted; ++row) {
        const FoldedText& text = column.texts[static_cast<size_t>(row)];
        if (text.isNarrow() && !text.isEmpty()) {
            sample.append(reinterpret_cast<const char*>(text.narrow()),
                          std::min(static_cast<size_t>(text.size()), wanted - sample.size()));
        }
    }
    return NeedleSet(texts_, ByteSample(reinterpret_cast<const unsigned char*>(sample.data()),
                                        static_cast<qsizetype>(sample.size())));
}

bool TermScan::matches(const FoldedText& text) const {
    return matchesAmong(needles_, text, (1u << texts_.size()) - 1);
}

bool TermScan::matchesAmong(const NeedleSet& needles, const FoldedText& text,
                            NeedleSet::Found possible) const {
    // Terms hold or not and are joined by AND and OR only, so if all the possible ones
    // together do not satisfy the criterion, no fewer do.
    if (text.isEmpty() || !satisfied_[possible]) {
        return satisfied_[0];
    }
    if (text.isNarrow()) {
        return satisfied_[needles.foundIn(text.narrow(), text.size(), satisfied_, possible)];
    }
    NeedleSet::Found found = 0;
    for (size_t k = 0; k < texts_.size() && !satisfied_[found]; ++k) {
        if (((possible >> k) & 1) != 0 && texts_[k]->find(text) >= 0) {
            found |= 1u << k;
        }
    }
    return satisfied_[found];
}

template <typename Take>
void TermScan::forEachRow(const FoldedColumn& column, int first, int end, Take take) const {
    const NeedleSet needles = tunedTo(column, first, end);
    // Byte rows lying side by side go to the pass together, which reads on from one into the
    // next rather than stop at each row's end; the first batches are short, so that a row
    // found among the first costs little.
    constexpr size_t kFirstBatch = 8;
    constexpr size_t kLongestBatch = 256;
    std::array<NeedleSet::Row, kLongestBatch> rows;
    std::array<NeedleSet::Found, kLongestBatch> found;
    size_t batch = kFirstBatch;
    int row = first;
    while (row < end) {
        const int from = row;
        size_t count = 0;
        const unsigned char* reach = nullptr;  // the end of the last row's text in the batch
        for (; row < end && count < batch; ++row) {
            const FoldedText& text = column.texts[static_cast<size_t>(row)];
            if (text.isEmpty()) {
                rows[count++] = {};
                continue;
            }
            // Byte texts may end in one byte of padding, which keeps the next aligned.
            if (!text.isNarrow() ||
                (reach && text.narrow() != reach && text.narrow() != reach + 1)) {
                break;
            }
            const NeedleSet::Found possible = fittingTerms(sizes_, text);
            rows[count++] = {text.narrow(), text.size(), satisfied_[possible] ? possible : 0};
            reach = text.narrow() + text.size();
        }
        needles.foundInRows(rows.data(), count, reach, satisfied_, found.data());
        for (size_t k = 0; k < count; ++k) {
            if (!take(from + static_cast<int>(k), satisfied_[found[k]])) {
                return;
            }
        }
        if (count == 0) {
            // A row of wide text, which only a batch's first row can be: term by term.
            const FoldedText& text = column.texts[static_cast<size_t>(row)];
            if (!take(row, matchesAmong(needles, text, fittingTerms(sizes_, text)))) {
                return;
            }
            ++row;
        }
        batch = std::min(batch * 2, kLongestBatch);
    }
}

int TermScan::firstMatch(const FoldedColumn& column, int first, int end) const {
    int match = -1;
    forEachRow(column, first, end, [&match](int row, bool matches) {
        if (matches) {
            match = row;
        }
        return !matches;
    });
    return match;
}

int TermScan::lastMatch(const FoldedColumn& column, int first, int end) const {
    const NeedleSet needles = tunedTo(column, first, end);
    for (int row = end - 1; row >= first; --row) {
        const auto at = static_cast<size_t>(row);
        if (matchesAmong(needles, column.texts[at], fittingTerms(sizes_, column.texts[at]))) {
            return row;
        }
    }
    return -1;
}

std::vector<int> TermScan::allMatches(const FoldedColumn& column) const {
    std::vector<int> rows;
    forEachRow(column, 0, static_cast<int>(column.texts.size()), [&rows](int row, bool matches) {
        if (matches) {
            rows.push_back(row);
        }
        return true;
    });
    return rows;
}

}  // namespace orlenta::engine
