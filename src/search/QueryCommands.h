#pragma once

namespace orlenta::app {
class frmMain;
}

namespace orlenta::search {

// The Query and UnQuery buttons, and the headers index reached from the main window.
class QueryCommands {
public:
    explicit QueryCommands(app::frmMain& main);

    // The "&Headers" button and View > "&Headers Index...".
    void ShowHeaders();

private:
    app::frmMain& main_;
};

}  // namespace orlenta::search
