#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace orlenta::testing {

using ExportedRow = std::vector<std::optional<QString>>;

// The rows of a table as mdbtools' own command-line reader sees them: an independent check
// that a fixture is a valid old-format file. The tool shows the empty text as NULL.
// Fails the running test (and returns nothing) when the tool fails.
std::optional<std::vector<ExportedRow>> mdbExport(const QString& path,
                                                  const QString& table = QStringLiteral("tblMain"));

}  // namespace orlenta::testing
