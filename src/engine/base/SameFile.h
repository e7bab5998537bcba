#pragma once

#include <QString>

namespace orlenta::engine {

// True when both paths name one file, through links or not. When either cannot be looked
// at (it does not exist yet, say), they are one file only if they are one path. An empty
// path names no file.
bool isSameFile(const QString& one, const QString& other);

}  // namespace orlenta::engine
