#pragma once

#include <QString>

class QWidget;

namespace orlenta::platform {

enum class MessageIcon { None, Information, Exclamation, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

// Every message the program shows goes through here, so tests can read and answer them.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(QWidget* parent, const QString& caption, const QString& text,
                               MessageIcon icon, MessageButtons buttons) = 0;

    // The common case: the application caption, one OK button.
    MessageAnswer inform(QWidget* parent, const QString& text,
                         MessageIcon icon = MessageIcon::Information);
};

inline const QString kApplicationTitle = QStringLiteral("Orlenta");

class QtMessageBoxes : public MessageBoxes {
  public:
    MessageAnswer show(QWidget* parent, const QString& caption, const QString& text,
                       MessageIcon icon, MessageButtons buttons) override;
};

}  // namespace orlenta::platform
