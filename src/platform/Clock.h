#pragma once

#include <QDate>

namespace orlenta::platform {

// Today's date; tests set it so that date-dependent choices can be checked on any day.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class SystemClock : public Clock {
  public:
    QDate today() const override;
};

}  // namespace orlenta::platform
