#pragma once

#include "platform/CommonDialogs.h"
#include "platform/Platform.h"

#include <QString>

class QWidget;

namespace orlenta::output {

// The save dialog, the question before a file is replaced, and the write in one step.
// Cancel and a refused overwrite end silently; a failed write is reported with the file
// and the reason, and leaves any existing file as it was; the open book at bookPath is
// never written over. True when the file was written.
bool SaveTextFile(platform::Platform& platform, QWidget* parent,
                  const platform::SaveFileRequest& request, const QString& text,
                  const QString& bookPath = QString());

// Why target must not be written over, in words for the reader: it is the open book, and
// every note would go with it. Empty when it is another file.
QString OpenBookInTheWay(const QString& target, const QString& bookPath);

}  // namespace orlenta::output
