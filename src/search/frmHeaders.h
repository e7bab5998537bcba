#pragma once

#include <QDialog>
#include <QString>
#include <QVariant>

#include <array>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace orlenta::core {
class AppCore;
}
namespace orlenta::engine {
class DataControl;
}

namespace orlenta::search {

inline constexpr int kMaxHeaderLines = 500;

// " Page: {page}  {text}..." with {text} the body without its outer blanks, cut to 70
// characters.
QString HeaderLine(const QVariant& page, const QVariant& body);

// The headers index: one line per section from the page shown onward (or the query's
// selection), at most 500; choosing a line moves the main record set to that section.
// It builds its list once when it loads and deletes itself when it closes.
class frmHeaders : public QDialog {
    Q_OBJECT
  public:
    // The index belongs to window (the main window), over whose record set it walks.
    frmHeaders(core::AppCore& core, engine::DataControl& data, QWidget& window);

    // The window's load: builds the list under the hourglass.
    void Load();
    // Builds the list, HeaderIDs and the caption from the main record set.
    void SetupScreen();
    // Jumps to the section of the selected line and closes; nothing without a selection.
    void ChooseSelectedLine();

    QGroupBox* famList;
    QListWidget* lstAll;
    QPushButton* cmdOk;
    QPushButton* cmdAll;

    // Entry i is the ID of the section on line i.
    std::array<qint32, kMaxHeaderLines> HeaderIDs{};

    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // How the walk over the record set ended, once the shared flags are down again.
    enum class Listing { Listed, NothingAhead, PlaceLost };
    Listing ListSections();
    bool WalkSections();
    void RestoreWholeBook();
    void KeepInFront();

    core::AppCore& core_;
    engine::DataControl& data_;
    bool chosen_ = false;
    bool enterWentDownHere_ = false;
};

}  // namespace orlenta::search
