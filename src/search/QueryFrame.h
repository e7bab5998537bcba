#pragma once

#include "platform/Twips.h"

#include <QGroupBox>

#include <array>

class QPushButton;

namespace orlenta::search {

// famQuery's buttons, by their index in cmdQuery.
struct QueryButton {
    enum Item { Query, UnQuery, Count };
};

// famQuery: opens the query dialog and ends query mode.
class QueryFrame : public QGroupBox {
    Q_OBJECT
  public:
    QueryFrame(const platform::Twips& twips, QWidget* parent);

    std::array<QPushButton*, QueryButton::Count> cmdQuery;
};

}  // namespace orlenta::search
