#include "engine/text/FoldedColumn.h"

#include "engine/text/CompactFold.h"
#include "engine/text/TextArena.h"

namespace orlenta::engine {

void FoldedColumn::build(size_t rows,
                         const std::function<const std::optional<QString>*(size_t)>& textAt) {
    arena = std::make_shared<TextArena>();
    texts.clear();
    signatures.clear();
    texts.reserve(rows);
    signatures.reserve(rows);
    std::u16string scratch;
    static const std::optional<QString> none;
    for (size_t i = 0; i < rows; ++i) {
        const std::optional<QString>* text = textAt(i);
        append(text ? *text : none, scratch);
    }
}

void FoldedColumn::build(size_t rows, const std::function<const CompactText*(size_t)>& bodyAt) {
    std::optional<QString> text;
    build(rows, [&](size_t i) {
        text = *bodyAt(i);
        return &text;
    });
}

void FoldedColumn::append(const std::optional<QString>& text, std::u16string& scratch) {
    if (!arena) {
        arena = std::make_shared<TextArena>();
    }
    texts.push_back(text ? foldCompact(*text, *arena, scratch) : FoldedText());
    signatures.emplace_back();
    signatures.back().add(texts.back());
}

void FoldedColumn::appendFolded(const FoldedText& folded) {
    texts.push_back(folded);
    signatures.emplace_back();
    signatures.back().add(folded);
}

void FoldedColumn::replace(size_t row, const std::optional<QString>& text) {
    std::u16string scratch;
    texts[row] = text ? foldCompact(*text, *arena, scratch) : FoldedText();
    signatures[row] = BigramSignature();
    signatures[row].add(texts[row]);
}

}  // namespace orlenta::engine
