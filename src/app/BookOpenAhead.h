#pragma once

#include "engine/book/BookFile.h"

#include <QString>

#include <memory>
#include <optional>
#include <thread>
#include <variant>

namespace orlenta::app {

// Opens the book on a thread of its own while the splash and the main window are made, so
// the first page need not wait for SQLite and the first rows after the window is up. The
// first rows read are those from the section the reader left off at, when there is one, at
// the place kept for it when that still holds.
class BookOpenAhead {
  public:
    explicit BookOpenAhead(const QString& path, std::optional<qint64> lastSection = {},
                           std::optional<engine::KnownPlace> knownPlace = {});
    ~BookOpenAhead();
    BookOpenAhead(const BookOpenAhead&) = delete;
    BookOpenAhead& operator=(const BookOpenAhead&) = delete;

    QString path() const { return path_; }
    // Waits for the opening and hands over its outcome, once.
    std::variant<std::unique_ptr<engine::BookFile>, engine::OpenError> take();

  private:
    QString path_;
    std::variant<std::unique_ptr<engine::BookFile>, engine::OpenError> outcome_;
    std::thread opener_;
};

}  // namespace orlenta::app
