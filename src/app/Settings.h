#pragma once

namespace orlenta::core {
class AppCore;
}

namespace orlenta::app {

// Reads the display settings, the community name and the bookmark slots from the store;
// a key that is absent, not a number or out of its range takes its default.
void LoadSettings(core::AppCore& core);
// Writes every key back, changed or not.
void SaveSettings(core::AppCore& core);

}  // namespace orlenta::app
