/*
 * Watches the mouse and focus events of the note editor and of the bar above it, and turns them
 * into note text and a stored pane height. Dragging the bar writes NoteHeight in the shared
 * display settings on each move; releasing it puts that height within limits and then calls the
 * relayout callback. Switching the pane on or off takes the same path through the settings to that
 * callback. The two note dialogs are created on demand, reused while they exist, and given a
 * callback that brings the pane into view.
 */
#include "notes/NotePane.h"

#include "core/AppCore.h"
#include "notes/frmNoteSearch.h"
#include "notes/frmYourNotes.h"
#include "platform/TextBox.h"
#include "platform/TwipGeometry.h"

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orlenta::notes {
namespace {

// In twips, and used twice: as the least height of the note pane and as the space that must be
// left over in the area.
constexpr double kLeastNoteHeight = 500;

// An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2, since
// floor is -3 and that is odd.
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

NotePane::NotePane(core::AppCore& core, engine::DataControl& data, NoteBinding& binding,
                   NotePaneControls controls, QAction& noteWindowItem, QWidget& window,
                   std::function<void()> relayout)
    : QObject(nullptr),
      core_(core),
      data_(data),
      binding_(binding),
      controls_(controls),
      noteWindowItem_(noteWindowItem),
      window_(window),
      relayout_(std::move(relayout)) {
    controls_.txtNoteEditor.installEventFilter(this);
    // Mouse moves over the pane arrive at its viewport, and only with tracking on when no
    // button is held.
    controls_.txtNoteEditor.viewport()->setMouseTracking(true);
    controls_.txtNoteEditor.viewport()->installEventFilter(this);
    // Without tracking the bar would get no moves until a button is pressed, and so could not show
    // the sizing cursor on hover.
    controls_.cmdBar.setMouseTracking(true);
    controls_.cmdBar.installEventFilter(this);
}

NotePane::~NotePane() = default;

bool NotePane::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    QPlainTextEdit* txtNoteEditor = &controls_.txtNoteEditor;
    const QPushButton* cmdBar = &controls_.cmdBar;
    if (watched == txtNoteEditor && type == QEvent::FocusOut) {
        ApplyEmptyNoteRule();
    } else if (watched == txtNoteEditor->viewport() && type == QEvent::MouseMove) {
        ApplyEmptyNoteRule();
    } else if (watched == cmdBar && type == QEvent::MouseMove) {
        cmdBar_MouseMove(static_cast<const QMouseEvent&>(*event));
    } else if (watched == cmdBar && type == QEvent::MouseButtonRelease) {
        cmdBar_MouseUp(static_cast<const QMouseEvent&>(*event));
    }
    // The events are only observed: the base class returns false, so the editor and the bar still
    // handle them themselves.
    return QObject::eventFilter(watched, event);
}

// An emptied note is stored as one space, which the binding then writes like any edit.
void NotePane::ApplyEmptyNoteRule() {
    platform::TextBox& txtNote = controls_.txtNote;
    // This runs on every mouse move over the pane; once the space is in, the text is no longer
    // empty and further calls change nothing.
    if (txtNote.text().isEmpty()) {
        txtNote.setText(QStringLiteral(" "));
    }
}

void NotePane::cmdBar_MouseMove(const QMouseEvent& event) {
    using platform::twipRect;
    QPushButton* cmdBar = &controls_.cmdBar;
    cmdBar->setCursor(Qt::SizeVerCursor);
    // Exactly the left button must be down; a hover, or a second button held with it, moves
    // nothing.
    if (event.buttons() != Qt::LeftButton) {
        return;
    }
    // The bar is drawn over both panes while it moves.
    controls_.txtMainEditor.lower();
    controls_.txtNoteEditor.lower();
    cmdBar->raise();

    const platform::Twips& twips = core_.twips;
    // The pointer position is relative to the bar, so adding it to the bar's current top gives the
    // new top.
    const double y = twips.fromPixelsY(event.position().toPoint().y());
    const double newTop = twipRect(cmdBar).top + y;
    platform::setTwipTop(cmdBar, twips, newTop);
    const double H = twipRect(&controls_.area).height;
    const double T = twipRect(&controls_.txtMainEditor).top;
    // With H 6000, T 100 and the bar at 4000, the height is 1900. Only the 16-bit range is
    // enforced here; the least height waits for the release.
    core_.displaySettings.NoteHeight = toNoteHeight(H - T - newTop);
    cmdBar->setCursor(Qt::SizeVerCursor);
}

void NotePane::cmdBar_MouseUp(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton && event.buttons() == Qt::NoButton) {
        qint16& noteHeight = core_.displaySettings.NoteHeight;
        if (noteHeight < kLeastNoteHeight) {
            noteHeight = static_cast<qint16>(kLeastNoteHeight);
        }
        // Tested second, so a frame shorter than twice the least height gives H - 500.
        const double H = platform::twipRect(&controls_.area).height;
        // With H 6000, a height of 5800 comes down to 5500. With H 800, a height of 200 is first
        // raised to 500 and then cut to 300.
        if (noteHeight > H - kLeastNoteHeight) {
            noteHeight = toNoteHeight(H - kLeastNoteHeight);
        }
        controls_.cmdBar.unsetCursor();
        relayout_();
    }
    controls_.txtNote.setFocus();
}

void NotePane::ToggleNoteWindow() {
    core::DisplaySettings& settings = core_.displaySettings;
    settings.ViewNote = !settings.ViewNote;
    noteWindowItem_.setChecked(settings.ViewNote);
    relayout_();
}

void NotePane::ShowNoteWindow() {
    // The menu item's mark is tested, not ViewNote, so the two must agree; ToggleNoteWindow keeps
    // them so by setting the mark from the setting.
    if (!noteWindowItem_.isChecked()) {
        ToggleNoteWindow();
    }
}

void NotePane::ShowNoteSearch() {
    ShowNoteWindow();
    if (noteSearch_) {
        noteSearch_->raise();
    } else {
        noteSearch_ = new frmNoteSearch(core_, data_, binding_, controls_.txtNote, window_,
                                        [this] { ShowNoteWindow(); });
        noteSearch_->show();
    }
    noteSearch_->activateWindow();
}

void NotePane::ShowYourNotes() {
    if (yourNotes_) {
        yourNotes_->raise();
    } else {
        // Unlike the note search, opening this list does not show the note pane; that is left to
        // the callback.
        yourNotes_ = new frmYourNotes(core_, data_, binding_, controls_.txtNote, window_,
                                      [this] { ShowNoteWindow(); });
        yourNotes_->show();
    }
    yourNotes_->activateWindow();
    yourNotes_->txtFilter->setFocus();
}

}  // namespace orlenta::notes
