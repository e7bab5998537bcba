#pragma once

#include "core/BookmarkSlots.h"
#include "core/DisplaySettings.h"
#include "core/MessageHost.h"
#include "core/PageHistory.h"
#include "core/SettingsTable.h"
#include "engine/text/AccentFold.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "platform/Twips.h"

#include <QString>

class QWidget;

namespace orlenta::core {

// The places the book is looked for: the home folder stands for the first drive, the
// installed data folder for the second, and the process's current folder.
struct LocationRoots {
    QString home;
    QString dataDir;
    QString currentDir;
    // Where the program keeps its own data ($XDG_DATA_HOME); empty for home/.local/share.
    QString dataHome = QString();
    // Where it keeps what only saves time ($XDG_CACHE_HOME); empty for home/.cache.
    QString cacheHome = QString();
};

// The seams the windows reach the desktop through, and the fixed facts of the run.
struct Services {
    Services(platform::Platform& platform, platform::SettingsStore& settings, LocationRoots roots);

    platform::Platform& platform;
    platform::SettingsStore& settings;
    LocationRoots roots;
    platform::Twips twips;
    // The main window is named to it by the composition root, once it is built.
    ScreenMessages messages;
};

// What the subsystems really share: the flags that keep the reposition handling from
// composing or reporting twice, and the values the settings store keeps.
struct SharedState {
    bool WritingPage = false;
    bool FillingCombo = false;
    bool SeekingPage = false;
    bool PageFound = false;
    bool InQuery = false;

    DisplaySettings displaySettings;
    QString CommunityName;
    BookmarkSlots bookmarks;
    std::optional<qint32> LastSection;
    bool IgnoreAccents = false;
    // Where the reader's jumps came from: recorded by every subsystem that jumps.
    PageHistory history;

    // The values the settings store keeps, where they live during the run.
    StoredValues storedValues() {
        return {displaySettings, CommunityName, bookmarks, LastSection, IgnoreAccents};
    }
    // How the searches compare accents, as the reader chose.
    engine::AccentRule accentRule() const {
        return IgnoreAccents ? engine::AccentRule::Ignored : engine::AccentRule::Kept;
    }
};

// Both, as the windows are handed them. A piece that needs only one can take it alone.
class AppCore : public Services, public SharedState {
  public:
    // The run starts with the settings table's defaults, until the store is read.
    AppCore(platform::Platform& platform, platform::SettingsStore& settings, LocationRoots roots);

    // Clears FillingCombo and SeekingPage. The fixed tables (the division headings, the feast
    // calendar) belong to the subsystems that use them and are built on first use.
    void BuildTables();

    platform::MessageAnswer message(const QString& text,
                                    platform::MessageIcon icon = platform::MessageIcon::Information,
                                    QWidget* parent = nullptr);
};

// Leading and trailing blanks removed, as the old Trim did: only spaces, so that a tab or a
// line break at either end stays.
QString TrimBlanks(const QString& text);

// Places a window in the middle of the screen; it keeps its size.
void CenterForm(QWidget* window);

// Shows a text widget in the display font and colours; the page, the note pane and the
// options dialog's sample all look this way.
void ApplyDisplayLook(QWidget* widget, const DisplaySettings& settings);

// True when the regular file (or a link to one) can be opened for reading, or when opening
// it is refused only for lack of permission (another program holds it). Pipes, devices and
// sockets are never opened, so this never blocks. Never fails.
bool FileExists(const QString& path);

}  // namespace orlenta::core
