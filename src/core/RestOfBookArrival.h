#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace orlenta::engine {
class BookTable;
}

namespace orlenta::core {

// Runs a step on the GUI thread once the rest of a book that is still loading has arrived,
// holding nothing meanwhile: the reader goes on reading, typing and clicking. Destroyed
// first, it runs nothing. A step that comes due while an operation waits for the whole
// book (WaitForRestOfBook) runs after that operation has ended, never inside it.
class RestOfBookArrival : public QObject {
  public:
    RestOfBookArrival(const engine::BookTable& table, std::function<void()> arrived);
    ~RestOfBookArrival() override;
    RestOfBookArrival(const RestOfBookArrival&) = delete;
    RestOfBookArrival& operator=(const RestOfBookArrival&) = delete;

    // The way from the loading worker to this object, cut when it goes.
    struct Link;

  private:
    void deliver();

    std::shared_ptr<Link> link_;
    std::function<void()> arrived_;
};

}  // namespace orlenta::core
