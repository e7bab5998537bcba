#pragma once

#include "engine/text/CompactText.h"
#include "engine/text/FoldedText.h"

#include <QStringView>

#include <memory>
#include <string>

namespace orlenta::engine {

class TextArena;

// foldCase of the text, stored in the arena: one byte a character when the folded text
// lies within Latin-1, 16-bit units otherwise. `scratch` is reused between calls so that
// folding a whole column allocates only arena blocks.
FoldedText foldCompact(QStringView text, TextArena& arena, std::u16string& scratch);

// foldCase of the text as bytes in out (room for text.size()), with the places of its
// capitals; false when some character neither folds to itself nor is a capital whose
// fold is it plus 0x20 within Latin-1 (the text cannot then be rebuilt from its fold).
bool foldWithCapitals(QStringView text, unsigned char* out, CapitalGaps& capitals);

inline bool fitsLatin1(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x100) {
            return false;
        }
    }
    return true;
}

// Where bodies go: their folded copies side by side in the column's arena, which scans
// read as one stretch, and whatever else a body needs (its capitals, a plain copy) in
// another. A body held as its folded copy shares that copy with the column.
struct BodyArenas {
    BodyArenas();
    std::shared_ptr<TextArena> folded;
    std::shared_ptr<TextArena> extra;
    std::shared_ptr<const void> both;  // keeps the two alive for the bodies
};
struct FoldedBody {
    CompactText body;
    FoldedText folded;
};
struct BodyScratch {
    std::u16string units;
    CapitalGaps capitals;
};
// Straight from SQLite's UTF-8 bytes; text beyond Latin-1 (or not valid UTF-8) takes
// the way through UTF-16, so that it reads exactly as QString::fromUtf8 gives it.
FoldedBody foldBody(const char* utf8, qsizetype bytes, const BodyArenas& arenas,
                    BodyScratch& scratch);
FoldedBody foldBody(QStringView text, const BodyArenas& arenas, BodyScratch& scratch);

}  // namespace orlenta::engine
