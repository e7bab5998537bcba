#pragma once

#include "core/AppCore.h"
#include "core/PageDisplay.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orlenta::options {

// "Options": edits a working copy of the display settings on a sample; OK hands the whole
// copy over, Cancel (or another of the program's windows becoming active) drops it.
class frmoptions : public QDialog {
    Q_OBJECT
  public:
    // onApplied runs after OK has copied the settings and page has been shown again.
    frmoptions(core::AppCore& core, core::PageDisplay& page, QWidget* parent,
               std::function<void()> onApplied);

    enum Button { Ok = 0, Cancel = 1 };

    void SetControls();
    void FormatSample();
    void cmdOptions_Click(int index);
    void cmdChangeFont_Click();
    void cmdColor_Click();
    void cmdBackColor_Click();

    const core::DisplaySettings& working() const { return working_; }

    QGroupBox* famGeneral;
    QLabel* Label1;
    QComboBox* cboParagraphsPerPage;
    QCheckBox* chkIgnoreAccents;
    QGroupBox* famFont;
    QLineEdit* txtSample;
    QPushButton* cmdChangeFont;
    QPushButton* cmdColor;
    QPushButton* cmdBackColor;
    std::array<QPushButton*, 2> cmdOptions{};

  private:
    void cboParagraphsPerPage_Click(int index);
    // Runs the colour dialog on one of the working colours.
    void ChooseColor(qint32& color);

    core::AppCore& core_;
    core::PageDisplay& page_;
    std::function<void()> onApplied_;
    core::DisplaySettings working_;
};

// A size from the font dialog as a whole number of points, halves to even (10.5 is 10,
// 11.5 is 12), kept within what the panes are given.
qint16 RoundFontSize(double points);

}  // namespace orlenta::options
