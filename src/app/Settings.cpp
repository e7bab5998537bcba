/*
 * Moves the settings between the store and the core's values, and tells the reader when that goes
 * wrong. Loading and saving both go by the store's read problem: loading explains it, and saving
 * then stays quiet about a failure the reader already expects.
 */
#include "app/Settings.h"

#include "core/AppCore.h"
#include "core/SettingsTable.h"
#include "platform/LineBreak.h"

#include <QCoreApplication>

namespace orlenta::app {

using platform::kCrLf;

namespace {}  // namespace

void LoadSettings(core::AppCore& core) {
    const platform::SettingsStore& store = core.settings;
    core::LoadSettingValues(store, core.storedValues());
    // Looked at after the values are loaded, so the core has its settings before the message is
    // shown.
    if (!store.readProblem().isEmpty()) {
        core.message(
            store.readProblem() + kCrLf + kCrLf +
                QCoreApplication::translate("Settings",
                                            "Orlenta starts with the default settings and leaves "
                                            "that file as it is, so the settings of this session "
                                            "will not be saved."),
            platform::MessageIcon::Exclamation);
    }
}

void SaveSettings(core::AppCore& core) {
    platform::SettingsStore& store = core.settings;
    const engine::Result<void> saved = core::SaveSettingValues(store, core.storedValues());
    // The reader was told at start that an unread file is left alone.
    if (!saved && store.readProblem().isEmpty()) {
        core.message(
            QCoreApplication::translate("Settings", "Your settings could not be saved.") + kCrLf +
                kCrLf + saved.message() + kCrLf + kCrLf +
                QCoreApplication::translate("Settings", "The settings file was left as it was."),
            platform::MessageIcon::Exclamation);
    }
    // Reached with or without a message. Pending events are handled here, so other handlers may
    // run before the caller goes on.
    QCoreApplication::processEvents();
}

}  // namespace orlenta::app
