#pragma once

#include <QStringList>

class QWidget;

namespace orlenta::testing {

// The controls of the window that Tab can reach and a screen reader cannot tell apart: each
// without a name, and each whose name and description another one has too, as
// "objectName: name / description". Only what is in view counts; the inner editor of a combo
// box is the combo box.
QStringList IndistinctControls(QWidget* window);

}  // namespace orlenta::testing
