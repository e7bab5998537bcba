/*
 * Opens the headers index and the query dialog, at most one of each, and restores the whole book.
 * The dialogs are tracked by QPointer, which turns null when a dialog is deleted, so a later
 * request builds a new one. If the index needs rows that are not yet loaded, a PendingStep calls
 * ShowHeaders again once they are in.
 */
#include "search/QueryCommands.h"

#include "core/AppCore.h"
#include "core/PendingStep.h"
#include "core/WholeBook.h"
#include "engine/records/RecordSet.h"
#include "search/QueryFrame.h"
#include "search/frmHeaders.h"
#include "search/frmQuery.h"

#include <QPushButton>

namespace orlenta::search {
namespace {

void bringToFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

QueryCommands::QueryCommands(core::AppCore& core, engine::DataControl& data, QueryFrame& famQuery,
                             QLineEdit& txtFind, QWidget& window, std::function<void()> composePage)
    : core_(core),
      data_(data),
      txtFind_(txtFind),
      window_(window),
      composePage_(std::move(composePage)) {
    // The window is the context object, so these connections end with it; the lambdas use this
    // object, which has to exist for as long as the buttons can be clicked.
    QObject::connect(famQuery.cmdQuery[QueryButton::Query], &QPushButton::clicked, &window_,
                     [this] { ShowQuery(); });
    QObject::connect(famQuery.cmdQuery[QueryButton::UnQuery], &QPushButton::clicked, &window_,
                     [this] { UnQuery(); });
}

// Defined here because the header merely declares PendingStep, and unique_ptr needs the complete
// type to delete it.
QueryCommands::~QueryCommands() = default;

bool QueryCommands::HeadersAtHand() const {
    const engine::RecordSet& records = data_.recordset();
    // The walk starts at the first section of a query, else at the page shown, and looks one
    // past its last line to learn whether the book ends there.
    const int first = core_.InQuery ? 0 : records.position();
    // The limit is inclusive, so kMaxHeaderLines + 1 rows are checked.
    for (int pos = first; pos <= first + kMaxHeaderLines; ++pos) {
        if (!records.isAtHand(pos)) {
            return false;
        }
    }
    return true;
}

void QueryCommands::ShowHeaders() {
    if (headers_) {
        bringToFront(headers_);
        return;
    }
    waitingHeaders_.reset();  // asked again: once is enough
    // Rows already at hand settle the matter first, so the rest of the book is asked for only when
    // the index needs it.
    if (!HeadersAtHand() && !core::RestOfBookWithin(data_.file()->table())) {
        waitingHeaders_ = std::make_unique<core::PendingStep>(
            data_.file()->table(), &window_, core_.platform.pointer, core::LookingThroughTheRest(),
            [this] {
                waitingHeaders_.reset();
                ShowHeaders();
            },
            [this] { waitingHeaders_.reset(); }, core::StillWhereAsked(data_));
        return;
    }
    headers_ = new frmHeaders(core_, data_, window_);
    headers_->Load();
    headers_->show();
}

void QueryCommands::ShowHeadersOfSelection() {
    if (headers_) {
        headers_->close();  // deleted once control returns to the event loop
        // The closed dialog still exists at this point. Without clearing the pointer, ShowHeaders
        // would bring the old index back to the front instead of building a new one.
        headers_.clear();
    }
    ShowHeaders();
}

void QueryCommands::ShowQuery() {
    if (query_) {
        bringToFront(query_);
        return;
    }
    query_ = new frmQuery(core_, data_, txtFind_, window_, composePage_, *this);
    query_->Load();
    query_->show();
}

void QueryCommands::UnQuery() {
    core::ShowWholeBook(core_, data_);
}

}  // namespace orlenta::search
