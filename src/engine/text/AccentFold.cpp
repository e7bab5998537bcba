/*
 * Turns accented Latin letters into their case-folded base letters, one unit for one, by looking
 * them up in tables built once from Qt's Unicode data. Single units, search strings and whole
 * folded texts go through the same tables. For a folded text, a quick check for accents comes
 * first, and new units are written to the arena only when something would change.
 */
#include "engine/text/AccentFold.h"

#include "engine/text/CaseFold.h"
#include "engine/text/TextArena.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace orlenta::engine {

namespace {

// The Latin blocks whose letters carry accents: Latin-1 Supplement, Latin Extended-A
// and -B, and Latin Extended Additional (Vietnamese and the like).
constexpr char16_t kLatinFrom = 0x00C0;
// Both upper bounds are exclusive; they size the tables as well as end the loops.
constexpr char16_t kLatinTo = 0x0250;
constexpr char16_t kAdditionalFrom = 0x1E00;
constexpr char16_t kAdditionalTo = 0x1F00;

// The letter under the accents, as the canonical decomposition gives it; the unit itself
// when it does not decompose into a letter and marks alone.
char16_t baseLetter(char16_t unit) {
    QString decomposed = QChar(unit).decomposition();
    // A compatibility decomposition does not count: ĳ would come apart into i and j, two letters,
    // so it stays whole.
    if (QChar(unit).decompositionTag() != QChar::Canonical || decomposed.isEmpty()) {
        return unit;
    }
    // One call undoes a single step, so the first character is taken apart until it no longer
    // decomposes: ế gives ê and an acute, then e, a circumflex and the acute. The marks already
    // split off stay behind it.
    while (decomposed[0].decompositionTag() == QChar::Canonical) {
        decomposed.replace(0, 1, decomposed[0].decomposition());
    }
    const bool marksAfter =
        std::all_of(decomposed.begin() + 1, decomposed.end(), [](QChar c) { return c.isMark(); });
    return marksAfter && decomposed[0].isLetter() ? decomposed[0].unicode() : unit;
}

// The two letter tables are indexed by the unit less the start of its block, changes by the unit
// itself.
struct AccentTables {
    std::array<char16_t, kLatinTo - kLatinFrom> latin{};
    std::array<char16_t, kAdditionalTo - kAdditionalFrom> additional{};
    std::array<unsigned char, 256> changes{};  // per Latin-1 unit: 1 when foldAccent changes it
};

const AccentTables& tables() {
    // Built on the first call and shared from then on. The build must not call foldAccent, which
    // would come back here before the tables exist.
    static const AccentTables built = [] {
        AccentTables t;
        for (char16_t c = kLatinFrom; c < kLatinTo; ++c) {
            // The base letter still has its case, so it is folded last: É gives E, then e.
            t.latin[c - kLatinFrom] = foldUnit(baseLetter(c));
        }
        for (char16_t c = kAdditionalFrom; c < kAdditionalTo; ++c) {
            t.additional[c - kAdditionalFrom] = foldUnit(baseLetter(c));
        }
        for (char16_t c = kLatinFrom; c < 0x100; ++c) {
            // Case counts as a change too: Ø has no accent to lose but becomes ø. Units below
            // kLatinFrom keep their 0.
            t.changes[c] = t.latin[c - kLatinFrom] != c ? 1 : 0;
        }
        return t;
    }();
    return built;
}

bool anyAccent(const char16_t* units, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i) {
        if (units[i] >= kLatinFrom && foldAccent(units[i]) != units[i]) {
            return true;
        }
    }
    return false;
}

}  // namespace

char16_t foldAccent(char16_t unit) {
    if (unit < kLatinFrom) {
        return unit;
    }
    if (unit < kLatinTo) {
        return tables().latin[unit - kLatinFrom];
    }
    if (unit >= kAdditionalFrom && unit < kAdditionalTo) {
        return tables().additional[unit - kAdditionalFrom];
    }
    return unit;
}

QString foldForSearch(QStringView text, AccentRule rule) {
    // Case goes first because foldAccent leaves units outside its two blocks as they are, capitals
    // included.
    QString folded = foldCase(text);
    if (rule == AccentRule::Ignored) {
        for (QChar& c : folded) {
            c = QChar(foldAccent(c.unicode()));
        }
    }
    return folded;
}

bool hasAccents(const FoldedText& folded) {
    if (folded.isNarrow()) {
        const unsigned char* bytes = folded.narrow();
        const std::array<unsigned char, 256>& changes = tables().changes;
        const qsizetype n = folded.size();
        qsizetype i = 0;
        // Prose is mostly ASCII: eight bytes at a time, looking closer only where one of
        // them has its top two bits set (every accented letter of Latin-1 does).
        for (; i + 8 <= n; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i, sizeof word);
            // The shift brings each byte's bit 6 under its bit 7, and the mask drops what crosses
            // into the next byte. 0xE9 (é) has both bits and passes, 0xA0 has only the top one and
            // does not. ß passes as well, so the table decides.
            if ((word & (word << 1) & 0x8080808080808080ULL) != 0 &&
                std::any_of(bytes + i, bytes + i + 8,
                            [&changes](unsigned char c) { return changes[c] != 0; })) {
                return true;
            }
        }
        // The last bytes, fewer than eight, are looked up one by one.
        return std::any_of(bytes + i, bytes + n,
                           [&changes](unsigned char c) { return changes[c] != 0; });
    }
    return anyAccent(folded.wide(), folded.size());
}

FoldedText foldAccents(const FoldedText& folded, TextArena& arena) {
    if (!hasAccents(folded)) {
        return folded;
    }
    const qsizetype n = folded.size();
    if (folded.isNarrow()) {
        // Latin-1 letters lose their accents within Latin-1.
        const std::array<char16_t, kLatinTo - kLatinFrom>& latin = tables().latin;
        const unsigned char* in = folded.narrow();
        auto* out = static_cast<unsigned char*>(arena.allocate(static_cast<size_t>(n)));
        for (qsizetype i = 0; i < n; ++i) {
            out[i] =
                in[i] < kLatinFrom ? in[i] : static_cast<unsigned char>(latin[in[i] - kLatinFrom]);
        }
        return FoldedText::ofBytes(out, n);
    }
    const char16_t* in = folded.wide();
    // A wide text may fit in bytes once its accents are gone: ő becomes o, while a single œ keeps
    // the whole text wide. This is settled before allocating, as it decides the size.
    const bool narrow = std::all_of(in, in + n, [](char16_t c) { return foldAccent(c) < 0x100; });
    if (narrow) {
        auto* out = static_cast<unsigned char*>(arena.allocate(static_cast<size_t>(n)));
        std::transform(in, in + n, out,
                       [](char16_t c) { return static_cast<unsigned char>(foldAccent(c)); });
        return FoldedText::ofBytes(out, n);
    }
    auto* out = static_cast<char16_t*>(arena.allocate(static_cast<size_t>(n) * sizeof(char16_t)));
    std::transform(in, in + n, out, foldAccent);
    return FoldedText(QStringView(out, n));
}

}  // namespace orlenta::engine
