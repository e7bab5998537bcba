#include "core/RestOfBookWait.h"

#include "engine/BookTable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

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
// the reader's input began, and a drop is delivered at once.
class HoldBack : public QObject {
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
            default:
                return false;
        }
    }
};

}  // namespace

void WaitForRestOfBook(engine::PendingBook& rest) {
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
    const std::lock_guard<std::mutex> lock(wake->mutex);
    wake->loop = nullptr;
}

}  // namespace orlenta::core
