/*
 * Runs the opening on a thread that starts with the object, and joins it in whichever comes first,
 * the handing over or the destructor.
 */
#include "app/BookOpenAhead.h"

namespace orlenta::app {

BookOpenAhead::BookOpenAhead(const QString& path, std::optional<qint64> lastSection,
                             std::optional<engine::KnownPlace> knownPlace)
    : path_(path), opener_([this, lastSection, knownPlace] {
          engine::BookOpening opening;
          opening.load.startAt = lastSection;
          opening.load.knownPlace = knownPlace;
          outcome_ = engine::BookFile::open(path_, engine::BookFile::defaultBusyTimeoutMs, opening);
      }) {}

BookOpenAhead::~BookOpenAhead() {
    if (opener_.joinable()) {
        opener_.join();
    }
}

// The join makes the thread's write to outcome_ visible here. The outcome is moved out, so a
// second call finds only what the move left.
std::variant<std::unique_ptr<engine::BookFile>, engine::OpenError> BookOpenAhead::take() {
    if (opener_.joinable()) {
        opener_.join();
    }
    return std::move(outcome_);
}

}  // namespace orlenta::app
