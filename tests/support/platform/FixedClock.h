#pragma once

#include "platform/Clock.h"

namespace orlenta::testing {

// A clock that always reads the date a test set.
class FixedClock : public platform::Clock {
  public:
    explicit FixedClock(QDate date = QDate(2025, 6, 1)) : date(date) {}
    QDate today() const override { return date; }
    QDate date;
};

}  // namespace orlenta::testing
