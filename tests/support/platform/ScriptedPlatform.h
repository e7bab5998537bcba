#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QPageLayout>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

namespace orlenta::testing {

struct ShownMessage {
    QString caption;
    QString text;
    platform::MessageIcon icon;
    platform::MessageButtons buttons;
    // Placed over a window not on the screen: the box would stand where that window would be.
    bool overHiddenWindow = false;
};

// Records every message; answers from a script, OK when the script is empty.
// A hook can act while the message is "on screen" (e.g. check the window state).
class ScriptedMessageBoxes : public platform::MessageBoxes {
  public:
    platform::MessageAnswer show(QWidget* parent, const QString& caption, const QString& text,
                                 platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override;
    void answer(platform::MessageAnswer a) { answers.push_back(a); }
    QStringList texts() const;
    void clear() { shown.clear(); }

    QList<ShownMessage> shown;
    std::deque<platform::MessageAnswer> answers;
    std::function<void(const ShownMessage&)> whileShown;
};

// What the reader picks in the printer dialog: a PDF file stands in for the printer, so
// that what was printed can be read back.
struct PrinterPick {
    QString pdfPath;
    int copies = 1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// Answers each dialog from its queue; an empty queue (or std::nullopt) is the reader's Cancel.
class ScriptedDialogs : public platform::CommonDialogs {
  public:
    std::optional<platform::PrintChoice> showPrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<QString> showSave(QWidget* parent,
                                    const platform::SaveFileRequest& request) override;
    std::optional<platform::FontChoice> showFont(QWidget* parent,
                                                 const platform::FontChoice& initial,
                                                 int flags) override;
    std::optional<int> showColor(QWidget* parent, int initial) override;

    std::deque<std::optional<PrinterPick>> printerAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<platform::FontChoice>> fontAnswers;
    std::deque<std::optional<int>> colorAnswers;

    QList<int> printerRequests;  // the copies the dialog opened with
    QList<platform::SaveFileRequest> saveRequests;
    QList<platform::FontChoice> fontRequests;
    QList<int> fontFlags;
    QList<int> colorRequests;
};

class CountingPointer : public platform::Pointer {
  public:
    void setWait() override { ++waits, ++depth; }
    void restore() override { ++restores, --depth; }
    int waits = 0, restores = 0, depth = 0;
};

class CountingBeeper : public platform::Beeper {
  public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

class MemoryClipboard : public platform::Clipboard {
  public:
    void setText(const QString& t) override { content = t; }
    QString text() const override { return content; }
    QString content;
};

// All the scripted seams together, and the Platform view of them.
struct ScriptedPlatform {
    ScriptedPlatform() = default;
    // The Platform view points at the members; a copy would point at the original's.
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    ScriptedMessageBoxes messages;
    ScriptedDialogs dialogs;
    CountingPointer pointer;
    CountingBeeper beeper;
    MemoryClipboard clipboard;
    platform::Platform platform{messages, dialogs, pointer, beeper, clipboard};
};

}  // namespace orlenta::testing
