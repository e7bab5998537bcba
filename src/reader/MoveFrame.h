#pragma once

#include "platform/Twips.h"

#include <QGroupBox>

class QScrollBar;

namespace orlenta::engine {
class DataControl;
}
namespace orlenta::core {
class AppCore;
}

namespace orlenta::reader {

class DataNavigator;

// famMove: the record navigator and the page scroll bar.
class MoveFrame : public QGroupBox {
    Q_OBJECT
  public:
    MoveFrame(core::AppCore& core, engine::DataControl& data, QWidget* parent);

    DataNavigator* datMain;
    QScrollBar* hsbMain;
};

}  // namespace orlenta::reader
