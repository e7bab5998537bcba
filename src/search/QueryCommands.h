#pragma once

#include <QPointer>

namespace orlenta::app {
class frmMain;
}

namespace orlenta::search {

class frmHeaders;
class frmQuery;

// The Query and UnQuery buttons, and the headers index reached from the main window.
class QueryCommands {
  public:
    explicit QueryCommands(app::frmMain& main);

    // The "&Headers" button, View > "&Headers Index..." and a query run that asks for it.
    void ShowHeaders();
    // A query run's own index: built afresh from the new selection, replacing one that
    // was open over the old record set.
    void ShowHeadersOfSelection();
    // "&Query": the query dialog, without making it modal.
    void ShowQuery();
    // "&UnQuery": the whole book again, from its first page, whether or not a query is on.
    void UnQuery();

  private:
    app::frmMain& main_;
    QPointer<frmHeaders> headers_;
    QPointer<frmQuery> query_;
};

}  // namespace orlenta::search
