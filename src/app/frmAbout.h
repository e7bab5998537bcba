#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace orlenta::core {
class AppCore;
}
namespace orlenta::platform {
class Twips;
}

namespace orlenta::app {

class PathLabel;

// Where this run keeps what it reads and writes, as the About box tells it.
struct AboutPlaces {
    QString bookFile;
    QString settingsFolder;
    QString unsavedNotesFolder;
    QString backupsFolder;
};

// "About...": the program's title, its version and licence, the places of this run, and a
// Close button. It never stays behind another of the program's windows: it closes as soon
// as one of them becomes active.
class frmAbout : public QDialog {
    Q_OBJECT
  public:
    frmAbout(core::AppCore& core, const AboutPlaces& places, QWidget* parent);

    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblLicense;
    PathLabel* lblBookFile;
    PathLabel* lblSettingsFolder;
    PathLabel* lblUnsavedNotesFolder;
    PathLabel* lblBackupsFolder;
    QPushButton* cmdClose;

  private:
    void BuildPlaces(const AboutPlaces& places, const platform::Twips& twips);
};

// Help > "&About...": a fresh box each time it is opened.
void ShowAbout(core::AppCore& core, const AboutPlaces& places, QWidget* parent);

// Help > "Other Sarenic Software you can get!".
void ShowOtherTitles(core::AppCore& core);
QString OtherTitlesText();

}  // namespace orlenta::app
