// Laying out the main window for its size; all arithmetic in twips.
#include "app/ScrollingCentral.h"
#include "app/frmMain.h"
#include "core/AppCore.h"
#include "platform/TwipGeometry.h"
#include "reader/GoToFrame.h"
#include "reader/MoveFrame.h"
#include "reader/ReadingFrame.h"
#include "search/FindFrame.h"
#include "search/QueryFrame.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace orlenta::app {

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The window's minimum size keeps it at least 1000 twips each way.
    if (!isMinimized()) {
        MainFormResize();
    }
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        MainFormResize();
    }
}

void frmMain::MainFormResize() {
    if (isMinimized()) {
        return;
    }
    using platform::twipRect;
    const platform::Twips& t = core_.twips;
    const ViewedPart seen = InView(*central);
    const double W = t.fromPixelsX(seen.width);
    const double H = t.fromPixelsY(central->height());
    QWidget* txtMain = famHidden->txtMainEditor;
    QWidget* txtNote = famHidden->txtNoteEditor;
    QWidget* cmdBar = famHidden->cmdBar;

    // Each assignment stands alone: one that is refused (a negative size in a very small
    // window) leaves its control as it was and the rest still run.
    const double findHeight = twipRect(famTextToLookFor).height;
    setTwipTop(famTextToLookFor, t, H - findHeight - 50);
    setTwipTop(famMove, t, twipRect(famTextToLookFor).top);
    setTwipLeft(famHidden, t, t.fromPixelsX(seen.left));
    setTwipTop(famHidden, t, 0);
    setTwipWidth(famHidden, t, W);
    setTwipHeight(famHidden, t, H - findHeight - 100);
    setTwipTop(famQuery, t, twipRect(famMove).top);
    setTwipTop(famGoTo, t, twipRect(famMove).top);

    setTwipLeft(txtMain, t, 50);
    setTwipWidth(txtMain, t, twipRect(famHidden).width - 100);
    setTwipTop(txtMain, t, 150);

    const double noteHeight = core_.displaySettings.NoteHeight;
    const double areaHeight = twipRect(famHidden).height;
    if (core_.displaySettings.ViewNote) {
        setTwipHeight(txtNote, t, noteHeight);
        const double barHeight = twipRect(cmdBar).height;
        setTwipHeight(
            txtMain, t,
            areaHeight - 1.5 * twipRect(txtMain).top - twipRect(txtNote).height - barHeight);
        setTwipLeft(txtNote, t, twipRect(txtMain).left);
        setTwipWidth(txtNote, t, twipRect(txtMain).width);
        setTwipTop(txtNote, t, twipRect(txtMain).top + twipRect(txtMain).height + barHeight);
        setTwipLeft(cmdBar, t, twipRect(txtMain).left);
        setTwipWidth(cmdBar, t, twipRect(txtMain).width);
        setTwipTop(cmdBar, t, twipRect(txtNote).top - barHeight);
        txtNote->setFocusPolicy(Qt::StrongFocus);
    } else {
        // Out of view is out of reach too: keys must not go into a note nobody sees.
        txtNote->setFocusPolicy(Qt::NoFocus);
        if (txtNote->hasFocus()) {
            txtMain->setFocus();
        }
        setTwipHeight(txtNote, t, noteHeight);
        setTwipHeight(txtMain, t, areaHeight - 1.5 * twipRect(txtMain).top);
        setTwipLeft(txtNote, t, -20000);
        setTwipLeft(cmdBar, t, -20000);
    }
}

}  // namespace orlenta::app
