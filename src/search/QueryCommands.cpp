#include "search/QueryCommands.h"

#include "app/frmMain.h"
#include "core/AppCore.h"
#include "engine/RecordSet.h"
#include "reader/GoToFrame.h"
#include "reader/WholeBook.h"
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

QueryCommands::QueryCommands(app::frmMain& main) : main_(main) {
    QObject::connect(main_.famQuery->cmdQuery[0], &QPushButton::clicked, &main_,
                     [this] { ShowQuery(); });
    QObject::connect(main_.famQuery->cmdQuery[1], &QPushButton::clicked, &main_,
                     [this] { UnQuery(); });
    QObject::connect(main_.famGoTo->cmdGoTo, &QPushButton::clicked, &main_,
                     [this] { ShowHeaders(); });
}

void QueryCommands::ShowHeaders() {
    if (headers_) {
        bringToFront(headers_);
        return;
    }
    headers_ = new frmHeaders(main_);
    headers_->Load();
    headers_->show();
}

void QueryCommands::ShowHeadersOfSelection() {
    if (headers_) {
        headers_->close();  // deleted once control returns to the event loop
        headers_.clear();
    }
    ShowHeaders();
}

void QueryCommands::ShowQuery() {
    if (query_) {
        bringToFront(query_);
        return;
    }
    query_ = new frmQuery(main_, *this);
    query_->Load();
    query_->show();
}

void QueryCommands::UnQuery() {
    reader::ShowWholeBook(main_.core(), main_.data());
}

}  // namespace orlenta::search
