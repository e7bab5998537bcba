#pragma once

#include <QString>
#include <QStringView>

namespace orlenta::engine {

// Simple case folding of one UTF-16 unit; surrogates are left alone (foldCase
// handles pairs). Inline for the ASCII case because scans call it per character.
char16_t foldNonAscii(char16_t unit);
inline char16_t foldUnit(char16_t unit) {
    if (unit < 0x80) {
        return (unit >= u'A' && unit <= u'Z') ? static_cast<char16_t>(unit + 32) : unit;
    }
    return foldNonAscii(unit);
}

// The case-folded form in which texts are compared: letters lose their case
// (accented letters included), every other character stays as it is, and the
// length never changes, so offsets found in the folded copy hold in the original.
QString foldCase(QStringView text);

// Whether foldCase would change anything in the text.
bool foldChanges(QStringView text);
// foldCase written to out, which has room for text.size() units.
void foldCaseInto(QStringView text, char16_t* out);

}  // namespace orlenta::engine
