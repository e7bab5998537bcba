/*
 * Copies the bookmark slots between their four parallel tables and the settings store, one key for
 * each table and slot. Loading and saving build their keys the same way, so what one writes the
 * other finds.
 */
#include "core/BookmarkSettings.h"

#include "core/AppCore.h"
#include "platform/SettingsStore.h"

namespace orlenta::core {
namespace {

// Slot 3 of BookMarkID is kept under BookMarkID3; with another word or numbering, bookmarks
// already stored would no longer be found.
QString slotKey(const char* word, int slot) {
    return QString::fromLatin1(word) + QString::number(slot);
}

}  // namespace

void LoadBookmarkSlots(const platform::SettingsStore& store, BookmarkSlots& marks) {
    for (int i = 0; i < BookmarkSlots::kCount; ++i) {
        const auto slot = static_cast<size_t>(i);
        marks.text[slot] = store.value(slotKey("BookMarkText", i), QString());
        marks.section[slot] = store.value(slotKey("BookMarkSection", i), QString());
        marks.page[slot] = store.value(slotKey("BookMarkPage", i), QString());
        marks.id[slot] = store.value(slotKey("BookMarkID", i), QString());
    }
}

engine::Result<void> SaveBookmarkSlots(platform::SettingsStore& store, const BookmarkSlots& marks) {
    // The loop has no early exit, so the batch opened here is closed by endBatch, whose result is
    // the one reported.
    store.beginBatch();
    for (int i = 0; i < BookmarkSlots::kCount; ++i) {
        const auto slot = static_cast<size_t>(i);
        store.setValue(slotKey("BookMarkText", i), marks.text[slot]);
        store.setValue(slotKey("BookMarkSection", i), marks.section[slot]);
        store.setValue(slotKey("BookMarkPage", i), marks.page[slot]);
        store.setValue(slotKey("BookMarkID", i), marks.id[slot].toString());
    }
    return store.endBatch();
}

}  // namespace orlenta::core
