#include "engine/text/CaseFold.h"

#include <algorithm>
#include <array>

namespace orlenta::engine {

namespace {

// Latin-1 covers nearly every letter of the book, so its folds come from a table
// instead of a Unicode property lookup per character.
const std::array<char16_t, 256>& latin1Folds() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> folds{};
        for (char16_t c = 0; c < 256; ++c) {
            folds[c] = QChar::toCaseFolded(c);
        }
        return folds;
    }();
    return table;
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Folds text[from..] into out (same length as text). Returns nothing; out must be sized.
void foldInto(QStringView text, qsizetype from, char16_t* out) {
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = from; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out[i] = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
        } else if (c < 0x100) {
            out[i] = latin1Folds()[c];
        } else if (isHighSurrogate(c) && i + 1 < n && isLowSurrogate(in[i + 1])) {
            // A pair folds as one code point; its fold stays outside the BMP, so the
            // length holds. Should it ever not, the pair is kept as it is.
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, in[i + 1]));
            if (QChar::requiresSurrogates(folded)) {
                out[i] = QChar::highSurrogate(folded);
                out[i + 1] = QChar::lowSurrogate(folded);
            } else {
                out[i] = c;
                out[i + 1] = in[i + 1];
            }
            ++i;
        } else {
            out[i] = foldNonAscii(c);
        }
    }
}

// Index of the first unit whose fold differs, or text.size() when none does.
qsizetype firstChange(QStringView text) {
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z') {
                return i;
            }
        } else if (isHighSurrogate(c) || foldNonAscii(c) != c) {
            return i;  // pairs are left to foldInto
        }
    }
    return n;
}

}  // namespace

char16_t foldNonAscii(char16_t unit) {
    if (unit < 0x100) {
        return latin1Folds()[unit];
    }
    if (unit >= 0xD800 && unit <= 0xDFFF) {
        return unit;
    }
    return QChar::toCaseFolded(unit);
}

bool foldChanges(QStringView text) {
    return firstChange(text) < text.size();
}

void foldCaseInto(QStringView text, char16_t* out) {
    const qsizetype from = firstChange(text);
    std::copy(text.utf16(), text.utf16() + from, out);
    foldInto(text, from, out);
}

QString foldCase(QStringView text) {
    QString result(text.size(), Qt::Uninitialized);
    foldInto(text, 0, reinterpret_cast<char16_t*>(result.data()));
    return result;
}

}  // namespace orlenta::engine
