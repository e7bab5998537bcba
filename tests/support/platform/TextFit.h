#pragma once

#include <QStringList>

class QWidget;

namespace orlenta::testing {

// The visible labels (wrapped ones by their lines' height), buttons, check boxes and frame
// titles under root whose text does not fit the control, and the boxes too low for one line
// of their font, each named with what it needs and what it has.
QStringList clippedTexts(const QWidget* root);

}  // namespace orlenta::testing
