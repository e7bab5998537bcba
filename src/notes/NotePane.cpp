#include "notes/NotePane.h"

#include "app/frmMain.h"
#include "core/AppCore.h"
#include "notes/frmNoteSearch.h"
#include "platform/TextBox.h"
#include "platform/TwipGeometry.h"
#include "reader/ReadingFrame.h"

#include <QAction>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orlenta::notes {
namespace {

constexpr double kLeastNoteHeight = 500;

double roundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction != 0.5) {
        return fraction < 0.5 ? below : below + 1;
    }
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// NoteHeight is a 16-bit setting; a bar dragged far outside the window must not wrap it.
qint16 toNoteHeight(double twips) {
    const double limited =
        std::clamp(roundHalfToEven(twips), double(std::numeric_limits<qint16>::min()),
                   double(std::numeric_limits<qint16>::max()));
    return static_cast<qint16>(limited);
}

}  // namespace

NotePane::NotePane(app::frmMain& main) : QObject(nullptr), main_(main) {
    reader::ReadingFrame* area = main_.famHidden;
    area->txtNoteEditor->installEventFilter(this);
    // Mouse moves over the pane arrive at its viewport, and only with tracking on when no
    // button is held.
    area->txtNoteEditor->viewport()->setMouseTracking(true);
    area->txtNoteEditor->viewport()->installEventFilter(this);
    area->cmdBar->setMouseTracking(true);
    area->cmdBar->installEventFilter(this);
}

NotePane::~NotePane() = default;

bool NotePane::eventFilter(QObject* watched, QEvent* event) {
    const reader::ReadingFrame* area = main_.famHidden;
    const QEvent::Type type = event->type();
    if (watched == area->txtNoteEditor && type == QEvent::FocusOut) {
        ApplyEmptyNoteRule();
    } else if (watched == area->txtNoteEditor->viewport() && type == QEvent::MouseMove) {
        ApplyEmptyNoteRule();
    } else if (watched == area->cmdBar && type == QEvent::MouseMove) {
        cmdBar_MouseMove(static_cast<const QMouseEvent&>(*event));
    } else if (watched == area->cmdBar && type == QEvent::MouseButtonRelease) {
        cmdBar_MouseUp(static_cast<const QMouseEvent&>(*event));
    }
    return QObject::eventFilter(watched, event);
}

// An emptied note is stored as one space, which the binding then writes like any edit.
void NotePane::ApplyEmptyNoteRule() {
    platform::TextBox* txtNote = main_.famHidden->txtNote;
    if (txtNote->text().isEmpty()) {
        txtNote->setText(QStringLiteral(" "));
    }
}

void NotePane::cmdBar_MouseMove(const QMouseEvent& event) {
    using platform::twipRect;
    reader::ReadingFrame* area = main_.famHidden;
    QPushButton* cmdBar = area->cmdBar;
    cmdBar->setCursor(Qt::SizeVerCursor);
    if (event.buttons() != Qt::LeftButton) {
        return;
    }
    // The bar is drawn over both panes while it moves.
    area->txtMainEditor->lower();
    area->txtNoteEditor->lower();
    cmdBar->raise();

    const platform::Twips& twips = main_.core().twips;
    const double y = twips.fromPixelsY(event.position().toPoint().y());
    const double newTop = twipRect(cmdBar).top + y;
    platform::setTwipTop(cmdBar, twips, newTop);
    const double H = twipRect(area).height;
    const double T = twipRect(area->txtMainEditor).top;
    main_.core().displaySettings.NoteHeight = toNoteHeight(H - T - newTop);
    cmdBar->setCursor(Qt::SizeVerCursor);
}

void NotePane::cmdBar_MouseUp(const QMouseEvent& event) {
    reader::ReadingFrame* area = main_.famHidden;
    if (event.button() == Qt::LeftButton && event.buttons() == Qt::NoButton) {
        qint16& noteHeight = main_.core().displaySettings.NoteHeight;
        if (noteHeight < kLeastNoteHeight) {
            noteHeight = static_cast<qint16>(kLeastNoteHeight);
        }
        // Tested second, so a frame shorter than twice the least height gives H - 500.
        const double H = platform::twipRect(area).height;
        if (noteHeight > H - kLeastNoteHeight) {
            noteHeight = toNoteHeight(H - kLeastNoteHeight);
        }
        area->cmdBar->unsetCursor();
        main_.MainFormResize();
    }
    area->txtNote->setFocus();
}

void NotePane::ToggleNoteWindow() {
    core::DisplaySettings& settings = main_.core().displaySettings;
    settings.ViewNote = !settings.ViewNote;
    main_.mnuView[2]->setChecked(settings.ViewNote);
    main_.MainFormResize();
}

void NotePane::ShowNoteSearch() {
    if (!main_.mnuView[2]->isChecked()) {
        ToggleNoteWindow();
    }
    if (noteSearch_) {
        noteSearch_->raise();
    } else {
        noteSearch_ = new frmNoteSearch(main_);
        noteSearch_->show();
    }
    noteSearch_->activateWindow();
}

}  // namespace orlenta::notes
