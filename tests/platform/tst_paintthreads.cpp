// The paint's threads are made ahead of it without holding the pool: other work started on
// the pool meanwhile runs, and the application ends without waiting on them.
#include "platform/PaintThreads.h"

#include <QTest>
#include <QThreadPool>

#include <atomic>

class PaintThreadsTest : public QObject {
    Q_OBJECT
  private slots:
    void otherWorkOnThePoolStillRuns() {
        orlenta::platform::StartPaintThreadsAhead();
        QThreadPool* pool = QThreadPool::globalInstance();
        const int tasks = pool->maxThreadCount() * 2;
        std::atomic<int> ran = 0;
        for (int i = 0; i < tasks; ++i) {
            pool->start([&ran] { ++ran; });
        }
        QVERIFY(pool->waitForDone(5000));
        QCOMPARE(ran.load(), tasks);
    }
};

QTEST_GUILESS_MAIN(PaintThreadsTest)
#include "tst_paintthreads.moc"
