#pragma once

#include "engine/base/Result.h"
#include "engine/oldformat/AccessBook.h"

#include <QString>

#include <functional>

namespace orlenta::engine {

// The steps that put a finished copy in place, in their order; a conversion in place takes
// them all, one beside the original only the last two.
enum class MoveStep {
    MarkCopyReady,     // the checked copy takes the name readyCopyPath gives
    SetOriginalAside,  // the original takes the name setAsidePath gives
    PlaceCopy,         // the copy takes the book's name
    SyncFolder         // the folder's new names are made to last
};

struct ConversionOptions {
    // Replace a target that is already there (the converter's --force).
    bool replaceExisting = false;
    // A target that is already a book counts as converted: another instance got there first.
    bool acceptConvertedTarget = false;
    // Answering false cancels: the conversion stops at once and leaves nothing behind. Its
    // last call (done equal to total) comes just before the copy takes its name.
    ProgressCallback progress;
    // Told just before each step of the move into place; tests end the process there.
    std::function<void(MoveStep)> beforeMoveStep;
};

// Where an old-format book that has the target's own name is set aside:
// tavi.mdb becomes tavi.access.mdb beside it.
QString setAsidePath(const QString& target);

// Converts an old-format book into an SQLite book at target, never writing to the original.
// The copy is built in a temporary file in the target's folder, synced, checked, and renamed
// into place; the folder is locked meanwhile, so two conversions never mix. When source is
// target itself, the copy is first marked ready, then the original is set aside (its bytes
// untouched) and the copy takes its name; the original is put back if that fails, and a move
// cut short is finished by the next conversion into the folder or finishInterruptedConversion.
// On failure nothing new is left behind and the message names the file and the reason; a
// cancelled conversion's error is marked cancelled.
Result<void> convertAccessBook(const QString& source, const QString& target,
                               const ConversionOptions& options = {});

}  // namespace orlenta::engine
