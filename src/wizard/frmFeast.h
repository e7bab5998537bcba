#pragma once

#include "engine/records/RecordSet.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orlenta::core {
class AppCore;
class PendingStep;
}  // namespace orlenta::core
namespace orlenta::output {
class PagePrinter;
}
namespace orlenta::platform {
class Clock;
class TextBox;
}  // namespace orlenta::platform

namespace orlenta::wizard {

inline constexpr int kStepCount = 5;

// The feast preparation wizard: five steps, one panel each, from the community name to
// printing or saving the chosen passages. It reads the main window's book, as it is in
// memory, through a data control and record set of its own, so the reader's place and
// query in the main window are never touched, and the book is never read twice.
class frmFeast : public QWidget {
    Q_OBJECT
  public:
    // `book` is the main window's data control, whose book the wizard reads. Without a
    // printer, Print is unavailable. The chosen passages go into `writings`, which outlives
    // the wizard.
    frmFeast(core::AppCore& core, const engine::DataControl& book, QStringList& writings,
             output::PagePrinter* printer, const platform::Clock& clock, QWidget* parent = nullptr);
    ~frmFeast() override;

    // The window's load: opens the book, fills the lists, shows step 1. False when the book
    // cannot be opened; the reason has been shown and the window is not shown.
    bool Load();
    // Shows the panel of the current step and its number.
    void SetStep();
    int step() const { return step_; }

    // Finds the sections holding the topic; `proceed` says whether there are passages to
    // choose from and the reader wants to go on. While the rest of the book is loading, the
    // search waits for it without holding the wizard, under the hourglass and a Cancel, and
    // `proceed` is false: the step goes on once the rest is in, unless the reader cancels or
    // leaves the step meanwhile.
    void FindFeastWrittings(bool& proceed);
    // Asks for a file and writes the chosen passages into it; reports nothing to the caller.
    void savetofile();

    engine::DataControl& data() { return datFeast_; }

    QLabel* lblStep;
    QLabel* lblStepNumber;
    std::array<QGroupBox*, kStepCount> famFeast{};
    std::array<QLabel*, kStepCount> lblInstruction{};
    platform::TextBox* txtCommunityName;
    QComboBox* cmbFeastname;
    QComboBox* cmbNumber;
    QLineEdit* txtConcept;
    std::array<QPushButton*, 4> cmdNext{};
    std::array<QPushButton*, 4> cmdPrevious{};
    std::array<QPushButton*, 2> cmdOutput{};
    QPushButton* cmdcancel;

  private:
    void BuildStepBadge();
    void BuildPanels();
    void ConnectButtons();
    void GoToStep(int step);
    void ConfirmCommunityName();
    void ChooseWritings();
    void PrintWritings();
    void SaveWritings();
    void FillFeastList();
    // What takes the keys on the current step.
    QWidget* StepInput() const;

    core::AppCore& core_;
    // The passage blocks chosen last, as the output step delivers them.
    QStringList& FeastWritings;
    const engine::DataControl& book_;
    output::PagePrinter* printer_;
    const platform::Clock& clock_;
    engine::DataControl datFeast_;
    int step_ = 1;
    std::unique_ptr<core::PendingStep> waitingSearch_;
};

}  // namespace orlenta::wizard
