#pragma once

#include "engine/criteria/Criteria.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace orlenta::engine {
class BookFile;
}

namespace orlenta::search {

// A book of at least this many sections has its query looked for on a worker: below it a
// scan takes a few milliseconds, and nothing is gained by handing it over.
inline constexpr int kSectionsWorthAWorker = 16384;

// The rows a query selects, looked for on a worker while the GUI thread goes on turning, and
// handed to `found` on the GUI thread once they are all there. Criteria on the body only: the
// note column changes under the reader's hand meanwhile. The worker holds the book it reads.
// Abandoned, it hands nothing over; either way it deletes itself once the worker is done
// (its parent going first waits for the worker).
class SelectionWorker : public QObject {
  public:
    SelectionWorker(std::shared_ptr<const engine::BookFile> book, engine::Criterion criterion,
                    std::function<void(std::vector<int> rows)> found, QObject* parent);
    ~SelectionWorker() override;

    void abandon() { found_ = nullptr; }

  private:
    void poll();

    std::function<void(std::vector<int>)> found_;
    std::future<std::vector<int>> rows_;
    QTimer poll_;
};

}  // namespace orlenta::search
