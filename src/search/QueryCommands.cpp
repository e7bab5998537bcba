#include "search/QueryCommands.h"

#include "app/frmMain.h"

namespace orlenta::search {

QueryCommands::QueryCommands(app::frmMain& main) : main_(main) {}

void QueryCommands::ShowHeaders() {}

}  // namespace orlenta::search
