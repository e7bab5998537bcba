#pragma once

#include <QStringList>

class QWidget;

namespace orlenta::testing {

// The visible labels, buttons, check boxes and frame titles under root whose text does not
// fit the control, each named with what it needs and what it has.
QStringList clippedTexts(const QWidget* root);

}  // namespace orlenta::testing
