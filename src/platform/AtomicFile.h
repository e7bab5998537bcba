#pragma once

#include "engine/base/Result.h"

#include <QByteArray>
#include <QString>

namespace orlenta::platform {

// Replaces the file at path with bytes, or leaves it exactly as it was. Every write and the
// sync are checked before the new file is renamed over the old one, so a full disk or a
// killed program never leaves a short or empty file behind. A symbolic link is written
// through, so the link stays. On failure the reason comes back in words a reader
// understands, and no temporary file remains.
engine::Result<void> WriteFileAtomically(const QString& path, const QByteArray& bytes);

// The same for a file the reader chose: an existing one they may not write is refused, as
// an editor refuses it, even where its folder would let it be replaced.
engine::Result<void> WriteChosenFileAtomically(const QString& path, const QByteArray& bytes);

// The prefix of the temporary files WriteFileAtomically makes beside their target, so that
// stale ones left by a killed program can be recognised and removed.
QString AtomicTemporaryPrefix(const QString& path);

// Removes the temporaries a killed writer of path left behind: regular files named by
// AtomicTemporaryPrefix(path) and six more letters or digits, nothing else. Gives how many
// were removed.
int RemoveStaleTemporaries(const QString& path);

}  // namespace orlenta::platform
