/*
 * Runs BookFile::open on a worker thread that the constructor starts; take() and the destructor
 * both join it, so outcome_ is read or destroyed only after the thread has written it.
 */
#include "app/BookOpenAhead.h"

namespace orlenta::app {

// The thread uses path_ and outcome_ at once, so both must stay declared before opener_.
BookOpenAhead::BookOpenAhead(const QString& path)
    : path_(path), opener_([this] { outcome_ = engine::BookFile::open(path_); }) {}

BookOpenAhead::~BookOpenAhead() {
    if (opener_.joinable()) {
        opener_.join();
    }
}

std::variant<std::unique_ptr<engine::BookFile>, engine::OpenError> BookOpenAhead::take() {
    if (opener_.joinable()) {
        opener_.join();
    }
    return std::move(outcome_);
}

}  // namespace orlenta::app
