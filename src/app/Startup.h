#pragma once

#include <memory>

namespace orlenta::core {
class AppCore;
}

namespace orlenta::app {

class frmMain;

// The application's name and desktop entry, set before any window is made; the window icon
// follows the first paint.
void SetUpApplication();

// Brings the program up: fixed tables, settings, splash, main window, first page.
// Returns the main window shown on its first page, or nothing when the program must end
// (the book was not found or cannot be opened; the reader has been told, nothing saved).
std::unique_ptr<frmMain> StartOrlenta(core::AppCore& core);

}  // namespace orlenta::app
