#pragma once

#include "core/AppCore.h"
#include "engine/base/Result.h"
#include "engine/book/BookFileState.h"

#include <QString>

#include <optional>

namespace orlenta::app {

// Where the section the reader left off at stands in the book file, kept between runs so
// that the next start-up need not count the rows before it. Only a speed-up: a file that is
// missing, unreadable, of another book or another section is passed over, and the loader
// trusts the place only while the book file is in the state it was kept with.
class ResumePlace {
  public:
    explicit ResumePlace(const core::LocationRoots& roots);

    // $XDG_CACHE_HOME/orlenta/resume-place, or under home/.cache without it.
    QString filePath() const { return path_; }
    // The place kept for this section of this book, if that is what the file holds.
    std::optional<engine::KnownPlace> read(const QString& bookPath, qint64 section) const;
    // Keeps the place, replacing whatever was kept before.
    engine::Result<void> keep(const QString& bookPath, const engine::KnownPlace& place) const;

  private:
    QString path_;
};

}  // namespace orlenta::app
