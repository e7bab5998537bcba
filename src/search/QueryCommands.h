#pragma once

#include "search/QuerySql.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QLineEdit;
class QWidget;

namespace orlenta::core {
class AppCore;
class PendingStep;
}  // namespace orlenta::core
namespace orlenta::engine {
class DataControl;
}

namespace orlenta::search {

class QueryFrame;
class frmHeaders;
class frmQuery;

// The Query and UnQuery buttons, and the headers index reached from the main window.
class QueryCommands {
  public:
    // window is the main window, which the dialogs belong to; composePage shows the page
    // of the current section.
    QueryCommands(core::AppCore& core, engine::DataControl& data, QueryFrame& famQuery,
                  QLineEdit& txtFind, QWidget& window, std::function<void()> composePage);
    ~QueryCommands();

    // The "&Headers" button, View > "&Headers Index..." and a query run that asks for it.
    // While the rest of the book is loading, an index whose lines lie beyond the rows at hand
    // opens once the rest is in, the window taking the reader's input meanwhile; Cancel, or a
    // move of the reader's own, drops it.
    void ShowHeaders();
    // A query run's own index: built afresh from the new selection, replacing one that
    // was open over the old record set.
    void ShowHeadersOfSelection();
    // "&Query": the query dialog, without making it modal.
    void ShowQuery();
    // "&UnQuery": the whole book again, from its first page, whether or not a query is on.
    void UnQuery();

    // The seven terms, carried from one opening of the query dialog to the next for the run.
    std::array<QString, kQueryTermCount> QueryTerms;

  private:
    // Whether the index can be built from the rows at hand.
    bool HeadersAtHand() const;

    core::AppCore& core_;
    engine::DataControl& data_;
    QLineEdit& txtFind_;
    QWidget& window_;
    std::function<void()> composePage_;
    QPointer<frmHeaders> headers_;
    QPointer<frmQuery> query_;
    std::unique_ptr<core::PendingStep> waitingHeaders_;
};

}  // namespace orlenta::search
