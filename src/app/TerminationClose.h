#pragma once

#include "platform/TerminationRequests.h"

#include <memory>

namespace orlenta::app {

class frmMain;

// Closes the main window, the way the reader's close box does, when the desktop asks the
// program to end; a note being typed and the settings are then saved, not lost.
std::unique_ptr<platform::TerminationRequests> CloseOnTermination(frmMain& main);

}  // namespace orlenta::app
