#pragma once

#include "engine/oldformat/BookConversion.h"

#include <QString>

namespace orlenta::testing {

// Converts old into book in a child process (orlenta_kill_child) that is killed with SIGKILL
// just before the given step of the move into place; true when it died there.
bool convertKilledBefore(const QString& old, const QString& book, engine::MoveStep step);

}  // namespace orlenta::testing
