/*
 * Keeps a column of case-folded texts, with an index for each row into a list of pair signatures.
 * Rows come in one by one through append or appendFolded, or as whole columns through
 * appendColumns, and texts and signatureAt_ grow in step. The signature list can be shared between
 * columns, so the methods that write to it first copy it if another holder exists. withoutAccents
 * derives a second column that borrows the unchanged rows' texts and signatures.
 */
#include "engine/text/FoldedColumn.h"

#include "engine/text/AccentFold.h"
#include "engine/text/CompactFold.h"
#include "engine/text/TextArena.h"

namespace orlenta::engine {

void FoldedColumn::build(size_t rows,
                         const std::function<const std::optional<QString>*(size_t)>& textAt) {
    // A new arena and list rather than cleared ones: a column made by withoutAccents may still
    // hold the old ones.
    arena = std::make_shared<TextArena>();
    texts.clear();
    signatures_ = std::make_shared<std::vector<BigramSignature>>();
    inherited_.reset();
    inheritedArena_.reset();
    signatureAt_.clear();
    texts.reserve(rows);
    signatureAt_.reserve(rows);
    std::u16string scratch;
    static const std::optional<QString> none;
    for (size_t i = 0; i < rows; ++i) {
        const std::optional<QString>* text = textAt(i);
        // A null pointer from textAt counts as NULL, and the row is still added, so row numbers
        // match the caller's.
        append(text ? *text : none, scratch);
    }
}

void FoldedColumn::build(size_t rows, const std::function<const CompactText*(size_t)>& bodyAt) {
    std::optional<QString> text;
    build(rows, [&](size_t i) {
        // One optional serves every row: the pointer returned holds only until the next call,
        // which is enough because append folds the text at once. bodyAt must not return null.
        text = *bodyAt(i);
        return &text;
    });
}

void FoldedColumn::append(const std::optional<QString>& text, std::u16string& scratch) {
    if (!arena) {
        arena = std::make_shared<TextArena>();
    }
    texts.push_back(text ? foldCompact(*text, *arena, scratch) : FoldedText());
    // sign() reads and writes this entry, so it has to exist first.
    signatureAt_.push_back(kNoSignature);
    sign(texts.size() - 1);
}

void FoldedColumn::appendFolded(const FoldedText& folded) {
    // The characters are not copied into the arena; their storage must outlive the column.
    texts.push_back(folded);
    signatureAt_.push_back(kNoSignature);
    sign(texts.size() - 1);
}

void FoldedColumn::appendFolded(const FoldedText& folded, const BigramSignature& pairs) {
    texts.push_back(folded);
    if (!hasPairs(folded)) {
        signatureAt_.push_back(kNoSignature);
        return;
    }
    // Another column may be reading this list, so it is copied before the push.
    if (signatures_.use_count() > 1) {
        signatures_ = std::make_shared<std::vector<BigramSignature>>(*signatures_);
    }
    signatureAt_.push_back(static_cast<std::uint32_t>(signatures_->size()));
    signatures_->push_back(pairs);
}

void FoldedColumn::appendColumns(std::vector<FoldedColumn>&& later) {
    if (signatures_.use_count() > 1) {
        signatures_ = std::make_shared<std::vector<BigramSignature>>(*signatures_);
    }
    // Room for all at once: one move of what is here, none while the others come in.
    size_t rows = texts.size(), signatures = signatures_->size();
    for (const FoldedColumn& column : later) {
        rows += column.texts.size();
        signatures += column.signatures_->size();
    }
    texts.reserve(rows);
    signatureAt_.reserve(rows);
    signatures_->reserve(signatures);
    for (FoldedColumn& column : later) {
        // The rows copied below still point into the other column's arena, which the reset at the
        // end of the loop lets go of.
        if (column.arena && column.arena != arena) {
            if (!arena) {
                arena = std::make_shared<TextArena>();
            }
            arena->adopt(*column.arena);
        }
        const auto offset = static_cast<std::uint32_t>(signatures_->size());
        texts.insert(texts.end(), column.texts.begin(), column.texts.end());
        signatures_->insert(signatures_->end(), column.signatures_->begin(),
                            column.signatures_->end());
        for (const std::uint32_t at : column.signatureAt_) {
            // Indexes shift by the signatures already here: with 5 present, index 2 becomes 7. The
            // kNoSignature marker must stay as it is.
            signatureAt_.push_back(at == kNoSignature ? at : at + offset);
        }
        column = FoldedColumn();
    }
}

void FoldedColumn::replace(size_t row, const std::optional<QString>& text) {
    std::u16string scratch;
    // The old fold is not given back to the arena; its space stays taken until the arena goes.
    texts[row] = text ? foldCompact(*text, *arena, scratch) : FoldedText();
    sign(row);
}

void FoldedColumn::sign(size_t row) {
    const FoldedText& text = texts[row];
    std::uint32_t& at = signatureAt_[row];
    if (!hasPairs(text)) {
        at = kNoSignature;  // a signature it had stays unused: notes change seldom
        return;
    }
    if (signatures_.use_count() > 1) {
        signatures_ = std::make_shared<std::vector<BigramSignature>>(*signatures_);
    }
    // An inherited index points into inherited_, not signatures_, so the row needs an entry of its
    // own. A row that already has one reuses it.
    if (at == kNoSignature || (at & kInherited) != 0) {
        at = static_cast<std::uint32_t>(signatures_->size());
        signatures_->emplace_back();
    }
    (*signatures_)[at] = BigramSignature();
    (*signatures_)[at].add(text);
}

FoldedColumn FoldedColumn::withoutAccents() const {
    FoldedColumn plain;
    plain.arena = std::make_shared<TextArena>();
    // Rows without accents keep pointing at the original's text, so its arena must be kept alive.
    plain.inheritedArena_ = arena;
    // Holding the list also raises its use count, so a later change to the original column copies
    // it first and leaves these signatures as they were.
    plain.inherited_ = signatures_;
    plain.texts.reserve(texts.size());
    plain.signatureAt_.reserve(texts.size());
    for (size_t row = 0; row < texts.size(); ++row) {
        const FoldedText folded = foldAccents(texts[row], *plain.arena);
        plain.texts.push_back(folded);
        const std::uint32_t at = signatureAt_[row];
        // The same storage back from foldAccents means nothing changed, so the signature still
        // fits and is borrowed: index 3 is stored as 3 with the kInherited flag.
        if (folded.wide() == texts[row].wide() && folded.narrow() == texts[row].narrow()) {
            plain.signatureAt_.push_back(at == kNoSignature ? at : at | kInherited);
        } else {
            plain.signatureAt_.push_back(kNoSignature);
            plain.sign(row);
        }
    }
    return plain;
}

}  // namespace orlenta::engine
