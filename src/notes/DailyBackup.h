#pragma once

#include "engine/base/Result.h"

#include <QDate>
#include <QString>

#include <functional>

namespace orlenta::notes {

// A copy of the book before the first note written each day, in
// <data home>/tavi/backups/tavi-YYYY-MM-DD.mdb. The last 7 daily copies and the first copy
// of each of the last 12 months are kept; older ones go. Nothing here ever stops a note
// from being written.
class DailyBackup {
  public:
    // dataHome: $XDG_DATA_HOME, or empty for home + "/.local/share".
    DailyBackup(const QString& dataHome, const QString& home,
                std::function<QDate()> today = &QDate::currentDate);

    QString folder() const { return folder_; }
    static QString fileNameFor(const QDate& day);

    // Makes today's copy unless it was made (or tried) already; cheap after the first
    // call of the day. A failed copy says why, for the caller to tell once; a copy left for
    // the next try is no failure. Without mayWait, a book another program holds is left for
    // the next try at once.
    engine::Result<void> BeforeNoteWrite(const QString& bookPath, bool mayWait = true);

    // Removes the copies the keeping rule no longer keeps, and stale temporaries; called
    // while a copy is being made, so no other Orlenta is writing one.
    void Prune() const;
    // Removes the temporaries of copies cut short (the program was killed, the power went),
    // unless another Orlenta is making a copy right now.
    void RemoveStaleTemporaries() const;

  private:
    void removeTemporaries() const;

    QString folder_;
    std::function<QDate()> today_;
    QDate done_;
};

}  // namespace orlenta::notes
