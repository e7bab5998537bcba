#include "engine/book/BookFile.h"

#include <QCoreApplication>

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
    book->oldFormat_ = true;
    // The reader chose to keep the file as it is: the notes of this session go with the
    // other notes a book would not take, in the recovery file at close.
    book->readOnlyReason_ =
        QCoreApplication::translate(
            "BookFile",
            "The book file %1 is in the old Access format and is kept as it is, so "
            "it can only be read: your notes cannot be saved in it. The notes you "
            "write now are put in unsaved-notes.txt, beside Orlenta's settings file, "
            "when you close Orlenta.")
            .arg(path);
    book->table_ = BookTable(std::move(rows.value()));
    return book;
}

}  // namespace orlenta::engine
