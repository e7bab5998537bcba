#include "reader/PageNavigation.h"

#include "app/frmMain.h"

namespace orlenta::reader {

PageNavigation::PageNavigation(app::frmMain& main) : main_(main) {}

void PageNavigation::ShowGotoDialog() {}

}  // namespace orlenta::reader
