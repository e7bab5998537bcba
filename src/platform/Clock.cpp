/*
 * Asks for the system's local date afresh on each call.
 */
#include "platform/Clock.h"

namespace orlenta::platform {

QDate SystemClock::today() const {
    return QDate::currentDate();
}

}  // namespace orlenta::platform
