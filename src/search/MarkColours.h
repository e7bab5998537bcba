#pragma once

#include <QColor>

namespace orlenta::search {

// The colours of the find marks on a page of this background.
struct MarkColours {
    QColor hitBackground;
    QColor hitText;
    QColor findBackground;  // the occurrence at the find position
    QColor findText;
};

// Yellow marks, orange at the find position, both with black text; on a background too
// close to yellow for them to show, darker marks chosen for their contrast with it.
MarkColours MarkColoursOn(const QColor& background);

// The contrast ratio of two colours by their relative luminance, from 1 (the same) to 21
// (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace orlenta::search
