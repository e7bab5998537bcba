#pragma once

#include "engine/text/AccentFold.h"

#include <QString>

namespace orlenta::platform {
class TextBox;
}

namespace orlenta::core {

// Where text next occurs in the page from `from`, letters compared without regard to case
// (and to accents, where the rule ignores them); -1 when nowhere.
qsizetype IndexOnPage(const QString& page, const QString& text, qsizetype from,
                      engine::AccentRule rule);

// Selects the first occurrence of the text on the page, letters compared as IndexOnPage
// compares them; one at the page's very first character is left unselected.
void SelectFirstOccurrence(platform::TextBox& page, const QString& text,
                           engine::AccentRule rule = engine::AccentRule::Kept);

}  // namespace orlenta::core
