#pragma once

#include "FixtureBook.h"
#include "ScriptedPlatform.h"

#include "app/frmMain.h"
#include "core/AppCore.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QFont>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace orlenta::testing {

// A whole program over a fixture book, in a private folder: home, data folder and current
// folder are its own, the settings file lives there, and every message is scripted.
class AppHarness {
  public:
    enum class Place { Home, DataDir, CurrentDir, PellinData };

    // The desktop's font, which the program's controls take: by default the font the
    // twips were drawn for, so that pixel counts worked out for 96 dpi hold.
    explicit AppHarness(const QFont& desktopFont = designFont());
    static QFont designFont();
    ~AppHarness();

    // Writes the fixture book where the chosen candidate finds it; returns its path.
    QString placeBook(const std::vector<FixtureRow>& rows, Place place = Place::Home);
    // Writes these bytes as the book where the chosen candidate finds it (an old-format
    // book, say); returns its path, or nothing when the file cannot be written.
    QString placeBookBytes(const QByteArray& bytes, Place place = Place::Home);
    // Writes the settings file before start-up, e.g. "[Settings]\nFontSize=10\n".
    void writeSettingsFile(const QByteArray& content);
    QByteArray settingsFileContent() const;
    bool settingsFileExists() const;

    // Runs the start-up; false when it ended the program.
    bool start();
    // Closes the window that ran and starts the program again on the same files, as a
    // reader does after closing it.
    bool restart();
    // Shorthand: book at home with these rows, started, first page shown.
    bool startWith(const std::vector<FixtureRow>& rows);

    app::frmMain& window() { return *main; }
    engine::RecordSet& records() { return main->data().recordset(); }
    QString pageText() const;
    QString caption() const { return main->windowTitle(); }
    QString noteText() const;
    // ID of the record the main record set stands on, or -1.
    qint64 currentId() const;

    QTemporaryDir dir;
    QString home, dataDir, currentDir, iniPath, bookPath;
    ScriptedPlatform scripted;
    std::unique_ptr<platform::IniSettingsStore> settings;
    std::unique_ptr<core::AppCore> core;
    std::unique_ptr<app::frmMain> main;

  private:
    void makeCore();

    QString previousCurrentDir_;
};

// The visible top-level window of this kind, or nullptr.
template <typename Window>
Window* openWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// Makes the window the active one and waits until it is.
bool activate(QWidget* window);

// The settings most tests start with: one paragraph to a page, so that a page is a section.
inline const QByteArray kOneParagraphPerPage = "[Settings]\nParagraphsPerPage=1\n";

// Writes the settings file (none when there are no settings), starts on a book of these
// rows at home, and waits until the main window is the active one.
bool startActive(AppHarness& app, const std::vector<FixtureRow>& rows,
                 const std::optional<QByteArray>& settings = kOneParagraphPerPage);

}  // namespace orlenta::testing
