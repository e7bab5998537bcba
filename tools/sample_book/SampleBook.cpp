/*
 * Generates the rows of the sample book in memory from a fixed seed. sectionsPerPage first settles
 * how many sections each page gets, then generateOneCopy walks the pages and fills in each
 * section. Both draw from one generator, so adding, dropping or reordering a single draw can
 * change everything generated after it. generateSampleSections repeats the finished copy with
 * shifted IDs, so scaling leaves the text alone.
 */
#include "sample_book/SampleBook.h"

#include "core/DivisionHeadings.h"
#include "sample_book/SampleProse.h"
#include "sample_book/SampleRandom.h"

#include <array>

namespace orlenta::tools {

namespace {

constexpr std::uint64_t kSeed = 0x0A1E57A5EEDB00CULL;
constexpr int kPageCount = kSampleLastPage - kSampleFirstPage + 1;
constexpr int kDivisionCount = static_cast<int>(core::kDivisionTitles.size());
// Two pages in a row on which no section begins, with sections on both sides, so
// that a page search has to step over both of them.
constexpr int kEmptyRunFirstPage = 66;
constexpr int kEmptyRunLastPage = 67;
// Bodies longer than a page can show, so composition has to cut them.
constexpr std::array kLongBodyLengths = {32400, 38750, 47100};

// Spreads the starts over the 204 pages by integer division. Division 0 begins on page 3, and as
// division stays below kDivisionCount, no start falls beyond page 206.
constexpr int divisionStartPage(int division) {
    return kSampleFirstPage + division * kPageCount / kDivisionCount;
}

constexpr bool isDivisionStartPage(int page) {
    for (int d = 0; d < kDivisionCount; ++d) {
        if (divisionStartPage(d) == page)
            return true;
    }
    return false;
}
// generateOneCopy moves to the next division only on that division's start page. A start on an
// empty page would be passed over, and neither that division nor a later one would get its title.
static_assert(!isDivisionStartPage(kEmptyRunFirstPage) && !isDivisionStartPage(kEmptyRunLastPage),
              "a division must begin on a page that has sections");

// How many sections begin on each page, first page first.
std::vector<int> sectionsPerPage(SampleRandom& random) {
    std::vector<int> counts;
    for (int page = kSampleFirstPage; page <= kSampleLastPage; ++page) {
        const bool forcedEmpty = page >= kEmptyRunFirstPage && page <= kEmptyRunLastPage;
        const bool forcedFull = page == kSampleFirstPage || page == kSampleLastPage ||
                                page == kEmptyRunFirstPage - 1 || page == kEmptyRunLastPage + 1 ||
                                isDivisionStartPage(page);
        int count = random.between(1, 11);
        // The count above is drawn even for a page that ends up empty, but the 7 percent draw is
        // made only for pages not forced either way.
        if (forcedEmpty || (!forcedFull && random.percent(7)))
            count = 0;
        counts.push_back(count);
    }
    return counts;
}

int bodyLength(SampleRandom& random) {
    const int kind = random.below(100);
    if (kind < 3)
        return random.between(40, 190);
    if (kind < 83)
        return random.between(200, 1850);
    return random.between(2000, 8000);
}

// Gives 55 percent of these sections a numeral, 15 a sub-heading, 18 NULL and 12 the empty text.
// The caller owns numeral, which moves on only when used, so numerals run without gaps within a
// division.
std::optional<QString> romanFor(SampleRandom& random, int& numeral) {
    const int kind = random.below(100);
    if (kind < 55)
        return romanNumeral(++numeral);
    if (kind < 70)
        return composeSubheading(random);
    if (kind < 88)
        return std::nullopt;
    return QString();
}

std::vector<SampleSection> generateOneCopy() {
    SampleRandom random(kSeed);
    const std::vector<int> counts = sectionsPerPage(random);
    int total = 0;
    for (int count : counts)
        total += count;
    // Positions count sections from 0. With a total of 1100 the long bodies fall at 244, 551 and
    // 858, and the empty notes at 55 and 660.
    const std::array longBodyAt = {total * 2 / 9, total / 2 + 1, total * 7 / 9 + 3};
    const std::array emptyNoteAt = {total / 20, total * 3 / 5};

    std::vector<SampleSection> sections;
    sections.reserve(static_cast<size_t>(total));
    qint64 id = 0;
    int division = -1;
    int numeral = 0;
    for (int i = 0; i < kPageCount; ++i) {
        const int page = kSampleFirstPage + i;
        for (int k = 0; k < counts[static_cast<size_t>(i)]; ++k) {
            const int index = static_cast<int>(sections.size());
            SampleSection section;
            // Now and then an ID is missing, as in a table rows were once deleted from.
            id += (index > 0 && random.percent(2)) ? 2 : 1;
            section.id = id;
            section.page = page;

            if (k == 0 && division + 1 < kDivisionCount &&
                page == divisionStartPage(division + 1)) {
                ++division;
                numeral = 0;
                section.roman =
                    QString::fromLatin1(core::kDivisionTitles[static_cast<size_t>(division)]);
            } else {
                section.roman = romanFor(random, numeral);
            }

            int length = bodyLength(random);
            for (size_t n = 0; n < longBodyAt.size(); ++n) {
                if (index == longBodyAt[n])
                    length = kLongBodyLengths[n];
            }
            section.body = composeBody(random, length);

            if (index == emptyNoteAt[0] || index == emptyNoteAt[1])
                section.note = QString();
            else if (random.percent(6))
                section.note = composeNote(random);
            sections.push_back(std::move(section));
        }
    }
    return sections;
}

}  // namespace

std::vector<SampleSection> generateSampleSections(const SampleBookOptions& options) {
    const std::vector<SampleSection> copy = generateOneCopy();
    std::vector<SampleSection> sections;
    const int scale = std::max(options.scale, 1);
    sections.reserve(copy.size() * static_cast<size_t>(scale));
    // The last ID is the stride between copies: if one copy ends at 1120, the next starts at 1121.
    // The copy has a last row because the first page is forced to have a section.
    const qint64 idsPerCopy = copy.back().id;
    for (int n = 0; n < scale; ++n) {
        for (SampleSection section : copy) {
            section.id += idsPerCopy * n;
            sections.push_back(std::move(section));
        }
    }
    return sections;
}

}  // namespace orlenta::tools
