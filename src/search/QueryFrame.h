#pragma once

#include "platform/Twips.h"

#include <QGroupBox>

#include <array>

class QPushButton;

namespace orlenta::search {

// famQuery: opens the query dialog and ends query mode.
class QueryFrame : public QGroupBox {
    Q_OBJECT
  public:
    QueryFrame(const platform::Twips& twips, QWidget* parent);

    std::array<QPushButton*, 2> cmdQuery;  // 0 "&Query", 1 "&UnQuery"
};

}  // namespace orlenta::search
