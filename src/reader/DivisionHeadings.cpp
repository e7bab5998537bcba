/*
 * Converts the core division titles to QStrings on the first call and returns the same table each
 * time.
 */
#include "reader/DivisionHeadings.h"

#include "core/DivisionHeadings.h"

namespace orlenta::reader {

const std::array<QString, 12>& DivisionHeadings() {
    static const std::array<QString, 12> headings = [] {
        std::array<QString, 12> table;
        // Title 0 goes to entry 1, so the 12 entries have room for at most 11 titles.
        for (size_t i = 0; i < core::kDivisionTitles.size(); ++i) {
            table[i + 1] = QString::fromUtf8(core::kDivisionTitles[i]);
        }
        return table;
    }();
    return headings;
}

}  // namespace orlenta::reader
