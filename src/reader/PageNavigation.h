#pragma once

#include "reader/frmGoto.h"

#include <QObject>
#include <QPointer>

class QComboBox;
class QPushButton;
class QWidget;

namespace orlenta::core {
class AppCore;
}
namespace orlenta::engine {
class DataControl;
}

namespace orlenta::reader {

class MoveFrame;

// Moving by printed page (the scroll bar with its floating indicator, and the go-to-page
// dialog) and by division (the division list). Each only positions the main record set;
// the reposition handling shows the result.
class PageNavigation {
  public:
    // cmdLocate is the floating page indicator over the scroll bar; window is where the
    // go-to dialog opens.
    PageNavigation(core::AppCore& core, engine::DataControl& data, MoveFrame& famMove,
                   QComboBox& cmbGoto, QPushButton& cmdLocate, QWidget& window);

    // Tools > "&Goto Page...".
    void ShowGotoDialog();
    // The eleven divisions into cmbGoto, the first selected, when the main window loads.
    void FillDivisionList();

  private:
    void hsbMain_Scroll(int value);
    void hsbMain_Change(int value);
    void cmbGoto_Click(int index);

    core::AppCore& core_;
    engine::DataControl& data_;
    MoveFrame& famMove_;
    QComboBox& cmbGoto_;
    QPushButton& cmdLocate_;
    QWidget& window_;
    // Context of the control connections, so that they end with this object.
    QObject connections_;
    QPointer<frmGoto> gotoDialog_;
};

}  // namespace orlenta::reader
