#pragma once

#include "core/DisplaySettings.h"
#include "engine/base/Result.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace orlenta::engine {
class BookTable;
class DataControl;
class RecordSet;
}  // namespace orlenta::engine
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
// the wait. A step that waits over a window takes the place of one already waiting over it:
// the reader has asked for something else, which is the one done.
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

    QPointer<QWidget> window_;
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

// Find-first on a record set for a jump to the page a section begins: from the rows at
// hand while they settle it (the hit and the page composed there lie among them), or whole
// when the rest of the book is all but in. Nothing, with nothing moved, when only the rest
// can tell; else the find's own outcome.
std::optional<engine::Result<void>> FindFirstAtHand(engine::RecordSet& records,
                                                    const QString& criterion,
                                                    const DisplaySettings& settings);

// Whether the reader still stands where a step was asked for: the same record source, on
// the same record. A step asked for on the page shown belongs there.
std::function<bool()> StillWhereAsked(const engine::DataControl& data);

}  // namespace orlenta::core
