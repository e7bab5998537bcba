#include "engine/text/ColumnScan.h"

#include "engine/text/BigramSignature.h"

#include <algorithm>
#include <cstdint>

namespace orlenta::engine {

namespace {

// A row the signature rules out is still read through when shorter than this: breaking
// the stretch would cost more than scanning it.
constexpr qsizetype kReadThroughUnits = 256;
// Stretches grow from this to the longest, so that a word found in the first rows is
// found at once, and a word found nowhere is scanned in few long stretches.
constexpr qsizetype kFirstStretchUnits = qsizetype(4) << 10;
constexpr qsizetype kLongestStretchUnits = qsizetype(1) << 20;
constexpr int kLinesAskedAhead = 8;

template <typename Unit>
const Unit* unitsOf(const FoldedText& text) {
    if constexpr (sizeof(Unit) == 1) {
        return text.narrow();
    } else {
        return text.wide();
    }
}

enum class GoOn : std::uint8_t { Enough, NextHit, NextRow };

class ColumnScanner {
  public:
    ColumnScanner(const FoldedColumn& column, const SubstringSearcher& needle, size_t end)
        : texts_(column.texts), column_(column), needle_(needle), end_(end) {
        BigramSignature wanted;
        needle.forEachClosedRun([&wanted](QStringView run) { wanted.add(run); });
        wanted_ = wanted.words();
    }

    // Whether the row's text may hold the needle.
    bool mayHold(size_t row) {
        const FoldedText& text = texts_[row];
        return text.size() >= needle_.size() && (!text.isNarrow() || needle_.fitsNarrow()) &&
               !signatureRulesOut(row);
    }

    ColumnHit findInRow(size_t row, qsizetype from) {
        const qsizetype at = mayHold(row) ? needle_.find(texts_[row], from) : -1;
        return at >= 0 ? ColumnHit{static_cast<qsizetype>(row), at} : ColumnHit{};
    }

    // Scans the rows from `row`, which may hold the needle, as far as they lie side by
    // side in one width and within `budget` units; leaves `row` where the next scan goes on.
    // Hands each hit to `take`, in order, which says where to go on: at the next hit, in the
    // next row, or nowhere (enough); returns whether it had enough.
    template <typename Unit, typename Take>
    bool findInStretch(size_t& row, qsizetype budget, Take& take) {
        const size_t begin = row;
        const Unit* const base = unitsOf<Unit>(texts_[row]);
#if defined(__GNUC__)
        // A stretch often starts where the last one did not end, which the hardware cannot
        // guess; once these lines are asked for, it follows the stream by itself.
        for (int line = 0; line < kLinesAskedAhead; ++line) {
            __builtin_prefetch(reinterpret_cast<const char*>(base) + 64 * line);
        }
#endif
        const Unit* reach = base + texts_[row].size();  // the end of the last text joined
        const Unit* scanned = reach;                    // the end of the last that may hold it
        size_t next = row + 1;
        for (; next < end_ && scanned - base < budget; ++next) {
            const FoldedText& text = texts_[next];
            if (text.isEmpty()) {
                continue;  // a NULL or empty text takes no room
            }
            const Unit* start =
                text.isNarrow() == (sizeof(Unit) == 1) ? unitsOf<Unit>(text) : nullptr;
            // Byte texts may end in one byte of padding, which keeps the next aligned.
            if (start != reach && (sizeof(Unit) != 1 || start != reach + 1)) {
                break;
            }
            reach = start + text.size();
            if (mayHold(next)) {
                scanned = reach;
            } else if (text.size() >= kReadThroughUnits) {
                ++next;
                break;
            }
        }
        row = next;
        const qsizetype length = scanned - base;
        const qsizetype m = needle_.size();
        size_t owner = begin;
        for (qsizetype pos = 0;;) {
            const qsizetype at = findUnits(base, length, pos);
            if (at < 0) {
                return false;
            }
            // The first row not wholly before the hit; one that starts after it means the
            // hit began in padding.
            qsizetype start = startOf<Unit>(owner, base);
            while (start < 0 || at >= start + texts_[owner].size()) {
                start = startOf<Unit>(++owner, base);
            }
            const qsizetype stop = start + texts_[owner].size();
            if (at < start || at + m > stop) {
                pos = at + 1;  // across the end of a text, or from the padding before one
                continue;
            }
            switch (take(ColumnHit{static_cast<qsizetype>(owner), at - start})) {
                case GoOn::Enough:
                    return true;
                case GoOn::NextHit:
                    pos = at + 1;
                    break;
                case GoOn::NextRow:
                    pos = stop;
                    break;
            }
        }
    }

  private:
    // A needle of common pairs is in nearly every signature, and asking costs more than it
    // saves; once the first rows asked show that, the rest are scanned without asking.
    bool signatureRulesOut(size_t row) {
        if (asked_ >= kAskedBeforeJudging && ruledOut_ * kWorthAskingOneIn < asked_) {
            return false;
        }
        ++asked_;
        const bool out = !column_.signatureOf(row).covers(wanted_);
        ruledOut_ += out ? 1 : 0;
        return out;
    }

    // Where the row's text starts in the stretch from `base`; -1 for an empty one.
    template <typename Unit>
    qsizetype startOf(size_t row, const Unit* base) const {
        const FoldedText& text = texts_[row];
        return text.isEmpty() ? -1 : unitsOf<Unit>(text) - base;
    }

    static constexpr int kAskedBeforeJudging = 64;
    static constexpr int kWorthAskingOneIn = 16;

    qsizetype findUnits(const unsigned char* text, qsizetype size, qsizetype from) const {
        return needle_.findNarrow(text, size, from);
    }
    qsizetype findUnits(const char16_t* text, qsizetype size, qsizetype from) const {
        return needle_.find(QStringView(text, size), from);
    }

    const std::vector<FoldedText>& texts_;
    const FoldedColumn& column_;
    const SubstringSearcher& needle_;
    const size_t end_;
    BigramSignature::Words wanted_;
    int asked_ = 0;
    int ruledOut_ = 0;
};

// Scans rows [row, end) stretch by stretch, handing each row holding the needle to
// `take` as ColumnScanner::findInStretch does.
template <typename Take>
bool scanStretches(const FoldedColumn& column, ColumnScanner& scanner, size_t row, size_t end,
                   Take& take) {
    qsizetype budget = kFirstStretchUnits;
    while (row < end) {
        if (!scanner.mayHold(row)) {
            ++row;
            continue;
        }
        const bool enough = column.texts[row].isNarrow()
                                ? scanner.findInStretch<unsigned char>(row, budget, take)
                                : scanner.findInStretch<char16_t>(row, budget, take);
        if (enough) {
            return true;
        }
        budget = std::min(budget * 2, kLongestStretchUnits);
    }
    return false;
}

}  // namespace

ColumnHit findInColumn(const FoldedColumn& column, const SubstringSearcher& needle, size_t first,
                       size_t end, qsizetype from) {
    end = std::min(end, column.texts.size());
    if (first >= end) {
        return {};
    }
    ColumnScanner scanner(column, needle, end);
    size_t row = first;
    if (from > 0) {
        const ColumnHit hit = scanner.findInRow(row, from);
        if (hit.found()) {
            return hit;
        }
        ++row;
    }
    ColumnHit found;
    auto takeFirst = [&found](const ColumnHit& hit) {
        found = hit;
        return GoOn::Enough;
    };
    scanStretches(column, scanner, row, end, takeFirst);
    return found;
}

namespace {

GoOn goOnAfter(HitCheck check) {
    switch (check) {
        case HitCheck::Match:
            break;
        case HitCheck::NextHit:
            return GoOn::NextHit;
        case HitCheck::NextRow:
            return GoOn::NextRow;
    }
    return GoOn::Enough;
}

}  // namespace

ColumnHit findInColumn(const FoldedColumn& column, const SubstringSearcher& needle, size_t first,
                       size_t end, const CheckHit& check) {
    end = std::min(end, column.texts.size());
    if (first >= end) {
        return {};
    }
    ColumnScanner scanner(column, needle, end);
    ColumnHit found;
    auto takeChecked = [&](const ColumnHit& hit) {
        const GoOn next = goOnAfter(check(column.texts[static_cast<size_t>(hit.row)], hit.offset));
        if (next == GoOn::Enough) {
            found = hit;
        }
        return next;
    };
    scanStretches(column, scanner, first, end, takeChecked);
    return found;
}

void forEachRowMatching(const FoldedColumn& column, const SubstringSearcher& needle, size_t first,
                        size_t end, const CheckHit& check,
                        const std::function<void(size_t row)>& take) {
    end = std::min(end, column.texts.size());
    if (first >= end) {
        return;
    }
    ColumnScanner scanner(column, needle, end);
    auto takeChecked = [&](const ColumnHit& hit) {
        const GoOn next = goOnAfter(check(column.texts[static_cast<size_t>(hit.row)], hit.offset));
        if (next != GoOn::Enough) {
            return next;
        }
        take(static_cast<size_t>(hit.row));
        return GoOn::NextRow;
    };
    scanStretches(column, scanner, first, end, takeChecked);
}

void forEachRowContaining(const FoldedColumn& column, const SubstringSearcher& needle, size_t first,
                          size_t end, const std::function<void(size_t row)>& take) {
    end = std::min(end, column.texts.size());
    if (first >= end) {
        return;
    }
    ColumnScanner scanner(column, needle, end);
    auto takeEvery = [&take](const ColumnHit& hit) {
        take(static_cast<size_t>(hit.row));
        return GoOn::NextRow;
    };
    scanStretches(column, scanner, first, end, takeEvery);
}

}  // namespace orlenta::engine
