#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace orlenta::core {
class AppCore;
}

namespace orlenta::app {

// "About...": the program's title and a Close button. It never stays behind another of
// the program's windows: it closes as soon as one of them becomes active.
class frmAbout : public QDialog {
    Q_OBJECT
  public:
    frmAbout(core::AppCore& core, QWidget* parent);

    QLabel* lblTitle;
    QPushButton* cmdClose;
};

// Help > "&About...": a fresh box each time it is opened.
void ShowAbout(core::AppCore& core, QWidget* parent);

// Help > "Other Sarenic Software you can get!".
void ShowOtherTitles(core::AppCore& core);
QString OtherTitlesText();

}  // namespace orlenta::app
