#pragma once

#include "platform/Twips.h"

#include <QGroupBox>

class QComboBox;
class QPushButton;

namespace orlenta::reader {

// famGoTo: the division list and the button that opens the headers index.
class GoToFrame : public QGroupBox {
    Q_OBJECT
  public:
    GoToFrame(const platform::Twips& twips, QWidget* parent);

    QComboBox* cmbGoto;
    QPushButton* cmdGoTo;
};

}  // namespace orlenta::reader
