#pragma once

#include "engine/base/Result.h"
#include "engine/text/AccentFold.h"
#include "engine/text/CaseFold.h"
#include "engine/text/ColumnScan.h"
#include "engine/text/FoldedText.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace orlenta::engine {

class SubstringSearcher;

// An Access-style LIKE pattern: `*` any run, `?` one character, `#` one digit,
// `[abc]`, `[a-z]`, `[!abc]`, and `[*]`, `[?]`, `[#]`, `[[]` for those characters.
// Letters match without regard to case, and without regard to accents where the rule
// ignores them.
class LikePattern {
  public:
    static Result<LikePattern> compile(QStringView pattern, AccentRule rule = AccentRule::Kept);

    // Whole-text match, as LIKE does.
    bool matches(QStringView text) const;
    // The same, for a text that has already been through foldForSearch with the pattern's
    // rule (the fast path).
    bool matchesFolded(QStringView foldedText) const;
    bool matchesFolded(const FoldedText& foldedText) const;
    // Folded text that every matching text contains (the longest run of plain characters
    // between wildcards); empty when the pattern promises none. Lets scans skip rows.
    QStringView requiredText() const;
    // For `*text*` alone: the searcher of its text, which is all a match needs; else null.
    const SubstringSearcher* containedText() const;
    // What a scan down a column looks for: the searcher of the pattern's part with the most
    // plain characters, its wildcards as gaps; null when the pattern has no plain character.
    // Every matching text holds it, and checkHit says what each hit of it means.
    const SubstringSearcher* scanKey() const;
    HitCheck checkHit(const FoldedText& foldedText, qsizetype offset) const;

    LikePattern(const LikePattern&);
    LikePattern& operator=(const LikePattern&);
    LikePattern(LikePattern&&) noexcept;
    LikePattern& operator=(LikePattern&&) noexcept;
    ~LikePattern();

    struct Compiled;

  private:
    explicit LikePattern(std::unique_ptr<Compiled> compiled);
    std::unique_ptr<Compiled> compiled_;
};

}  // namespace orlenta::engine
