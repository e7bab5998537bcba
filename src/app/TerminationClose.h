#pragma once

#include "platform/TerminationRequests.h"

#include <memory>

namespace orlenta::app {

class frmMain;

// Closes the main window, the way the reader's close box does, when the desktop asks the
// program to end; a note being typed and the settings are then saved, not lost.
std::unique_ptr<platform::TerminationRequests> CloseOnTermination(frmMain& main);

// A display that goes away (the X server or the compositor ending with the session) makes Qt
// end the program with exit() on the spot, closing no window. While a guard lives, such an
// exit first keeps the note being typed, in the book or with the unsaved notes, without a
// message: there is no screen left to show one on.
class NoteSaveOnExit {
  public:
    explicit NoteSaveOnExit(frmMain& main);
    ~NoteSaveOnExit();
    NoteSaveOnExit(const NoteSaveOnExit&) = delete;
    NoteSaveOnExit& operator=(const NoteSaveOnExit&) = delete;

    // What exit() runs: once, and not at all for a window that closed the usual way.
    static void SaveNow();
};

}  // namespace orlenta::app
