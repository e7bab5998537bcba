#pragma once

#include "engine/oldformat/AccessBook.h"
#include "engine/oldformat/AccessTableErrors.h"

namespace orlenta::engine {

// Reads tblMain through the library in this process. The library trusts the file's own
// pointers, and a damaged file can make it crash: call this only where a crash costs
// nothing but that process (readAccessBook runs it in a child process).
Result<std::vector<Section>> readAccessTable(const QString& path,
                                             const ProgressCallback& progress = {});

}  // namespace orlenta::engine
