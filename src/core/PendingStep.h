#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace orlenta::engine {
class BookTable;
}
namespace orlenta::platform {
class Pointer;
}

namespace orlenta::core {

class RestOfBookArrival;
class WaitNotice;

// A step the reader asked for that needs the rest of a book still loading. It waits without
// holding the window: the hourglass and a notice with a Cancel over `window`, which takes
// keys and clicks meanwhile. Once the rest has arrived it runs `step`; Cancel runs
// `cancelled` instead, and so does the reader moving on (`stillWanted`, asked now and then
// and at the arrival, says no). Either may destroy this object, which is how its owner drops
// the wait.
class PendingStep : public QObject {
  public:
    PendingStep(const engine::BookTable& table, QWidget* window, platform::Pointer& pointer,
                const QString& text, std::function<void()> step, std::function<void()> cancelled,
                std::function<bool()> stillWanted = {});
    ~PendingStep() override;
    PendingStep(const PendingStep&) = delete;
    PendingStep& operator=(const PendingStep&) = delete;

    WaitNotice* notice() const;

  private:
    void endNotice();
    void cancel();

    std::unique_ptr<RestOfBookArrival> arrival_;
    QPointer<WaitNotice> notice_;
    std::function<void()> cancelled_;
    std::function<bool()> stillWanted_;
    QTimer moves_;
};

// Whether the rest of the book is in, or arrives within a wait too short for the reader to
// notice, which is then waited for here, holding the window that long at most: a book that
// is nearly in is not worth a notice.
bool RestOfBookWithin(const engine::BookTable& table, int graceMs = 40);

// What the notice says while a step waits for the rest of the book.
QString LookingThroughTheRest();

}  // namespace orlenta::core
