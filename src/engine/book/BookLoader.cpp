#include "engine/book/BookLoader.h"

#include "engine/text/CompactFold.h"
#include "engine/text/TextArena.h"

#include <sqlite3.h>

#include <cmath>
#include <string>

namespace orlenta::engine {

namespace {

std::optional<QString> textColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

FoldedBody bodyColumn(sqlite3_stmt* statement, int column, const BodyArenas& arenas,
                      BodyScratch& scratch) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        return {};
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return foldBody(text, sqlite3_column_bytes(statement, column), arenas, scratch);
}

std::optional<qint64> integerColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    return sqlite3_column_int64(statement, column);
}

// Whether the column is NULL or a whole number in whatever form the file keeps it: an
// integer, a real without a fraction, or text that reads as an integer. A page that is
// none of these is read as SQLite reads it, and the reader is told which sections hold one.
bool isNullOrWholeNumber(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
        case SQLITE_INTEGER:
            return true;
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(statement, column);
            return std::isfinite(value) && value == std::trunc(value);
        }
        case SQLITE_TEXT: {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            bool whole = false;
            QByteArray::fromRawData(text, sqlite3_column_bytes(statement, column))
                .trimmed()
                .toLongLong(&whole);
            return whole;
        }
        default:
            return false;  // bytes
    }
}

ReadFailure failureOf(int code, sqlite3* db) {
    return ReadFailure{code, QString::fromUtf8(sqlite3_errmsg(db))};
}

}  // namespace

BookLoader::BookLoader(QByteArray nativePath, int busyTimeoutMs, LoadOptions options,
                       Describe describe)
    : nativePath_(std::move(nativePath)),
      busyTimeoutMs_(busyTimeoutMs),
      options_(std::move(options)),
      describe_(std::move(describe)) {
    worker_ = std::thread([this] { run(); });
}

BookLoader::~BookLoader() {
    cancelled_.store(true, std::memory_order_relaxed);
    if (worker_.joinable()) {
        worker_.join();
    }
}

void BookLoader::handOverFirstRows(const std::deque<Section>& rows,
                                   std::optional<ReadFailure> failure) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        firstRows_.rows.assign(rows.begin(), rows.end());  // copies share their text
        firstRows_.failure = std::move(failure);
        firstRowsHandedOver_ = true;
    }
    firstRowsReady_.notify_all();
}

BookLoader::FirstRows BookLoader::waitForFirstRows() {
    std::unique_lock<std::mutex> lock(mutex_);
    firstRowsReady_.wait(lock, [this] { return firstRowsHandedOver_; });
    return std::move(firstRows_);
}

LoadedBook BookLoader::take() {
    if (worker_.joinable()) {
        worker_.join();
    }
    return std::move(result_);
}

void BookLoader::passOn(std::vector<Passed>& batch, bool last) {
    {
        const std::lock_guard<std::mutex> lock(passMutex_);
        toFold_.insert(toFold_.end(), batch.begin(), batch.end());
        allPassed_ = last;
    }
    batch.clear();
    passed_.notify_one();
}

void BookLoader::foldPassedRows() {
    std::u16string scratch;
    std::vector<Passed> batch;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(passMutex_);
            passed_.wait(lock, [this] { return !toFold_.empty() || allPassed_; });
            if (toFold_.empty() || cancelled_.load(std::memory_order_relaxed)) {
                return;  // everything passed on is folded, or nobody wants it any more
            }
            batch.swap(toFold_);
        }
        for (const Passed& row : batch) {
            result_.body.appendFolded(row.body);
            result_.roman.append(row.section->roman, scratch);
            result_.note.append(row.section->note, scratch);
        }
        batch.clear();
    }
}

void BookLoader::run() {
    // Read straight into what take() hands over: a deque never moves its elements, so the
    // folder's pointers stay good, and no second copy of the rows is ever made.
    std::deque<Section>& rows = result_.rows;
    std::vector<Passed> batch;
    const BodyArenas arenas;
    result_.body.arena = arenas.folded;
    BodyScratch scratch;
    std::thread folder([this] { foldPassedRows(); });
    std::optional<ReadFailure> failure;
    bool handedOver = false;
    const auto handOver = [&](std::optional<ReadFailure> early) {
        handOverFirstRows(rows, std::move(early));
        handedOver = true;
        if (options_.afterFirstRows) {
            options_.afterFirstRows();
        }
    };

    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(nativePath_.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db, busyTimeoutMs_);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        // Each row's own identity first, so that a note is written to that row alone.
        const QByteArray select =
            "SELECT " + (options_.rowKey.isEmpty() ? QByteArray("NULL") : options_.rowKey) +
            ", ID, page, roman, body, note FROM tblMain ORDER BY ID";
        code = sqlite3_prepare_v2(db, select.constData(), -1, &statement, nullptr);
    }
    if (code != SQLITE_OK) {
        failure = failureOf(code, db);
    } else {
        while (!cancelled_.load(std::memory_order_relaxed) &&
               (code = sqlite3_step(statement)) == SQLITE_ROW) {
            Section section;
            // A table without a row key (a view, say) is never written to: the row's place
            // in reading order stands in for the identity, so that its sections stay apart.
            section.rowId = options_.rowKey.isEmpty() ? static_cast<qint64>(rows.size()) + 1
                                                      : sqlite3_column_int64(statement, 0);
            section.id = sqlite3_column_int64(statement, 1);
            section.page = integerColumn(statement, 2);
            if (!isNullOrWholeNumber(statement, 2)) {
                result_.pagesNotWhole.add(section.id);
            }
            section.roman = textColumn(statement, 3);
            FoldedBody body = bodyColumn(statement, 4, arenas, scratch);
            section.body = std::move(body.body);
            section.note = textColumn(statement, 5);
            rows.push_back(std::move(section));
            batch.push_back({&rows.back(), body.folded});
            if (batch.size() == 64) {
                passOn(batch, false);
            }
            if (!handedOver && rows.size() == static_cast<size_t>(options_.firstRows)) {
                handOver(std::nullopt);
            }
        }
        if (code != SQLITE_DONE && code != SQLITE_ROW) {
            failure = failureOf(code, db);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    passOn(batch, true);
    folder.join();

    if (!handedOver) {
        // The book is shorter than the first page's rows, or could not be read at all:
        // the opening sees all of it, or the reason it failed.
        handOver(failure);
        failure.reset();
    }
    if (failure) {
        result_.failure = describe_(*failure, static_cast<int>(rows.size()));
    }
    markDone();
}

}  // namespace orlenta::engine
