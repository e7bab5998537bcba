#pragma once

#include "engine/oldformat/AccessBook.h"

#include <chrono>

namespace orlenta::engine {

// Reads a table in whatever process it runs in (readAccessTable, as a rule).
using TableReader = Result<std::vector<Section>> (*)(const QString& path,
                                                     const ProgressCallback& progress);

// How long reading a file of that many bytes may take before the reading process is taken
// to be stuck: a generous start, and more for every megabyte.
std::chrono::milliseconds readingDeadline(qint64 fileSize);

// What came back from the reading process: its rows or its refusal, and what it wrote to
// its terminal (the library's own lines), kept from the reader's sight.
struct ChildReading {
    Result<std::vector<Section>> rows;
    QString libraryLines;
};

// Runs read in a child process and takes its rows over a pipe, so that a file that makes the
// library crash or loop costs nothing but that process. A child that dies, sends what is not
// whole rows, or is still at work at the deadline gives an error saying the file is damaged
// or unreadable; when no child can be started the file is refused, never read here.
ChildReading readInChildProcess(const QString& path, const ProgressCallback& progress,
                                TableReader read, std::chrono::milliseconds deadline);

}  // namespace orlenta::engine
