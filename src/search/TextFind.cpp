#include "search/TextFind.h"

#include "app/frmMain.h"

namespace orlenta::search {

TextFind::TextFind(app::frmMain& main) : main_(main) {}

bool TextFind::SearchCurrentTxtBox(const QString& locate) {
    Q_UNUSED(locate);
    return false;
}

}  // namespace orlenta::search
