#pragma once

#include "reader/frmGoto.h"

#include <QObject>
#include <QPointer>

namespace orlenta::app {
class frmMain;
}

namespace orlenta::reader {

// Moving by printed page (the scroll bar with its floating indicator, and the go-to-page
// dialog) and by division (the division list). Each only positions the main record set;
// the reposition handling shows the result.
class PageNavigation {
  public:
    explicit PageNavigation(app::frmMain& main);

    // Tools > "&Goto Page...".
    void ShowGotoDialog();

  private:
    void hsbMain_Scroll(int value);
    void hsbMain_Change(int value);
    void cmbGoto_Click(int index);

    app::frmMain& main_;
    // Context of the control connections, so that they end with this object.
    QObject connections_;
    QPointer<frmGoto> gotoDialog_;
};

}  // namespace orlenta::reader
