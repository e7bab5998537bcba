#pragma once

#include "platform/Twips.h"

#include <QWidget>

class QLabel;

namespace orlenta::app {

// Borderless start-up window with the program's title, shown while the main window loads.
class frmSplash : public QWidget {
    Q_OBJECT
  public:
    explicit frmSplash(const platform::Twips& twips);

    QLabel* lblTitle;
};

}  // namespace orlenta::app
