#pragma once

#include "engine/base/Result.h"
#include "engine/oldformat/AccessBook.h"

#include <QString>

namespace orlenta::engine {

struct ConversionOptions {
    // Replace a target that is already there (the converter's --force).
    bool replaceExisting = false;
    // A target that is already a book counts as converted: another instance got there first.
    bool acceptConvertedTarget = false;
    // Answering false cancels: the conversion stops at once and leaves nothing behind. Its
    // last call (done equal to total) comes just before the copy takes its name.
    ProgressCallback progress;
};

// Where an old-format book that has the target's own name is set aside:
// tavi.mdb becomes tavi.access.mdb beside it.
QString setAsidePath(const QString& target);

// Converts an old-format book into an SQLite book at target, never writing to the original.
// The copy is built in a temporary file in the target's folder, synced, and renamed into
// place; the folder is locked meanwhile, so two conversions never mix. When source is target
// itself, the original is set aside (its bytes untouched) just before the copy takes its
// name, and put back if that fails.
// On failure nothing new is left behind and the message names the file and the reason; a
// cancelled conversion's error is marked cancelled.
Result<void> convertAccessBook(const QString& source, const QString& target,
                               const ConversionOptions& options = {});

}  // namespace orlenta::engine
