#pragma once

namespace orlenta::platform {

// Qt's raster engine shares a large fill among the threads of the global thread pool, which
// it makes at the first such fill: the main window's first paint waited while a dozen
// threads were made one after another. A thread of its own makes them while the window is
// still being built, so the paint finds them waiting. Call once the application object
// exists; what it starts ends with the application.
void StartPaintThreadsAhead();

}  // namespace orlenta::platform
