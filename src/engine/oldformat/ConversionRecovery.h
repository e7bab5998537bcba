#pragma once

#include "engine/base/Result.h"

#include <QFileInfo>
#include <QString>

namespace orlenta::engine {

// Where a conversion in place keeps its finished copy while the original gives up its name:
// .tavi.mdb.converted beside tavi.mdb. A copy goes there only once it is complete on disk
// and checked, so whatever is found there can take the book's name.
QString readyCopyPath(const QString& target);

// True when path is a whole SQLite book: SQLite's quick check passes and tblMain holds
// expectedRows rows (any number when expectedRows is negative).
bool isCompleteCopy(const QString& path, qint64 expectedRows = -1);

enum class InterruptedConversion {
    None,            // nothing was left unfinished
    CopyPlaced,      // the finished copy now has the book's name, the original is set aside
    OriginalPutBack  // no finished copy was there: the original has its name again
};

// Finishes a conversion in place into target that was cut short between its renames (killed,
// or the power went): a finished copy whose original is set aside takes the book's name; a
// copy that is not whole is removed, and a set-aside original then gets its name back.
// Leaves everything as it is while a conversion into that folder is running. The error names
// what could not be given the book's name.
Result<InterruptedConversion> finishInterruptedConversion(const QString& target);

// The same, for a caller that holds the folder locked.
Result<InterruptedConversion> finishInterruptedConversionLocked(const QFileInfo& target);

}  // namespace orlenta::engine
