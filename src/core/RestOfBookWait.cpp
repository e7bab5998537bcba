#include "core/RestOfBookWait.h"

#include "engine/table/BookTable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

#include <memory>
#include <mutex>

namespace orlenta::core {
namespace {

// The way from the worker to the waiting loop, open only while the loop lives.
struct Wake {
    std::mutex mutex;
    QEventLoop* loop = nullptr;
    bool done = false;
};

// What the window system's queue does not hold back: widgets' own timers carry on what
// the reader's input began, a drop is delivered at once, and a window may be closed from
// within the program (the desktop's request to end the session closes the main window).
class HoldBack : public QObject {
  public:
    // The closes held back, asked for again once the operation has run.
    void closeHeldWindows() {
        for (const QPointer<QWidget>& window : closes_) {
            if (window) {
                QMetaObject::invokeMethod(
                    window, [window] { window->close(); }, Qt::QueuedConnection);
            }
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Timer:
                return watched->isWidgetType();  // it fires again once the wait is over
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                event->ignore();
                return true;
            case QEvent::Close:
                return holdClose(watched, event);
            default:
                return false;
        }
    }

  private:
    bool holdClose(QObject* watched, QEvent* event) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || window->windowType() == Qt::Popup) {
            return false;
        }
        if (!closes_.contains(window)) {
            closes_.append(window);
        }
        event->ignore();
        return true;
    }

    QList<QPointer<QWidget>> closes_;
};

int waitDepth = 0;  // the GUI thread's alone

}  // namespace

bool IsWaitingForRestOfBook() {
    return waitDepth > 0;
}

void WaitForRestOfBook(engine::PendingBook& rest) {
    ++waitDepth;
    const auto waitEnds = qScopeGuard([] { --waitDepth; });
    QEventLoop loop;
    const auto wake = std::make_shared<Wake>();
    wake->loop = &loop;
    rest.whenDone([wake] {
        const std::lock_guard<std::mutex> lock(wake->mutex);
        wake->done = true;
        if (wake->loop) {
            QMetaObject::invokeMethod(wake->loop, &QEventLoop::quit, Qt::QueuedConnection);
        }
    });
    HoldBack holdBack;
    QCoreApplication::instance()->installEventFilter(&holdBack);
    bool done = false;
    {
        const std::lock_guard<std::mutex> lock(wake->mutex);
        done = wake->done;
    }
    if (!done) {
        // A quit posted after the check above is still in the queue when the loop starts.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QCoreApplication::instance()->removeEventFilter(&holdBack);
    holdBack.closeHeldWindows();
    const std::lock_guard<std::mutex> lock(wake->mutex);
    wake->loop = nullptr;
}

}  // namespace orlenta::core
