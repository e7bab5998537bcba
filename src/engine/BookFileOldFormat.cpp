/*
 * Opens an old-format book through readAccessBook and marks it read-only. A cancelled read keeps
 * its own failure kind; any other failure counts as corrupt, with the reader's message passed on.
 */
#include "engine/BookFile.h"

namespace orlenta::engine {

std::variant<std::unique_ptr<BookFile>, OpenError> BookFile::openOldFormat(
    const QString& path, const ProgressCallback& progress) {
    auto rows = readAccessBook(path, progress);
    if (!rows) {
        return OpenError{rows.error().cancelled ? OpenFailure::Cancelled : OpenFailure::Corrupt,
                         rows.message()};
    }
    std::unique_ptr<BookFile> book(new BookFile());
    book->path_ = path;
    book->readOnly_ = true;
    // The usual words for a book that can only be read.
    book->readOnlyReason_ =
        QStringLiteral("The book file %1 can only be read: your notes cannot be saved.").arg(path);
    // The rows are moved, not copied, so the result holds nothing of use afterwards.
    book->table_ = BookTable(std::move(rows.value()));
    return book;
}

}  // namespace orlenta::engine
