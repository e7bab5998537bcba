/*
 * Shows a modal message box and turns the reader's reaction into a MessageAnswer. inform fills in
 * the caption and a single OK button and goes through the virtual show, so a substitute class
 * receives those messages too. QtMessageBoxes::show translates icon and buttons into Qt's values,
 * waits for the box to close and translates the clicked button back.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>

namespace orlenta::platform {

MessageAnswer MessageBoxes::inform(QWidget* parent, const QString& text, MessageIcon icon) {
    return show(parent, kApplicationTitle, text, icon, MessageButtons::Ok);
}

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    // None ends here and gives a box without a picture.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return QMessageBox::Ok;
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Closing the box without a button (Esc, the close box) counts as its escape answer.
MessageAnswer escapeAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
        case MessageButtons::RetryCancel:
            break;
    }
    // These three sets all contain a Cancel button, so leaving the box means the same as pressing
    // it.
    return MessageAnswer::Cancel;
}

}  // namespace

MessageAnswer QtMessageBoxes::show(QWidget* parent, const QString& caption, const QString& text,
                                   MessageIcon icon, MessageButtons buttons) {
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    // Texts may hold book passages; never let them be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(qtIcon(icon));
    box.setStandardButtons(qtButtons(buttons));
    box.exec();
    // The clicked button is read only after exec has returned. If none was recorded,
    // standardButton gives NoButton and the switch falls through to escapeAnswer, which for YesNo
    // means No.
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Retry:
            return MessageAnswer::Retry;
        default:
            break;
    }
    return escapeAnswer(buttons);
}

}  // namespace orlenta::platform
