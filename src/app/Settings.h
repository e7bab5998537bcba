#pragma once

namespace orlenta::app {

class AppCore;

// Reads the display settings, the community name and the bookmark slots from the store;
// a key that is absent, not a number or out of its range takes its default.
void LoadSettings(AppCore& core);
// Writes every key back, changed or not.
void SaveSettings(AppCore& core);

}  // namespace orlenta::app
