#pragma once

namespace orlenta::app {
class frmMain;
}

namespace orlenta::reader {

// Moving by printed page (scroll bar and go-to-page dialog) and by division.
class PageNavigation {
public:
    explicit PageNavigation(app::frmMain& main);

    // Tools > "&Goto Page...".
    void ShowGotoDialog();

private:
    app::frmMain& main_;
};

}  // namespace orlenta::reader
