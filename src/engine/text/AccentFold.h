#pragma once

#include "engine/text/FoldedText.h"

#include <QString>
#include <QStringView>

namespace orlenta::engine {

class TextArena;

// Whether letters that differ only by their accents are told apart: "eternite" finds
// "éternité" only where they are ignored.
enum class AccentRule { Kept, Ignored };

// The folded unit without its accent: each accented Latin letter becomes its base letter,
// case-folded (é, É and e all give e); every other unit stays. One unit for one, so that
// offsets hold. Letters that are no letter plus an accent (ß, æ, œ, ø, ł) stay as they are.
char16_t foldAccent(char16_t unit);

// foldCase, then foldAccent on each unit when the rule ignores accents.
QString foldForSearch(QStringView text, AccentRule rule);

// Whether foldAccent would change any unit of the folded text.
bool hasAccents(const FoldedText& folded);
// The folded text with foldAccent on each unit, in the arena: one byte a unit where it
// fits. The text itself when it has no accent.
FoldedText foldAccents(const FoldedText& folded, TextArena& arena);

}  // namespace orlenta::engine
