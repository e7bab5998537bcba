#pragma once

#include "engine/base/Result.h"

namespace orlenta::platform {
class SettingsStore;
}

namespace orlenta::core {

struct BookmarkSlots;

// The forty bookmark keys (text, section, page and ID of the ten slots) in the settings
// store; an absent key reads as empty text.
void LoadBookmarkSlots(const platform::SettingsStore& store, BookmarkSlots& marks);
// Writes all forty keys in one go; a failure says why the store could not keep them.
engine::Result<void> SaveBookmarkSlots(platform::SettingsStore& store, const BookmarkSlots& marks);

}  // namespace orlenta::core
