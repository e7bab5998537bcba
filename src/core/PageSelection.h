#pragma once

#include <QString>

namespace orlenta::platform {
class TextBox;
}

namespace orlenta::core {

// Selects the first occurrence of the text on the page, letters compared without regard to
// case; one at the page's very first character is left unselected.
void SelectFirstOccurrence(platform::TextBox& page, const QString& text);

}  // namespace orlenta::core
