#pragma once

#include "engine/base/Result.h"

#include <QString>

namespace orlenta::engine {

// Why an old-format book cannot be read, in the reader's words and language.

// What a file the library cannot make sense of is refused with.
Error damagedFile(const QString& path);
Error unreadableFormat(const QString& path);

// What a read the reader cancelled returns, marked cancelled.
Error cancelledReading(const QString& path);

Error incompleteFile(const QString& path);
Error noMainTable(const QString& path);
Error missingField(const QString& path, const QString& field);
Error unsuitableField(const QString& path, const QString& field);
Error sectionWithoutId(const QString& path);
Error pageNotNumber(const QString& path, qint64 id, const QString& page);
Error sectionTwice(const QString& path, qint64 id);

}  // namespace orlenta::engine
