#pragma once

#include "engine/FoldedText.h"

#include <QStringView>

#include <string>

namespace orlenta::engine {

class TextArena;

// foldCase of the text, stored in the arena: one byte a character when the folded text
// lies within Latin-1, 16-bit units otherwise. `scratch` is reused between calls so that
// folding a whole column allocates only arena blocks.
FoldedText foldCompact(QStringView text, TextArena& arena, std::u16string& scratch);

}  // namespace orlenta::engine
