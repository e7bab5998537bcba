#pragma once

#include <QByteArray>
#include <QString>

namespace orlenta::engine {

// Undoes (or applies: it is its own inverse) the fixed scrambling of the part of an
// old-format header page from offset 0x18 on: 126 bytes in Jet 3, 128 from Jet 4 on.
void unscrambleAccessHeader(QByteArray& page, bool jet3);

// True when the file is an ACE file (Access 2007 and later) protected with a password:
// encrypted with Office's own scheme, which the library cannot undo. The header then holds a
// database key.
bool isPasswordProtectedAceFile(const QString& path);

}  // namespace orlenta::engine
