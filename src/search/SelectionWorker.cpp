#include "search/SelectionWorker.h"

#include "engine/book/BookFile.h"

#include <chrono>

namespace orlenta::search {
namespace {

// How often the GUI thread looks whether the worker is done: a scan of a large book takes
// tens of milliseconds.
constexpr int kPollMs = 2;

}  // namespace

SelectionWorker::SelectionWorker(std::shared_ptr<const engine::BookFile> book,
                                 engine::Criterion criterion,
                                 std::function<void(std::vector<int> rows)> found, QObject* parent)
    : QObject(parent), found_(std::move(found)) {
    const engine::BookTable& table = book->table();
    // Whatever the worker reads is folded here first, so that it only ever reads.
    for (const engine::Field field :
         {engine::Field::Body, engine::Field::Roman, engine::Field::Note}) {
        table.foldedColumn(field, criterion.accentRule());
    }
    rows_ =
        std::async(std::launch::async, [book = std::move(book), criterion = std::move(criterion)] {
            return criterion.allMatches(book->table());
        });
    connect(&poll_, &QTimer::timeout, this, &SelectionWorker::poll);
    poll_.start(kPollMs);
}

SelectionWorker::~SelectionWorker() {
    if (rows_.valid()) {
        rows_.wait();
    }
}

void SelectionWorker::poll() {
    if (rows_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    poll_.stop();
    std::vector<int> rows = rows_.get();
    deleteLater();
    if (const std::function<void(std::vector<int>)> found = std::exchange(found_, nullptr)) {
        found(std::move(rows));
    }
}

}  // namespace orlenta::search
