#include "engine/BookFile.h"

namespace orlenta::engine {

std::variant<std::unique_ptr<BookFile>, OpenError> BookFile::openOldFormat(
    const QString& path, const ProgressCallback& progress) {
    auto rows = readAccessBook(path, progress);
    if (!rows) {
        return OpenError{OpenFailure::Corrupt, rows.message()};
    }
    std::unique_ptr<BookFile> book(new BookFile());
    book->path_ = path;
    book->readOnly_ = true;
    book->readOnlyReason_ =
        QStringLiteral(
            "The book file %1 is in the old Access format and is only read, never "
            "changed: your notes cannot be saved.")
            .arg(path);
    book->table_ = BookTable(std::move(rows.value()));
    return book;
}

}  // namespace orlenta::engine
