#pragma once

#include "engine/oldformat/AccessBook.h"

namespace orlenta::engine {

// Reads tblMain through the library in this process. The library trusts the file's own
// pointers, and a damaged file can make it crash: call this only where a crash costs
// nothing but that process (readAccessBook runs it in a child process).
Result<std::vector<Section>> readAccessTable(const QString& path,
                                             const ProgressCallback& progress = {});

// What a file the library cannot make sense of is refused with.
Error damagedFile(const QString& path);
Error unreadableFormat(const QString& path);

// What a read the reader cancelled returns, marked cancelled.
Error cancelledReading(const QString& path);

}  // namespace orlenta::engine
