#pragma once

#include "engine/base/Result.h"
#include "platform/CommonDialogs.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <QString>

class QWidget;

namespace orlenta::output {

// The save dialog, the question before a file is replaced, and the write in one step; the
// file written comes back. Cancel and a refused overwrite come back cancelled, with nothing
// to tell the reader. A failed write leaves any existing file as it was, and the open book
// at bookPath is never written over; either comes back with the file and the reason, for
// the caller to report.
engine::Result<QString> SaveTextFile(platform::Platform& platform, QWidget* parent,
                                     const platform::SaveFileRequest& request,
                                     const QByteArray& bytes, const QString& bookPath = QString());
// The same for a text, written as every text file of the program is (TextFileBytes).
engine::Result<QString> SaveTextFile(platform::Platform& platform, QWidget* parent,
                                     const platform::SaveFileRequest& request, const QString& text,
                                     const QString& bookPath = QString());

// Why target must not be written over, in words for the reader: it is the open book, and
// every note would go with it. Empty when it is another file.
QString OpenBookInTheWay(const QString& target, const QString& bookPath);

}  // namespace orlenta::output
