#pragma once

#include "search/QuerySql.h"

#include <QDialog>
#include <QString>

#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace orlenta::core {
class AppCore;
}
namespace orlenta::engine {
class DataControl;
}

namespace orlenta::core {
class RestOfBookArrival;
class WaitNotice;
}  // namespace orlenta::core

namespace orlenta::search {

class QueryCommands;
class SelectionWorker;

// The query dialog's buttons, by their index in its cmdQuery.
struct QueryDialogButton {
    enum Item { Ok, ClearForm, Cancel, Count };
};

// The query dialog: up to seven terms joined by AND and OR narrow the main record set to
// the sections whose body contains them. It behaves as modal without being so: when
// another window of the program becomes active it reloads and shows itself again.
class frmQuery : public QDialog {
    Q_OBJECT
  public:
    // txtFind takes the first term of a query run; window is the main window; composePage
    // shows the page of the current section.
    frmQuery(core::AppCore& core, engine::DataControl& data, QLineEdit& txtFind, QWidget& window,
             std::function<void()> composePage, QueryCommands& commands);

    // The window's load: centred, every list "AND", the remembered terms back.
    void Load();
    // Runs the query the dialog describes (the OK button).
    void DisplaySQLResults();
    // The selection's SQL, or nothing (after telling the reader) when the first term is empty.
    std::optional<QString> MakeSQLString();
    // Shows how many sections the selection holds, unless choice is "Clear" or there is no
    // query.
    void ShowNumberFound(const QString& choice);
    void ClearForm();
    void Cancel();

    QGroupBox* famQuery;
    std::array<QLineEdit*, kQueryTermCount> txtQuery{};
    std::array<QComboBox*, kQueryTermCount - 1> cboAndOr{};
    QCheckBox* chkHeader;
    std::array<QPushButton*, QueryDialogButton::Count> cmdQuery{};

    ~frmQuery() override;
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void RememberTerms();
    void Reload();
    // While the rest of the book is loading, OK waits for it here without holding the
    // windows, under the hourglass and a Cancel, then runs the query in the term boxes.
    // True when it waits; Cancel leaves everything as it was before OK.
    bool WaitForRestOfBook();
    void DropWait();
    // On a large book the selection is looked for on a worker, under the hourglass and a
    // Cancel, the dialog taking keys meanwhile; true when it is. Cancel leaves query mode as
    // it was before OK.
    bool SelectOnWorker(const QString& sql, const QString& firstTerm, bool wasInQuery);
    void DropSelection();
    // The selection in the main window, with its rows when they have been found already.
    void ShowSelection(const QString& sql, const QString& firstTerm,
                       std::optional<std::vector<int>> rows);

    core::AppCore& core_;
    engine::DataControl& data_;
    QLineEdit& txtFind_;
    QWidget& window_;
    std::function<void()> composePage_;
    QueryCommands& commands_;
    std::unique_ptr<core::RestOfBookArrival> restArrival_;
    QPointer<core::WaitNotice> restNotice_;
    QPointer<SelectionWorker> selection_;
    QPointer<core::WaitNotice> selectionNotice_;
};

}  // namespace orlenta::search
