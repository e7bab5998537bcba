/*
 * Collects the places of a text in an already folded page by repeated substring search, with a
 * blank added on each side for whole words.
 */
#include "search/PageHits.h"

#include "engine/text/SubstringSearch.h"

namespace orlenta::search {

std::vector<PageHit> FindPageHits(QStringView foldedPage, const QString& text, bool wholeWord,
                                  engine::AccentRule rule) {
    std::vector<PageHit> hits;
    if (text.isEmpty()) {
        return hits;
    }
    const QString blank = wholeWord ? QStringLiteral(" ") : QString();
    const QString needle = engine::foldForSearch(blank + text + blank, rule);
    const engine::SubstringSearcher searcher(needle.toStdU16String());
    const int margin = static_cast<int>(blank.size());
    const int length = static_cast<int>(text.size());
    qsizetype from = 0;
    // Both sizes are signed, so a needle longer than the page gives a negative limit and no
    // search.
    while (from <= foldedPage.size() - needle.size()) {
        const qsizetype at = searcher.find(foldedPage, from);
        if (at < 0) {
            break;
        }
        const int start = static_cast<int>(at);
        hits.push_back({start + margin, length, start});
        // The closing blank of a whole word may open the next one.
        from = at + needle.size() - margin;
    }
    return hits;
}

}  // namespace orlenta::search
