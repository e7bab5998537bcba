#pragma once

#include "engine/text/BigramSignature.h"
#include "engine/text/CompactText.h"
#include "engine/text/FoldedText.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orlenta::engine {

class TextArena;

// The folded texts of one column and their pair signatures. The texts lie side by side
// in one arena, so that scans stream; copies of a column share it. Only texts of two
// characters or more have a signature of their own: the note column is mostly NULL.
struct FoldedColumn {
    std::vector<FoldedText> texts;
    std::shared_ptr<TextArena> arena;

    // The pairs of the row's text; none for a text too short to hold a pair.
    const BigramSignature& signatureOf(size_t row) const {
        static const BigramSignature none;
        const std::uint32_t at = signatureAt_[row];
        if (at == kNoSignature) {
            return none;
        }
        return (at & kInherited) != 0 ? (*inherited_)[at & ~kInherited] : (*signatures_)[at];
    }

    bool isBuilt(size_t rows) const { return arena && texts.size() == rows; }
    // Folds `rows` texts; textAt(i) is the i-th, null for NULL.
    void build(size_t rows, const std::function<const std::optional<QString>*(size_t)>& textAt);
    // The same for bodies, each rebuilt for the moment it is folded.
    void build(size_t rows, const std::function<const CompactText*(size_t)>& bodyAt);
    // Folds one more text onto the end (the arena is made on first use).
    void append(const std::optional<QString>& text, std::u16string& scratch);
    // One more text, folded already into this column's arena.
    void appendFolded(const FoldedText& folded);
    // One more text, folded already into an arena this column holds, with its pairs made
    // already when it has any (hasPairs): a text folded on another thread.
    void appendFolded(const FoldedText& folded, const BigramSignature& pairs);
    static bool hasPairs(const FoldedText& text) { return text.size() >= 2; }
    // The rows of columns folded apart, after this one's, in their order: their texts,
    // pairs and arenas are taken over, each let go as soon as it is in.
    void appendColumns(std::vector<FoldedColumn>&& later);
    // A text that changed: folded into the arena beside the others.
    void replace(size_t row, const std::optional<QString>& text);

    // The same texts with their accents folded away (foldAccents). A row without an accent
    // shares this column's text and pairs, so only the accented rows take room of their own.
    // For a column folded from its texts, not one made this way.
    FoldedColumn withoutAccents() const;

  private:
    static constexpr std::uint32_t kNoSignature = 0xFFFFFFFF;
    // Marks a signature of the column this one was made from (withoutAccents).
    static constexpr std::uint32_t kInherited = 0x80000000;
    void sign(size_t row);

    // Shared with the columns made from this one; copied before it changes under them.
    std::shared_ptr<std::vector<BigramSignature>> signatures_ =
        std::make_shared<std::vector<BigramSignature>>();
    std::shared_ptr<const std::vector<BigramSignature>> inherited_;
    std::shared_ptr<const TextArena> inheritedArena_;  // holds the texts shared with it
    std::vector<std::uint32_t> signatureAt_;           // per row: its signature, or kNoSignature
};

}  // namespace orlenta::engine
