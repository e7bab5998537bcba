/*
 * Plays the reader's side of the scripted platform with replies from one seeded generator. Message
 * answers are chosen in a callback at the moment a message is shown, when its text and buttons are
 * known, while dialog answers are queued ahead by a refill. Both paths draw from the same
 * generator, so an extra draw in either one shifts the replies that follow for the same seed. A
 * cursor into the list of shown messages lets the log fetch just the new ones.
 */
#include "walk/WalkAnswers.h"

#include "ScriptedPlatform.h"

#include <array>

namespace orlenta::walk {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;

}  // namespace

WalkAnswers::WalkAnswers(testing::ScriptedPlatform& scripted, quint32 seed, QString folder,
                         QString bookPath)
    : scripted_(scripted),
      random_(seed ^ 0x5eed5eedu),
      folder_(std::move(folder)),
      bookPath_(std::move(bookPath)) {
    // The callback holds a pointer to this object, which must therefore stay alive and in place
    // for as long as messages can be shown.
    scripted_.messages.whileShown = [this](const testing::ShownMessage& message) {
        std::deque<MessageAnswer>& answers = scripted_.messages.answers;
        // Drops any answer left over, so that the one added below is the one this message finds.
        answers.clear();
        if (message.text.contains(QStringLiteral("Convert it now?"))) {
            answers.push_back(MessageAnswer::No);
            return;
        }
        // Drawn for an Ok box too, where it changes nothing; leaving that draw out would shift the
        // later answers of the same seed.
        const bool either = random_.bounded(2) == 0;
        switch (message.buttons) {
            case MessageButtons::Ok:
                answers.push_back(MessageAnswer::Ok);
                break;
            case MessageButtons::OkCancel:
                answers.push_back(either ? MessageAnswer::Ok : MessageAnswer::Cancel);
                break;
            case MessageButtons::YesNo:
                answers.push_back(either ? MessageAnswer::Yes : MessageAnswer::No);
                break;
            case MessageButtons::YesNoCancel: {
                const std::array<MessageAnswer, 3> all = {MessageAnswer::Yes, MessageAnswer::No,
                                                          MessageAnswer::Cancel};
                answers.push_back(all[random_.bounded(3)]);
                break;
            }
            case MessageButtons::RetryCancel:
                // A reader retries a few times, then gives up.
                answers.push_back(either && retries_ < 3 ? MessageAnswer::Retry
                                                         : MessageAnswer::Cancel);
                // Counts Retry answers in a row: after three the next answer has to be Cancel,
                // which sets the count back to 0. Other kinds of message leave the count alone.
                retries_ = answers.back() == MessageAnswer::Retry ? retries_ + 1 : 0;
                break;
        }
    };
}

void WalkAnswers::refill() {
    testing::ScriptedDialogs& dialogs = scripted_.dialogs;
    if (dialogs.printerAnswers.empty()) {
        if (random_.bounded(3) == 0) {
            dialogs.printerAnswers.push_back(std::nullopt);
        } else {
            testing::PrinterPick pick;
            pick.pdfPath = folder_ + QStringLiteral("/printed-%1.pdf").arg(random_.bounded(3));
            pick.copies = 1 + static_cast<int>(random_.bounded(2));
            dialogs.printerAnswers.push_back(pick);
        }
    }
    if (dialogs.saveAnswers.empty()) {
        // Of the five values 0 gives no path, 1 the book itself, and 2 to 4 a text file with one
        // of three names, so a later save can meet an earlier file.
        switch (random_.bounded(5)) {
            case 0:
                dialogs.saveAnswers.push_back(std::nullopt);
                break;
            case 1:
                dialogs.saveAnswers.push_back(bookPath_);  // must be refused, book untouched
                break;
            default:
                dialogs.saveAnswers.push_back(
                    folder_ + QStringLiteral("/saved-%1.txt").arg(random_.bounded(3)));
        }
    }
    if (dialogs.fontAnswers.empty()) {
        if (random_.bounded(2) == 0) {
            dialogs.fontAnswers.push_back(std::nullopt);
        } else {
            const std::array<const char*, 3> names = {"Liberation Serif", "Liberation Sans",
                                                      "DejaVu Sans Mono"};
            platform::FontChoice choice;
            choice.name = QString::fromLatin1(names[random_.bounded(3)]);
            choice.size = 6 + random_.bounded(30);
            choice.bold = random_.bounded(2) == 0;
            choice.italic = random_.bounded(2) == 0;
            dialogs.fontAnswers.push_back(choice);
        }
    }
    if (dialogs.colorAnswers.empty()) {
        if (random_.bounded(2) == 0) {
            dialogs.colorAnswers.push_back(std::nullopt);
        } else {
            dialogs.colorAnswers.push_back(static_cast<int>(random_.bounded(0x1000000)));
        }
    }
}

// Goes on from logged_, so the shown list may only grow: if it were emptied between calls, new
// messages would be skipped until it passed its old length.
QStringList WalkAnswers::takeShown() {
    QStringList texts;
    const QList<testing::ShownMessage>& shown = scripted_.messages.shown;
    for (; logged_ < shown.size(); ++logged_) {
        texts << shown.at(logged_).text.left(100).replace(QStringLiteral("\r\n"),
                                                          QStringLiteral(" "));
    }
    return texts;
}

}  // namespace orlenta::walk
