#pragma once

#include "engine/oldformat/AccessBook.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

namespace orlenta::engine {

QString systemReason(int error);
QByteArray nativePath(const QString& path);

// Holds a folder locked for as long as a conversion into it runs, or its unfinished move is
// finished. While another holds it, progress is told (0 of 0) between short waits and may
// cancel; a progress that answers false at once makes this a single try.
class FolderLock {
  public:
    FolderLock(const QString& folder, const ProgressCallback& progress);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    int error() const { return error_; }
    bool cancelled() const { return cancelled_; }
    bool sync() const;

  private:
    int fd_ = -1;
    int error_ = 0;
    bool cancelled_ = false;
};

bool isSqliteFile(const QString& path);

// Renames without ever replacing what is at the new name; 0 or the system's error.
int renameIfAbsent(const QString& from, const QString& to);

bool syncFile(const QString& path);

// The temporary copies a conversion into target makes: .<name>.converting-XXXXXX.
QString temporaryCopyPrefix(const QFileInfo& target);

// Temporary copies of a conversion that was cut short (the program was killed, the power
// went): safe to remove while the folder is locked, as no conversion can be running. True
// when there were any.
bool removeLeftovers(const QFileInfo& target);

}  // namespace orlenta::engine
