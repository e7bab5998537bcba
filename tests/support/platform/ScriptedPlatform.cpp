/*
 * Plays the user's part in dialogs and message boxes, so that code under test runs without anyone
 * at the screen. Each call first records what it was asked, then takes the next answer from the
 * front of its queue. Tests therefore queue answers in the order the dialogs will come up, before
 * the code that opens them runs, and look at the records afterwards.
 */
#include "ScriptedPlatform.h"

#include <QPrinter>
#include <QWidget>

namespace orlenta::testing {

namespace {

// The answer is built from the queued value itself, never moved as a whole optional that
// may be empty: that leaves nothing for the optimiser to think read before it is set.
template <typename T>
std::optional<T> takeAnswer(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) {
        return std::nullopt;
    }
    // A reference into the queue, so the value must be moved out before pop_front destroys it. A
    // queued std::nullopt is used up like any other answer: one Cancel, then the next entry.
    std::optional<T>& next = answers.front();
    std::optional<T> answer;
    if (next.has_value()) {
        answer.emplace(std::move(*next));
    }
    answers.pop_front();
    return answer;
}

}  // namespace

platform::MessageAnswer ScriptedMessageBoxes::show(QWidget* parent, const QString& caption,
                                                   const QString& text, platform::MessageIcon icon,
                                                   platform::MessageButtons buttons) {
    // A message without a parent does not count as over a hidden window.
    const ShownMessage message{caption, text, icon, buttons, parent && !parent->isVisible()};
    shown.append(message);
    // Runs after the message is recorded and before an answer is taken, so the hook can still
    // queue the answer to this very message.
    if (whileShown) {
        whileShown(message);
    }
    if (answers.empty()) {
        return platform::MessageAnswer::Ok;
    }
    const platform::MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList ScriptedMessageBoxes::texts() const {
    QStringList result;
    for (const ShownMessage& message : shown) {
        result.append(message.text);
    }
    return result;
}

std::optional<platform::PrintChoice> ScriptedDialogs::showPrinter(QWidget* /*parent*/,
                                                                  QPrinter& printer) {
    printerRequests.append(printer.copyCount());
    const std::optional<PrinterPick> pick = takeAnswer(printerAnswers);
    // On Cancel the printer is left as it came in; only the copies it was opened with have been
    // recorded.
    if (!pick) {
        return std::nullopt;
    }
    // What the real dialog does with the reader's choice.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pick->pdfPath);
    printer.setCopyCount(pick->copies);
    printer.setPageOrientation(pick->orientation);
    return platform::PrintChoice{pick->copies};
}

std::optional<QString> ScriptedDialogs::showSave(QWidget* /*parent*/,
                                                 const platform::SaveFileRequest& request) {
    saveRequests.append(request);
    return takeAnswer(saveAnswers);
}

std::optional<platform::FontChoice> ScriptedDialogs::showFont(QWidget* /*parent*/,
                                                              const platform::FontChoice& initial,
                                                              int flags) {
    fontRequests.append(initial);
    fontFlags.append(flags);
    return takeAnswer(fontAnswers);
}

std::optional<int> ScriptedDialogs::showColor(QWidget* /*parent*/, int initial) {
    colorRequests.append(initial);
    return takeAnswer(colorAnswers);
}

}  // namespace orlenta::testing
