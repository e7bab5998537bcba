#pragma once

#include "walk/NoteLedger.h"
#include "walk/WalkInput.h"
#include "walk/WalkLog.h"

#include <QRandomGenerator>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QPlainTextEdit;
class QWidget;

namespace orlenta::testing {
class AppHarness;
}

namespace orlenta::walk {

// One step of an action, done once the program has settled from the step before. It
// decides from what is on the screen then, and gives what it did for the log.
using Step = std::function<QString()>;
using Action = std::vector<Step>;

// What the walk does, chosen from the run's generator and what is on the screen: keys,
// shortcuts, Alt letters, clicks, typing and pasting, menus, opening and closing windows.
class WalkActions {
  public:
    WalkActions(testing::AppHarness& app, WalkInput& input, QRandomGenerator& random,
                NoteLedger& ledger, WalkLog& log);

    // Any action, as a reader at random would do it.
    Action next();
    // Types a new marker into the note pane and moves to another section. When something
    // stood in the way (a modal dialog, the focus elsewhere) noteTyped() stays false.
    Action typeNoteAndMove(int action);
    bool takeNoteTyped() { return std::exchange(noteTyped_, false); }
    // File > Exit, Ctrl+X or the main window's close box.
    Action exitProgram();
    // One step towards the end of the session: closes an open menu or modal dialog, and
    // once none is left checks the program and closes its main window. Gives an empty
    // string once the main window's close has been asked for.
    QString windDownStep();

  private:
    Action pressChord(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& kind);
    Action pressKey();
    Action pressShortcut();
    Action pressAltLetter();
    Action typeText();
    Action paste();
    Action useMenu();
    Action closeWindow();
    Action switchWindow();
    // In a wizard or dialog: types a word into its empty box and presses Next or OK.
    Action fillAndGoOn();
    Action clickControl(Qt::MouseButton button, bool twice);

    // Keys into the note pane first go to its end, and never delete: the walk's markers
    // in it must stay whole.
    QString guardNotePane(bool deletes);
    QString randomFragment();
    QWidget* mainWindow() const;
    QPlainTextEdit* noteEditor() const;
    bool notePaneShown() const;
    int pick(int count) { return static_cast<int>(random_.bounded(count)); }

    testing::AppHarness& app_;
    WalkInput& input_;
    QRandomGenerator& random_;
    NoteLedger& ledger_;
    WalkLog& log_;
    bool noteTyped_ = false;
};

// The window the reader is in: an open menu, a modal dialog, the active window.
QWidget* currentTarget();
// The program's windows on the screen, menus and lists that pop up excluded.
std::vector<QWidget*> shownWindows();
// How the log names a widget.
QString describeWidget(const QWidget* widget);
QString describeKey(Qt::Key key, Qt::KeyboardModifiers modifiers);

}  // namespace orlenta::walk
