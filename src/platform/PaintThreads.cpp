#include "platform/PaintThreads.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <memory>
#include <thread>

namespace orlenta::platform {
namespace {

// Long enough for every thread to start on a busy machine; a pool kept busy by other work
// is left to make its threads as it needs them.
constexpr int kStartWaitMs = 1000;
// The raster engine gives each thread a share of about this many lines of a fill.
constexpr int kLinesPerShare = 64;

// As many threads as a fill the height of the screen is shared among, within the pool's
// limit: a window never needs more.
int ThreadsForTheScreen(int poolLimit) {
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const QScreen* screen = gui ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen) {
        return 0;
    }
    const double lines = screen->geometry().height() * screen->devicePixelRatio();
    return std::min(poolLimit, static_cast<int>(lines + kLinesPerShare / 2) / kLinesPerShare);
}

void MakePoolThreads(int count) {
    QThreadPool* pool = QThreadPool::globalInstance();
    // Each task holds its thread until all have started, so that none is reused and the
    // pool makes every thread it may use.
    struct Gate {
        QSemaphore started;
        QSemaphore open;
    };
    const auto gate = std::make_shared<Gate>();
    for (int i = 0; i < count; ++i) {
        pool->start([gate] {
            gate->started.release();
            gate->open.acquire();
        });
    }
    gate->started.tryAcquire(count, kStartWaitMs);
    gate->open.release(count);
}

// Owned by the application, which it outlives by nothing: the thread is joined with it.
class PaintThreadsAhead : public QObject {
  public:
    explicit PaintThreadsAhead(QObject* application)
        : QObject(application),
          maker_(MakePoolThreads,
                 ThreadsForTheScreen(QThreadPool::globalInstance()->maxThreadCount())) {}
    ~PaintThreadsAhead() override { maker_.join(); }

  private:
    std::thread maker_;
};

}  // namespace

void StartPaintThreadsAhead() {
    new PaintThreadsAhead(QCoreApplication::instance());
}

}  // namespace orlenta::platform
