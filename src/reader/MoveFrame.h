#pragma once

#include "platform/Twips.h"

#include <QGroupBox>

class QScrollBar;

namespace orlenta::engine {
class DataControl;
}
namespace orlenta::core {
class PageHistory;
}

namespace orlenta::reader {

class DataNavigator;

// famMove: the record navigator and the page scroll bar.
class MoveFrame : public QGroupBox {
    Q_OBJECT
  public:
    MoveFrame(const platform::Twips& twips, engine::DataControl& data, core::PageHistory& history,
              QWidget* parent);

    DataNavigator* datMain;
    QScrollBar* hsbMain;
};

}  // namespace orlenta::reader
