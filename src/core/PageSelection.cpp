/*
 * Turns a search of the page's text into a selection in its text box.
 */
#include "core/PageSelection.h"

#include "platform/TextBox.h"

namespace orlenta::core {

void SelectFirstOccurrence(platform::TextBox& page, const QString& text) {
    const qsizetype at = page.text().indexOf(text, 0, Qt::CaseInsensitive);
    // Nothing found gives -1 and an empty text is found at 0; both leave focus and selection as
    // they were.
    if (at > 0) {
        page.setFocus();
        page.setSelStart(static_cast<int>(at));
        page.setSelLength(static_cast<int>(text.size()));
    }
}

}  // namespace orlenta::core
