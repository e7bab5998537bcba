#pragma once

#include <QString>

namespace orlenta::platform {

// The line break of every text the program shows or writes: pages, messages and files.
inline const QString kCrLf = QStringLiteral("\r\n");

}  // namespace orlenta::platform
