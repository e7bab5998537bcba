#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace orlenta::core {

// Tells a window when another of the program's own windows has become active while it
// is open. Message boxes and the standard dialogs it opens itself do not count, nor do
// windows of other programs, nor another window that is watched the same way. The callback runs
// once the activation has settled, so it may raise, reload or close the window.
class ProgramWindowWatcher : public QObject {
    Q_OBJECT
  public:
    ProgramWindowWatcher(QWidget* window, std::function<void(QWidget* nowActive)> onLost);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static bool countsAsProgramWindow(const QWidget* candidate, const QWidget* watched);

    QWidget* window_;
    std::function<void(QWidget*)> onLost_;
};

}  // namespace orlenta::core
