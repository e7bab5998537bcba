#pragma once

#include "engine/BookTable.h"
#include "engine/Result.h"

#include <QString>

#include <functional>
#include <vector>

namespace orlenta::engine {

// Told how far a long piece of work has come: done out of total steps.
using ProgressCallback = std::function<void(qint64 done, qint64 total)>;

// True when the file starts like an old-format (Jet or ACE) database.
bool isAccessFormatFile(const QString& path);

// Reads tblMain of an old-format book whole, in ascending ID, without ever writing to the
// file. Memos come across at any length; NULL stays apart from the empty text.
Result<std::vector<Section>> readAccessBook(const QString& path,
                                            const ProgressCallback& progress = {});

}  // namespace orlenta::engine
