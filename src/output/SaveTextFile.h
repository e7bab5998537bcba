#pragma once

#include "platform/CommonDialogs.h"
#include "platform/Platform.h"

#include <QString>

class QWidget;

namespace orlenta::output {

// The save dialog, the question before a file is replaced, and the write in one step.
// Cancel and a refused overwrite end silently; a failed write is reported with the file
// and the reason, and leaves any existing file as it was. True when the file was written.
bool SaveTextFile(platform::Platform& platform, QWidget* parent,
                  const platform::SaveFileRequest& request, const QString& text);

}  // namespace orlenta::output
