/*
 * Puts the pointer, the beeper and the clipboard behind small abstract classes, so that callers
 * need no Qt GUI calls of their own and a test can supply substitutes. The Qt classes have no data
 * members; what they change belongs to the application.
 */
#pragma once

#include <QString>

namespace orlenta::platform {

// The hourglass pointer: each wait is undone by one restore.
class Pointer {
  public:
    virtual ~Pointer() = default;
    virtual void setWait() = 0;
    virtual void restore() = 0;
};

class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
};

class QtPointer : public Pointer {
  public:
    void setWait() override;
    void restore() override;
};

class QtBeeper : public Beeper {
  public:
    void beep() override;
};

class QtClipboard : public Clipboard {
  public:
    void setText(const QString& text) override;
    QString text() const override;
};

}  // namespace orlenta::platform
