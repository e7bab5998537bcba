/*
 * Finds a text on the page by the chosen accent rule and selects it in the text box, using the
 * offset found as the selection start.
 */
#include "core/PageSelection.h"

#include "platform/TextBox.h"

namespace orlenta::core {

qsizetype IndexOnPage(const QString& page, const QString& text, qsizetype from,
                      engine::AccentRule rule) {
    if (rule == engine::AccentRule::Kept) {
        return page.indexOf(text, from, Qt::CaseInsensitive);
    }
    // Folding keeps every offset, so the place found holds in the page itself.
    const QString folded = engine::foldForSearch(page, rule);
    return folded.indexOf(engine::foldForSearch(text, rule), from);
}

void SelectFirstOccurrence(platform::TextBox& page, const QString& text, engine::AccentRule rule) {
    const qsizetype at = IndexOnPage(page.text(), text, 0, rule);
    // This passes over both -1, for no match, and 0; a later occurrence is not tried when the
    // first is at 0.
    if (at > 0) {
        page.setFocus();
        page.setSelStart(static_cast<int>(at));
        page.setSelLength(static_cast<int>(text.size()));
    }
}

}  // namespace orlenta::core
