#pragma once

#include <memory>

namespace orlenta::app {

class AppCore;
class frmMain;

// Brings the program up: fixed tables, settings, splash, main window, first page.
// Returns the main window shown on its first page, or nothing when the program must end
// (the book was not found or cannot be opened; the reader has been told, nothing saved).
std::unique_ptr<frmMain> StartOrlenta(AppCore& core);

}  // namespace orlenta::app
