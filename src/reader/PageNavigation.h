#pragma once

#include "reader/frmGoto.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QComboBox;
class QPushButton;
class QWidget;

namespace orlenta::core {
class AppCore;
class PendingStep;
}  // namespace orlenta::core
namespace orlenta::engine {
class DataControl;
}

namespace orlenta::reader {

class MoveFrame;

// Moving by printed page (the scroll bar with its floating indicator, and the go-to-page
// dialog) and by division (the division list). Each only positions the main record set;
// the reposition handling shows the result. While the rest of the book is loading, a page or
// division that the rows at hand cannot place waits for the rest without holding the window,
// under the hourglass and a Cancel, then is looked for; Cancel, another page or division, or
// a move of the reader's own meanwhile drops it.
class PageNavigation {
  public:
    // cmdLocate is the floating page indicator over the scroll bar; window is where the
    // go-to dialog opens.
    PageNavigation(core::AppCore& core, engine::DataControl& data, MoveFrame& famMove,
                   QComboBox& cmbGoto, QPushButton& cmdLocate, QWidget& window);
    ~PageNavigation();
    PageNavigation(const PageNavigation&) = delete;
    PageNavigation& operator=(const PageNavigation&) = delete;

    // Tools > "&Goto Page...".
    void ShowGotoDialog();
    // The eleven divisions into cmbGoto, the first selected, when the main window loads.
    void FillDivisionList();

  private:
    void hsbMain_Scroll(int value);
    void hsbMain_Change(int value);
    void cmbGoto_Click(int index);
    // Runs `again` once the rest of the book is in, unless the reader cancels or moves on.
    void waitThen(std::function<void()> again);

    core::AppCore& core_;
    engine::DataControl& data_;
    MoveFrame& famMove_;
    QComboBox& cmbGoto_;
    QPushButton& cmdLocate_;
    QWidget& window_;
    // Context of the control connections, so that they end with this object.
    QObject connections_;
    QPointer<frmGoto> gotoDialog_;
    // A page or division asked for that only the rest of the book can place.
    std::unique_ptr<core::PendingStep> waiting_;
};

}  // namespace orlenta::reader
