#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace orlenta::core {

// While a window the reader has to finish with first is open, another window (the main
// window) and the menus and lists it pops up take no clicks, keys, wheel turns, shortcuts or drops:
// they end there and do nothing. That window can still become active, so the open window's
// own watcher brings it back to the front. Ends with the window it belongs to.
class InputBlock : public QObject {
    Q_OBJECT
  public:
    InputBlock(QWidget* openWindow, QWidget* blocked);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool belongsToBlocked(const QWidget* widget) const;

    QWidget* openWindow_;
    QPointer<QWidget> blocked_;
};

}  // namespace orlenta::core
