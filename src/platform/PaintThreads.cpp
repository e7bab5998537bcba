#include "platform/PaintThreads.h"

#include <QCoreApplication>
#include <QObject>
#include <QSemaphore>
#include <QThreadPool>

#include <memory>
#include <thread>

namespace orlenta::platform {
namespace {

// Long enough for every thread to start on a busy machine; a pool kept busy by other work
// is left to make its threads as it needs them.
constexpr int kStartWaitMs = 1000;

void MakePoolThreads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int count = pool->maxThreadCount();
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
        : QObject(application), maker_(MakePoolThreads) {}
    ~PaintThreadsAhead() override { maker_.join(); }

  private:
    std::thread maker_;
};

}  // namespace

void StartPaintThreadsAhead() {
    new PaintThreadsAhead(QCoreApplication::instance());
}

}  // namespace orlenta::platform
