#pragma once

#include <QString>

#include <optional>

namespace orlenta::core {

// How a box's text is looked for: as it stands, or with the blanks at its ends trimmed off.
enum class SearchedAs { Typed, Trimmed };

// Why the text the reader typed cannot be looked for, with its characters counted in that
// text as the box holds it; nothing when it can be. Checked before the search, whose own
// message would count the characters of the pattern built round the text (a "contains"
// search puts a star in front) and could even name one of those.
std::optional<QString> TypedPatternProblem(const QString& typed, SearchedAs searched);

}  // namespace orlenta::core
