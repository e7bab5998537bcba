// The actions a reader does with the keyboard and the clipboard, and how the walk picks one.
#include "walk/WalkActions.h"

#include "AppHarness.h"
#include "walk/WalkBook.h"

#include "reader/ReadingFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QWindow>

#include <array>

namespace orlenta::walk {
namespace {

struct Chord {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// One entry is drawn with equal chance. Enter on the keypad and Shift+Tab carry the modifiers that
// a real keyboard sends with them.
const std::array<Chord, 19> kPlainKeys = {{{Qt::Key_Return},
                                           {Qt::Key_Enter, Qt::KeypadModifier},
                                           {Qt::Key_Escape},
                                           {Qt::Key_Tab},
                                           {Qt::Key_Backtab, Qt::ShiftModifier},
                                           {Qt::Key_Up},
                                           {Qt::Key_Down},
                                           {Qt::Key_Left},
                                           {Qt::Key_Right},
                                           {Qt::Key_PageUp},
                                           {Qt::Key_PageDown},
                                           {Qt::Key_Home},
                                           {Qt::Key_End},
                                           {Qt::Key_Space},
                                           {Qt::Key_Backspace},
                                           {Qt::Key_Delete},
                                           {Qt::Key_F1},
                                           {Qt::Key_F4},
                                           {Qt::Key_F10}}};

// An entry that stands twice is drawn twice as often: F5 comes up in 2 of 27 picks.
const std::array<Chord, 27> kShortcuts = {{{Qt::Key_P, Qt::ControlModifier},
                                           {Qt::Key_T, Qt::ControlModifier},
                                           {Qt::Key_C, Qt::ControlModifier},
                                           {Qt::Key_N, Qt::ControlModifier},
                                           {Qt::Key_H, Qt::ControlModifier},
                                           {Qt::Key_O, Qt::ControlModifier},
                                           {Qt::Key_Y, Qt::ControlModifier},
                                           {Qt::Key_A, Qt::ControlModifier},
                                           {Qt::Key_F5},
                                           {Qt::Key_F5},
                                           {Qt::Key_F1, Qt::ShiftModifier},
                                           {Qt::Key_F2, Qt::ShiftModifier},
                                           {Qt::Key_F3, Qt::ShiftModifier},
                                           {Qt::Key_F5, Qt::ShiftModifier},
                                           {Qt::Key_F9, Qt::ShiftModifier},
                                           {Qt::Key_F11, Qt::ShiftModifier},
                                           {Qt::Key_Home, Qt::ControlModifier},
                                           {Qt::Key_End, Qt::ControlModifier},
                                           {Qt::Key_Right, Qt::ShiftModifier},
                                           {Qt::Key_End, Qt::ShiftModifier},
                                           {Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier},
                                           {Qt::Key_Z, Qt::ControlModifier},
                                           {Qt::Key_Down, Qt::AltModifier},
                                           {Qt::Key_F4, Qt::AltModifier},
                                           {Qt::Key_Insert, Qt::ControlModifier},
                                           {Qt::Key_PageDown, Qt::ControlModifier},
                                           {Qt::Key_W, Qt::ControlModifier}}};

// Undo counts as deleting because it could take back a marker typed earlier. The modifiers are
// tested as bits, so Ctrl+Shift+Z counts too, while Backspace and Delete count with any modifier.
bool deletes(const Chord& chord) {
    return chord.key == Qt::Key_Backspace || chord.key == Qt::Key_Delete ||
           (chord.key == Qt::Key_Z && (chord.modifiers & Qt::ControlModifier)) ||
           (chord.key == Qt::Key_K && (chord.modifiers & Qt::ControlModifier));
}

// Letters a window underlines on its buttons, labels, boxes and menus.
QList<QChar> underlinedLetters(QWidget* window) {
    QList<QChar> letters;
    static const QRegularExpression underlined(QStringLiteral("&([^&])"));
    const auto collect = [&](const QString& text) {
        for (const QRegularExpressionMatch& match : underlined.globalMatch(text)) {
            // "&Find" gives F. Upper case matters because pressAltLetter() uses the character code
            // as a Qt::Key, and those keys have the codes of the capital letters. A letter
            // underlined twice is listed twice and so is picked more often.
            letters << match.captured(1).at(0).toUpper();
        }
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        // Reading the property by name covers buttons, labels and boxes without a cast for each
        // class; a widget that has no such property gives an invalid value and is passed over.
        const QVariant text = widget->property("text");
        if (text.isValid()) {
            collect(text.toString());
        }
        const QVariant title = widget->property("title");
        if (title.isValid()) {
            collect(title.toString());
        }
    }
    // Actions are not widgets, so the loop above doesn't find them. Their letters are taken
    // whether or not their menu is open.
    for (QAction* action : window->findChildren<QAction*>()) {
        collect(action->text());
    }
    return letters;
}

}  // namespace

WalkActions::WalkActions(testing::AppHarness& app, WalkInput& input, QRandomGenerator& random,
                         NoteLedger& ledger, WalkLog& log)
    : app_(app), input_(input), random_(random), ledger_(ledger), log_(log) {}

QWidget* WalkActions::mainWindow() const {
    return &app_.window();
}

QPlainTextEdit* WalkActions::noteEditor() const {
    return app_.window().famHidden->txtNoteEditor;
}

// Chooses the next action by weight. Some choices are fixed here and others are left to the
// returned steps, which look at the screen when they run, so the steps should run in order and
// before the next action is asked for if a seed is to give the same walk again.
Action WalkActions::next() {
    // In the wizard a reader mostly means to get on to its next step.
    if (QWidget* target = currentTarget();
        target && QByteArray(target->metaObject()->className()).startsWith("orlenta::wizard::") &&
        pick(2) == 0) {
        return fillAndGoOn();
    }
    // Weights: what a reader does most, and every way in and out of the windows.
    struct Kind {
        int weight;
        // Null stands for a plain left click: clickControl() takes arguments and doesn't fit this
        // pointer type.
        Action (WalkActions::*make)();
    };
    static const std::array<Kind, 9> kinds = {{{17, &WalkActions::pressKey},
                                               {12, &WalkActions::pressShortcut},
                                               {8, &WalkActions::pressAltLetter},
                                               {9, &WalkActions::typeText},
                                               {5, &WalkActions::paste},
                                               {13, &WalkActions::useMenu},
                                               {7, &WalkActions::closeWindow},
                                               {3, &WalkActions::switchWindow},
                                               {22, nullptr}}};
    int total = 0;
    for (const Kind& kind : kinds) {
        total += kind.weight;
    }
    // The weights add up to 96, so the roll is from 0 to 98. A roll of 30 loses 17 and then 12,
    // and the 1 that is left is below 8, which gives pressAltLetter(). Rolls 96 to 98 pass all
    // kinds and reach the switch as 0, 1 and 2.
    int roll = pick(total + 3);
    for (const Kind& kind : kinds) {
        if (roll < kind.weight) {
            return kind.make ? (this->*kind.make)() : clickControl(Qt::LeftButton, false);
        }
        roll -= kind.weight;
    }
    // The rest: a double click, a right click, once in a while the end of the program.
    switch (roll) {
        case 0:
            return clickControl(Qt::LeftButton, true);
        case 1:
            return clickControl(Qt::RightButton, false);
        default:
            // Half of one roll in 99 ends the program, which is one draw in 198.
            return pick(2) == 0 ? exitProgram() : clickControl(Qt::LeftButton, false);
    }
}

// Called right before keys are sent. An empty result means the keys don't go to the note pane and
// nothing was done. Otherwise the cursor is now at the end of the note, and the text is meant for
// the log. The caller itself has to hold back a deleting key.
QString WalkActions::guardNotePane(bool deletes) {
    // An open popup takes the keys even while the editor is still the focus widget, so the pane
    // needs no guard then.
    if (QApplication::focusWidget() != noteEditor() || QApplication::activePopupWidget()) {
        return QString();
    }
    // Without Shift this also drops a selection, which typing or pasting would otherwise replace
    // together with the markers in it.
    input_.key(Qt::Key_End, Qt::ControlModifier);
    return deletes ? QStringLiteral("(in the note pane: Ctrl+End, no deleting)")
                   : QStringLiteral("(in the note pane: Ctrl+End first) ");
}

// Whether the key deletes is known from the chord and settled now; whether it would hit the note
// pane can be told only when the step runs.
Action WalkActions::pressChord(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& kind) {
    const bool deleting = deletes({key, modifiers});
    return {[this, key, modifiers, kind, deleting] {
        const QString guard = guardNotePane(deleting);
        // The key is not sent at all here, and the guard's text alone becomes the log entry.
        if (!guard.isEmpty() && deleting) {
            return guard;
        }
        input_.key(key, modifiers);
        // The focus is read after the key was sent, so the log may name the widget that the key
        // moved to.
        return guard + kind + QLatin1Char(' ') + describeKey(key, modifiers) +
               QStringLiteral(" in ") + describeWidget(QApplication::focusWidget());
    }};
}

Action WalkActions::pressKey() {
    const Chord chord = kPlainKeys[static_cast<size_t>(pick(kPlainKeys.size()))];
    return pressChord(chord.key, chord.modifiers, QStringLiteral("key"));
}

Action WalkActions::pressShortcut() {
    const Chord chord = kShortcuts[static_cast<size_t>(pick(kShortcuts.size()))];
    return pressChord(chord.key, chord.modifiers, QStringLiteral("shortcut"));
}

// The letter is drawn inside the step because the choice depends on the window that is in front by
// then.
Action WalkActions::pressAltLetter() {
    return {[this] {
        QWidget* target = currentTarget();
        QList<QChar> letters = target ? underlinedLetters(target) : QList<QChar>();
        QChar letter;
        // One time in five, or when the window underlines nothing, any letter from A to Z is
        // taken, so shortcuts that no label shows are tried as well.
        if (letters.isEmpty() || pick(5) == 0) {
            letter = QChar(u'A' + pick(26));
        } else {
            letter = letters.at(pick(static_cast<int>(letters.size())));
        }
        const QString guard = guardNotePane(false);
        const auto key = static_cast<Qt::Key>(letter.unicode());
        input_.key(key, Qt::AltModifier);
        return guard + QStringLiteral("Alt+") + letter + QStringLiteral(" in ") +
               describeWidget(target);
    }};
}

// Joins one to three words with spaces and, one time in four, adds an entry from the odd list,
// such as a wildcard, an open bracket or a quote mark.
QString WalkActions::randomFragment() {
    const QStringList& words = walkWords();
    QStringList fragment;
    const int count = 1 + pick(3);
    for (int i = 0; i < count; ++i) {
        fragment << words.at(pick(static_cast<int>(words.size())));
    }
    static const std::array<const char*, 8> odd = {"*", "?", "#", "[", "[a-z]", "'", "\"", "42"};
    if (pick(4) == 0) {
        fragment << QString::fromLatin1(odd[static_cast<size_t>(pick(odd.size()))]);
    }
    return fragment.join(QLatin1Char(' '));
}

Action WalkActions::typeText() {
    QString text = randomFragment();
    // One text in four ends with a line break, which the log shows as \n.
    if (pick(4) == 0) {
        text += QLatin1Char('\n');
    }
    return {[this, text] {
        const QString guard = guardNotePane(false);
        input_.type(text);
        // replace() changes the string it is called on, and the captured text is const, so it
        // works on a copy. Escaping the line break keeps the log entry on one line.
        return guard + QStringLiteral("type \"%1\" in ").arg(QString(text).replace('\n', "\\n")) +
               describeWidget(QApplication::focusWidget());
    }};
}

Action WalkActions::paste() {
    // Kinds 0 to 3 are the special contents. Both 4 and 5 fall to the default, so a third of the
    // pastes carry a random fragment.
    const int kind = pick(6);
    const bool shiftInsert = pick(4) == 0;
    return {[this, kind, shiftInsert] {
        QString what;
        QClipboard* clipboard = QGuiApplication::clipboard();
        switch (kind) {
            case 0:
                // The clipboard takes ownership of the object, so it is not deleted here.
                clipboard->setMimeData(new QMimeData);  // data that offers no format at all
                what = QStringLiteral("a clipboard with no formats");
                break;
            case 1:
                clipboard->setText(QString());
                what = QStringLiteral("an empty text");
                break;
            case 2:
                // The sentence has 33 characters with its last space, which makes 9900 in all.
                clipboard->setText(
                    QStringLiteral("A long pasted line of the river. ").repeated(300));
                what = QStringLiteral("a long text");
                break;
            case 3:
                // Mixes both kinds of line ending in one text.
                clipboard->setText(QStringLiteral("first line\r\nsecond line\nthird"));
                what = QStringLiteral("a text with line breaks");
                break;
            default:
                clipboard->setText(randomFragment());
                what = QStringLiteral("\"%1\"").arg(clipboard->text());
        }
        // The clipboard is filled first and the cursor moved afterwards, so that the paste follows
        // directly on the guard.
        const QString guard = guardNotePane(false);
        if (shiftInsert) {
            input_.key(Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            input_.key(Qt::Key_V, Qt::ControlModifier);
        }
        return guard +
               QStringLiteral("paste %1 with %2 in ")
                   .arg(what,
                        shiftInsert ? QStringLiteral("Shift+Insert") : QStringLiteral("Ctrl+V")) +
               describeWidget(QApplication::focusWidget());
    }};
}

// The way out is drawn now, but whether it can be taken is decided in the second step, after the
// program has settled with the main window activated. When something is in the way, the step logs
// that and the program goes on.
Action WalkActions::exitProgram() {
    const int way = pick(3);
    Action action;
    action.push_back([this] {
        input_.activate(mainWindow());
        return QStringLiteral("to the main window to exit");
    });
    action.push_back([this, way] {
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
            return QStringLiteral("(no exit while a modal dialog or menu is open)");
        }
        // Ctrl+X and Alt+F go to the window that has the keyboard. The close box is aimed at the
        // main window itself, so way 0 needs no such check.
        if (way != 0 && keyboardWindow() != mainWindow()->windowHandle()) {
            return QStringLiteral("(no exit: another window keeps the keyboard)");
        }
        switch (way) {
            case 0:
                input_.closeBox(mainWindow());
                return QStringLiteral("exit: the main window's close box");
            case 1:
                input_.key(Qt::Key_X, Qt::ControlModifier);
                return QStringLiteral("exit: Ctrl+X");
            default:
                // Alt+F opens the menu and X chooses from it; both go out within one step.
                input_.key(Qt::Key_F, Qt::AltModifier);
                input_.key(Qt::Key_X);
                return QStringLiteral("exit: Alt+F, X");
        }
    });
    return action;
}

// Meant to be called again until it gives an empty string. A popup goes first, then a modal
// dialog, one for each call, and the main window is closed only when neither is left.
QString WalkActions::windDownStep() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        input_.key(Qt::Key_Escape);
        return QStringLiteral("wind down: Escape in ") + describeWidget(popup);
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        input_.closeBox(modal);
        return QStringLiteral("wind down: close box of ") + describeWidget(modal);
    }
    // Having no popup, no dialog and no main window means that the program went away by itself.
    // That is logged as a failure, and the empty string ends the winding down here as well.
    if (!mainWindow()->isVisible()) {
        log_.fail(QStringLiteral("the main window is gone before the walk closed it"));
        QCoreApplication::quit();
        return QString();
    }
    input_.activate(mainWindow());
    input_.closeBox(mainWindow());
    return QString();
}

QString describeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The keypad modifier is taken off so that Enter on the keypad reads "Enter" without a "Num+"
    // in front. The portable form gives the same names whatever the system's language.
    return QKeySequence(QKeyCombination(modifiers & ~Qt::KeypadModifier, key))
        .toString(QKeySequence::PortableText);
}

}  // namespace orlenta::walk
