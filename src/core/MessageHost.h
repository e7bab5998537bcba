#pragma once

#include "platform/MessageBox.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace orlenta::core {

// Where the program's messages go. Every window tells the reader things through one, without
// knowing which window they are shown over when it names none itself.
class MessageHost {
  public:
    virtual ~MessageHost() = default;
    // The window messages are centred over when their caller names none; null for none.
    virtual QWidget* parentWindow() const = 0;
    // Shows the text in a box over parent (over parentWindow() when null) and gives the
    // reader's answer.
    virtual platform::MessageAnswer message(const QString& text, platform::MessageIcon icon,
                                            QWidget* parent) = 0;
};

// The message boxes of the platform, over the window the composition root names.
class ScreenMessages final : public MessageHost {
  public:
    explicit ScreenMessages(platform::MessageBoxes& boxes) : boxes_(boxes) {}

    // Messages are shown over this window from now on, until it goes.
    void showOver(QWidget* window);
    // That window is going: it is no longer shown over.
    void forget(const QWidget* window);
    // The display has gone: messages are not shown, each taken as answered with OK.
    void screenGone() { screenGone_ = true; }

    QWidget* parentWindow() const override;
    platform::MessageAnswer message(const QString& text, platform::MessageIcon icon,
                                    QWidget* parent) override;

  private:
    platform::MessageBoxes& boxes_;
    QPointer<QWidget> window_;
    bool screenGone_ = false;
};

}  // namespace orlenta::core
