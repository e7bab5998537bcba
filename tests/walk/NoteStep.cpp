// Typing a marker into the note pane and moving on from its section.
#include "walk/WalkActions.h"

#include "AppHarness.h"

#include "core/InputBlock.h"
#include "reader/DataNavigator.h"
#include "reader/MoveFrame.h"
#include "reader/ReadingFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QWindow>

#include <memory>

namespace orlenta::walk {
namespace {

// What the steps of one typeNoteAndMove() action hand on to each other. The steps run after that
// method has returned, so they share this through a shared_ptr instead of referring to its locals.
struct NoteState {
    // Once set, the remaining steps do nothing and return an empty string.
    bool stopped = false;
    // Set when Alt+V was sent, so that the following step knows an N has to come after it.
    bool toggleNotePane = false;
    QString marker;
    qint64 section = -1;
};

}  // namespace

bool WalkActions::notePaneShown() const {
    // The pane is hidden by moving it out of the reading area, so it stays "visible".
    return noteEditor()->isVisible() && !noteEditor()->viewport()->visibleRegion().isEmpty();
}

// All random choices are drawn here, before a step runs, so the action takes the same amount from
// the generator whether it is carried through or stops early. The steps then read the screen as
// they find it, and the first one that meets an obstacle ends the action through stop().
Action WalkActions::typeNoteAndMove(int action) {
    auto state = std::make_shared<NoteState>();
    const bool byPaste = pick(4) == 0;
    const int way = pick(3);
    // A page from 3 to 206.
    const int page = 3 + pick(204);
    // One number serves for both coordinates of the click, since the size of the pane is known
    // only when the step runs.
    const int spot = pick(1 << 20);
    // Marks the action as stopped and builds the log text in one go, so that a step can end with
    // "return stop(...)".
    const auto stop = [state](const QString& why) {
        state->stopped = true;
        return QStringLiteral("note: not now, ") + why;
    };
    Action steps;
    steps.push_back([this, state, stop] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            // Closing the popup is all this action does then; it doesn't go on to the note.
            input_.key(Qt::Key_Escape);
            return stop(QStringLiteral("Escape in ") + describeWidget(popup));
        }
        if (QApplication::activeModalWidget()) {
            return stop(QStringLiteral("a modal dialog is open"));
        }
        input_.activate(mainWindow());
        return QStringLiteral("note: to the main window");
    });
    steps.push_back([this, state, stop] {
        if (state->stopped || notePaneShown()) {
            return QString();
        }
        // Alt+V goes to whichever window has the keyboard, so it is sent only while that is the
        // main window.
        if (keyboardWindow() != mainWindow()->windowHandle()) {
            return stop(QStringLiteral("the note pane is hidden and the main window not in front"));
        }
        state->toggleNotePane = true;
        input_.key(Qt::Key_V, Qt::AltModifier);
        return QStringLiteral("note: the pane is hidden, Alt+V");
    });
    // The N is a step of its own so that the program settles after Alt+V. Without the flag a bare
    // N would be sent while the pane is already shown.
    steps.push_back([this, state] {
        if (state->stopped || !state->toggleNotePane) {
            return QString();
        }
        input_.key(Qt::Key_N);
        return QStringLiteral("note: N for the note window");
    });
    steps.push_back([this, state, stop, spot] {
        if (state->stopped) {
            return QString();
        }
        if (!notePaneShown() || QApplication::activePopupWidget()) {
            return stop(QStringLiteral("the note pane is not on the screen"));
        }
        QWidget* viewport = noteEditor()->viewport();
        const QRect shown = viewport->visibleRegion().boundingRect();
        // For spot 500000 and a region 300 wide and 100 high, x is left + 500000 % 300 = left +
        // 200, and y is top + 122 % 100 = top + 22, as 500000 / 4096 is 122. qMax keeps the
        // remainder from dividing by zero when the region is empty.
        const QPoint at(shown.left() + spot % qMax(1, shown.width()),
                        shown.top() + (spot / 4096) % qMax(1, shown.height()));
        input_.click(viewport, at);
        return QStringLiteral("note: click in the note pane");
    });
    steps.push_back([this, state, stop, byPaste] {
        if (state->stopped) {
            return QString();
        }
        // The headers index, the query and go-to windows take the main window's keys while
        // they are open, and come back to the front whenever another window is activated;
        // the reader closes one to type the note.
        QWidget* front = nullptr;
        // A window counts if it has the keyboard now or if a core::InputBlock is its direct child.
        // When several do, the last one in the list is taken, and just that one is closed before
        // the action stops.
        for (QWidget* window : shownWindows()) {
            if (window != mainWindow() &&
                (window->windowHandle() == keyboardWindow() ||
                 window->findChild<core::InputBlock*>(QString(), Qt::FindDirectChildrenOnly))) {
                front = window;
            }
        }
        if (front) {
            input_.closeBox(front);
            return stop(describeWidget(front) + QStringLiteral(" has the keyboard; its close box"));
        }
        if (keyboardWindow() != mainWindow()->windowHandle()) {
            return stop(QStringLiteral("the main window is not in front"));
        }
        if (QApplication::focusWidget() != noteEditor()) {
            return stop(QStringLiteral("the focus is in ") +
                        describeWidget(QApplication::focusWidget()));
        }
        if (noteEditor()->isReadOnly()) {
            return stop(QStringLiteral("the note pane takes no typing"));
        }
        // The number is used up only after every check has passed. The section is read before the
        // keys go out, so the next step can tell whether typing itself moved the book.
        state->marker = ledger_.nextMarker();
        state->section = app_.currentId();
        // The earlier click left the cursor at a random place. Going to the end keeps the new
        // marker from splitting one that is already in the note, and the space in front of it sets
        // the two apart.
        input_.key(Qt::Key_End, Qt::ControlModifier);
        if (byPaste) {
            QGuiApplication::clipboard()->setText(QLatin1Char(' ') + state->marker);
            input_.key(Qt::Key_V, Qt::ControlModifier);
            return QStringLiteral("note: paste %1 in section %2")
                .arg(state->marker)
                .arg(state->section);
        }
        input_.type(QLatin1Char(' ') + state->marker);
        return QStringLiteral("note: type %1 in section %2").arg(state->marker).arg(state->section);
    });
    steps.push_back([this, state, action, byPaste, way] {
        if (state->stopped) {
            return QString();
        }
        if (byPaste) {
            // The marker must be typed once only: a later paste must not bring it back.
            QGuiApplication::clipboard()->setText(QStringLiteral("river"));
        }
        // Reads the pane back after the program has settled, to see that the text arrived exactly
        // once and that the book is still on the same section, before anything moves on.
        const QString pane = app_.noteText();
        const auto times = pane.count(state->marker);
        if (times != 1) {
            log_.fail(
                QStringLiteral("note marker %1 was typed once into the note pane of section %2 "
                               "but the pane holds it %3 times (focus: %4; keyboard grabbed "
                               "by: %5; mouse grabbed by: %6)")
                    .arg(state->marker)
                    .arg(state->section)
                    .arg(times)
                    .arg(describeWidget(QApplication::focusWidget()),
                         describeWidget(QWidget::keyboardGrabber()),
                         describeWidget(QWidget::mouseGrabber())));
        }
        if (app_.currentId() != state->section) {
            log_.fail(QStringLiteral("typing note marker %1 moved the book from section %2 to %3")
                          .arg(state->marker)
                          .arg(state->section)
                          .arg(app_.currentId()));
        }
        // A marker that never reached the pane is left out of the record; otherwise problems()
        // would later report it as lost too. One that arrived more than once is recorded.
        if (times > 0) {
            ledger_.typed({state->marker, state->section, action});
        }
        // Stopped actions don't get this far, so the flag tells that a marker was sent to the
        // pane. takeNoteTyped() reads and clears it.
        noteTyped_ = true;
        // Way 0 is F5, 1 the Next button and 2 the Previous button. Just the first needs the page
        // typed in the step after this.
        if (way == 0) {
            input_.key(Qt::Key_F5);
            return QStringLiteral("note: move on with F5");
        }
        const auto which = way == 1 ? reader::DataNavigator::Next : reader::DataNavigator::Previous;
        QToolButton* button = app_.window().famMove->datMain->button(which);
        input_.click(button, button->rect().center());
        return QStringLiteral("note: move on with the navigator's %1 button")
            .arg(way == 1 ? QStringLiteral("Next") : QStringLiteral("Previous"));
    });
    steps.push_back([this, state, way, page] {
        if (state->stopped || way != 0) {
            return QString();
        }
        // The line break at the end serves as Enter and confirms the page.
        input_.type(QString::number(page) + QLatin1Char('\n'));
        return QStringLiteral("note: page %1, Enter in %2")
            .arg(page)
            .arg(describeWidget(QApplication::focusWidget()));
    });
    steps.push_back([this, state] {
        if (state->stopped) {
            return QString();
        }
        // Staying on the same section is written to the log and is not a failure.
        const qint64 now = app_.currentId();
        return now == state->section ? QStringLiteral("note: still on section %1").arg(now)
                                     : QStringLiteral("note: moved from section %1 to %2")
                                           .arg(state->section)
                                           .arg(now);
    });
    return steps;
}

}  // namespace orlenta::walk
