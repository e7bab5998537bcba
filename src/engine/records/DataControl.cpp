#include "engine/records/RecordSet.h"

namespace orlenta::engine {

DataControl::DataControl() : recordset_(nullptr, {}, this) {}

DataControl::~DataControl() = default;

void DataControl::setDatabaseName(const QString& path) {
    databaseName_ = path;
}

void DataControl::useFile(std::unique_ptr<BookFile> file) {
    databaseName_ = file->path();
    file_ = std::move(file);
}

void DataControl::shareFileOf(const DataControl& other) {
    databaseName_ = other.databaseName_;
    if (other.file_ && other.file_->path() == other.databaseName_) {
        file_ = other.file_;
    }
}

Result<void> DataControl::refresh() {
    return refreshFrom(std::nullopt);
}

Result<void> DataControl::refreshWithRows(std::vector<int> rows) {
    return refreshFrom(std::move(rows));
}

Result<void> DataControl::refreshFrom(std::optional<std::vector<int>> found) {
    openError_.reset();

    std::unique_ptr<BookFile> opened;
    BookFile* file = file_.get();
    if (file == nullptr || file->path() != databaseName_) {
        auto result = BookFile::open(databaseName_, BookFile::defaultBusyTimeoutMs, opening_);
        if (const auto* problem = std::get_if<OpenError>(&result)) {
            openError_ = *problem;
            return Error{problem->message};
        }
        opened = std::move(std::get<std::unique_ptr<BookFile>>(result));
        file = opened.get();
    }

    Result<RecordSource> source = parseRecordSource(recordSource_, accentRule_);
    if (!source) {
        return source.error();
    }
    const std::optional<Criterion>& where = source.value().where;
    std::vector<int> rows;
    if (where) {
        rows = found && !opened ? std::move(*found) : where->allMatches(file->table());
    }

    // The record set being replaced still stands on a record whose note may be pending;
    // the old file stays open until the hook has written it.
    if (recordset_.hasCurrent() && onBeforeLeave) {
        const std::function<void()> leaving = onBeforeLeave;  // the hook may replace itself
        leaving();
    }
    // A book new here, read from a section on, stands there when it holds it: the first
    // record may not be read yet, and nothing need wait for it.
    const bool newBook = file != recordset_.file();
    recordset_ = where ? RecordSet(file, std::move(rows), this) : RecordSet::wholeTable(file, this);
    std::optional<Bookmark> startAt;
    if (newBook && !where && opening_.load.startAt) {
        const std::optional<int> row = file->table().rowOfIdAtHand(*opening_.load.startAt);
        startAt = recordset_.bookmarkOfRow(row.value_or(-1));
    }
    if (opened) {
        file_ = std::move(opened);
    }
    if (startAt) {
        recordset_.setBookmark(*startAt);
    } else {
        recordset_.moveFirst();
    }
    return {};
}

}  // namespace orlenta::engine
