#pragma once

#include "engine/text/AccentFold.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace orlenta::search {

// One occurrence on the page, counted in the page's own text (a CR LF is two characters).
struct PageHit {
    int start = 0;
    int length = 0;
    // Where the find would put its position for this occurrence: the blank before a whole
    // word, the first character otherwise.
    int findStart = 0;
};

// Every occurrence of text in the page, letters compared as the book's finds compare them.
// In whole-word mode the text must stand between blanks, and the word alone is the
// occurrence. The page comes folded (engine::foldForSearch by the same rule), once for all
// the texts looked for. Occurrences do not overlap; a blank between two equal whole words
// serves both.
std::vector<PageHit> FindPageHits(QStringView foldedPage, const QString& text, bool wholeWord,
                                  engine::AccentRule rule = engine::AccentRule::Kept);

}  // namespace orlenta::search
