#pragma once

#include "core/BookmarkSlots.h"
#include "core/DisplaySettings.h"
#include "core/SettingsTable.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "platform/Twips.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>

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
};

// State shared by the windows, and the seams they reach the desktop through.
class AppCore {
  public:
    AppCore(platform::Platform& platform, platform::SettingsStore& settings, LocationRoots roots);

    platform::Platform& platform;
    platform::SettingsStore& settings;
    LocationRoots roots;
    platform::Twips twips;

    bool WritingPage = false;
    bool FillingCombo = false;
    bool SeekingPage = false;
    bool PageFound = false;
    bool InQuery = false;

    DisplaySettings displaySettings;
    QString CommunityName;
    BookmarkSlots bookmarks;

    // Set by the composition root: where messages are parented (cleared should that window
    // go first), and how the page is composed again.
    QPointer<QWidget> messageParent;
    // The display has gone: messages are not shown, each taken as answered with OK.
    bool screenGone = false;
    std::function<void()> redisplayPage;

    // The values the settings store keeps, where they live during the run.
    StoredValues storedValues() { return {displaySettings, CommunityName, bookmarks}; }

    // Clears FillingCombo and SeekingPage. The fixed tables (the division headings, the feast
    // calendar) belong to the subsystems that use them and are built on first use.
    void BuildTables();
    // Applies the display settings to both panes and composes the page again.
    void RedisplayPage();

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
