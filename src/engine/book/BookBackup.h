#pragma once

#include "engine/base/Result.h"

#include <QString>

namespace orlenta::engine {

// Copies the book at bookPath, as one consistent snapshot, into a new file at target
// through SQLite's online backup, which other programs may go on reading while it runs.
// The copy is written beside the target and renamed into place only when whole and on
// disk, so target is either the full copy or absent. Waits at most busyTimeoutMs for a
// program holding the book; busy, when given, tells whether that was why it failed.
Result<void> BackupBook(const QString& bookPath, const QString& target, int busyTimeoutMs = 250,
                        bool* busy = nullptr);

}  // namespace orlenta::engine
