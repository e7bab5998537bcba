#pragma once

#include <QString>

namespace orlenta::app {
class frmMain;
}

namespace orlenta::search {

// The find buttons and the find box: next, previous, first and last section with the text.
class TextFind {
public:
    explicit TextFind(app::frmMain& main);

    bool SearchCurrentTxtBox(const QString& locate);

private:
    app::frmMain& main_;
};

}  // namespace orlenta::search
