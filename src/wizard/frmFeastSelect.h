#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <vector>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace orlenta::core {
class AppCore;
}
namespace orlenta::engine {
class RecordSet;
}

namespace orlenta::wizard {

inline constexpr int kMaxChoosingLines = 500;

// The choosing dialog: one line per found section, any number ticked. OK turns the ticked
// sections, top to bottom, into passage blocks in FeastWritings; either button empties it
// first, so a cancelled choice leaves nothing to output.
class frmFeastSelect : public QDialog {
    Q_OBJECT
  public:
    // `records` holds the found sections; `heading` opens every passage block; the blocks
    // go into `writings`.
    frmFeastSelect(core::AppCore& core, engine::RecordSet& records, QString heading,
                   QStringList& writings, QWidget* parent = nullptr);

    // The dialog's load: centres it and fills the list.
    void Load();
    // Fills lstFeast and FeastIDs from the found sections, at most 500 lines.
    void SetupFeastSelect();

    QGroupBox* famFeastSelect;
    QListWidget* lstFeast;
    // 0 is Cancel, 1 is OK.
    std::array<QPushButton*, 2> cmdFeastSelect{};
    // The ID of the section on each line.
    std::vector<qint64> FeastIDs;

    // Esc and the close box cancel like the Cancel button.
    void reject() override;

  private:
    void TakeChosen();

    core::AppCore& core_;
    QStringList& FeastWritings;
    engine::RecordSet& records_;
    QString heading_;
};

}  // namespace orlenta::wizard
