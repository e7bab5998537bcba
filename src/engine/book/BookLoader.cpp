#include "engine/book/BookLoader.h"

#include "engine/book/BookReading.h"
#include "engine/book/RowFolder.h"
#include "engine/text/CompactFold.h"
#include "engine/text/TextArena.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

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

// The column's text as SQLite's bytes, valid until the next step; a null view for NULL.
QByteArrayView bytesColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        return {};
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text ? text : "", sqlite3_column_bytes(statement, column)};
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

void BookLoader::handOverFirstRows(const std::deque<Section>& rows, RowsAtHand place,
                                   std::optional<ReadFailure> failure) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        firstRows_.rows.assign(rows.begin(), rows.end());  // copies share their text
        firstRows_.place = place;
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

bool BookLoader::stopped(const Reading& reading) const {
    return cancelled_.load(std::memory_order_relaxed) ||
           (reading.stop && reading.stop->load(std::memory_order_relaxed));
}

int BookLoader::readRows(Reading& reading, sqlite3_stmt* statement, std::deque<Section>& rows,
                         size_t place, size_t limit, std::vector<FoldedText>* heldBack,
                         std::optional<qint64> before) {
    int code = SQLITE_DONE;
    size_t read = 0;
    while (read < limit && !stopped(reading) && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        if (before && !IdRanges::isBefore(statement, 1, *before)) {
            reading.reachedPoint = true;  // the next stretch's first row: read there
            return SQLITE_ROW;
        }
        if (reading.check && reading.check->stretch == 1 && !reading.check->held &&
            !IdRanges::isBefore(statement, 1, reading.check->from) &&
            !reading.check->holdsAt(rows.size(), reading.book->pagesNotWhole)) {
            return SQLITE_CORRUPT;  // the section's first row, not at its place
        }
        Section section;
        // A table without a row key (a view, say) is never written to: the row's place
        // in the book stands in for the identity, so that its sections stay apart.
        section.rowId = options_.rowKey.isEmpty() ? static_cast<qint64>(place + read) + 1
                                                  : sqlite3_column_int64(statement, 0);
        section.id = sqlite3_column_int64(statement, 1);
        section.page = integerColumn(statement, 2);
        if (!isNullOrWholeNumber(statement, 2)) {
            reading.book->pagesNotWhole.add(section.id);
        }
        ++read;
        if (reading.handedOver && !heldBack) {
            // Behind the first page: the folder makes the texts from a copy of the bytes.
            const QByteArrayView roman = bytesColumn(statement, 3);
            const QByteArrayView body = bytesColumn(statement, 4);
            const QByteArrayView note = bytesColumn(statement, 5);
            rows.push_back(std::move(section));
            reading.passOn();
            reading.folder->addBytes(&rows.back(), roman, body, note);
            continue;
        }
        section.roman = textColumn(statement, 3);
        FoldedBody body = bodyColumn(statement, 4, reading.arenas, reading.scratch);
        section.body = std::move(body.body);
        section.note = textColumn(statement, 5);
        rows.push_back(std::move(section));
        if (heldBack) {
            heldBack->push_back(body.folded);  // folded once the rows before them are
            continue;
        }
        reading.batch.push_back({&rows.back(), body.folded});
        if (rows.size() == static_cast<size_t>(options_.firstRows)) {
            handOverFirstRows(rows, {}, std::nullopt);
            reading.handedOver = true;
            if (options_.afterFirstRows) {
                options_.afterFirstRows();
            }
        }
    }
    return read == limit ? SQLITE_ROW : code;
}

std::optional<size_t> BookLoader::placeOfStartAt(Reading& reading, sqlite3_stmt* count) {
    const std::optional<KnownPlace>& known = options_.knownPlace;
    if (known && known->section == *options_.startAt &&
        stateInReadTransaction(reading.db) == known->state) {
        // The snapshot holds the file as it was: the rows before the section are the same.
        return known->row;
    }
    // Counting walks every leaf of the table before the section: the cost of not knowing.
    if (sqlite3_step(count) != SQLITE_ROW) {
        return std::nullopt;
    }
    return static_cast<size_t>(sqlite3_column_int64(count, 0));
}

bool BookLoader::readFromStartAt(Reading& reading, const std::function<void()>& cut,
                                 const IdRanges& ranges, const BookFileState& state) {
    const qint64 from = *options_.startAt;
    // Everything before the section, as ORDER BY ID puts it: NULL first, then lower IDs,
    // each asked apart so that a range of the key is read, not the whole table.
    const QByteArray select = "SELECT " + reading.columns + " FROM tblMain WHERE ";
    const std::array<QByteArray, 4> sql{
        "SELECT (SELECT count(*) FROM tblMain WHERE ID IS NULL) + "
        "(SELECT count(*) FROM tblMain WHERE ID < ?1)",
        select + "ID >= ?1 ORDER BY ID", select + "ID IS NULL", select + "ID < ?1 ORDER BY ID"};
    std::array<sqlite3_stmt*, 4> statements{};
    const auto finalize = [&] {
        for (sqlite3_stmt* statement : statements) {
            sqlite3_finalize(statement);
        }
    };
    bool prepared = true;
    for (size_t i = 0; i < sql.size() && prepared; ++i) {
        prepared = sqlite3_prepare_v2(reading.db, sql[i].constData(), -1, &statements[i],
                                      nullptr) == SQLITE_OK &&
                   (sqlite3_bind_parameter_count(statements[i]) == 0 ||
                    sqlite3_bind_int64(statements[i], 1, from) == SQLITE_OK);
    }
    sqlite3_stmt* const count = statements[0];
    sqlite3_stmt* const after = statements[1];
    const std::optional<size_t> known = prepared ? placeOfStartAt(reading, count) : std::nullopt;
    if (!known) {
        finalize();
        return false;
    }
    const size_t place = *known;
    if (place == 0) {
        finalize();
        return false;  // the section is at the book's start: read in order
    }
    std::deque<Section> first;
    std::vector<FoldedText> firstFolded;
    const int window = readRows(reading, after, first, place,
                                static_cast<size_t>(options_.firstRows), &firstFolded);
    if (window != SQLITE_ROW && window != SQLITE_DONE) {
        finalize();
        result_.pagesNotWhole = {};  // its rows are read again
        return false;                // the book is read from its start, which tells what it meets
    }
    handOverFirstRows(first, RowsAtHand{place, from, window == SQLITE_DONE}, std::nullopt);
    reading.handedOver = true;
    if (options_.afterFirstRows) {
        options_.afterFirstRows();
    }

    cut();
    std::deque<Section>& rows = result_.rows;
    // Where the book is cut, it is read whole from its start in stretches: the first
    // page's few rows are read again, and the section's place is checked on the way.
    IdRanges stretches = ranges;
    const std::optional<size_t> stretch = stretches.cutAt(from);
    sqlite3_stmt* whole = nullptr;
    if (stretch && sqlite3_prepare_v2(reading.db, IdRanges::selectAll(reading.columns).constData(),
                                      -1, &whole, nullptr) == SQLITE_OK) {
        finalize();
        const PagesNotWhole window = std::exchange(result_.pagesNotWhole, {});
        PlaceToCheck check;
        check.from = from;
        check.row = place;
        check.stretch = *stretch;
        check.added = stretches.points.size() > ranges.points.size();
        reading.check = &check;
        const std::optional<ReadFailure> failure = readFromStart(reading, whole, stretches, state);
        reading.check = nullptr;
        sqlite3_finalize(whole);
        result_.pagesNotWhole = check.inReadingOrder(window, result_.pagesNotWhole);
        if (failure && !cancelled_.load()) {
            result_.failure = describe_(*failure, static_cast<int>(rows.size()));
        }
        return true;
    }
    sqlite3_finalize(whole);
    int code = readRows(reading, statements[2], rows, 0, SIZE_MAX, nullptr);
    if (code == SQLITE_DONE) {
        code = readRows(reading, statements[3], rows, rows.size(), SIZE_MAX, nullptr);
    }
    const bool misplaced = code == SQLITE_DONE && rows.size() != place;
    if (misplaced) {
        code = SQLITE_CORRUPT;  // not the rows counted: the places handed out would not hold
    }
    if (code == SQLITE_DONE) {
        // The rows handed over take their places, moved rather than copied.
        for (size_t i = 0; i < first.size(); ++i) {
            rows.push_back(std::move(first[i]));
            reading.batch.push_back({&rows.back(), firstFolded[i]});
        }
        code = window == SQLITE_DONE
                   ? SQLITE_DONE
                   : readRows(reading, after, rows, rows.size(), SIZE_MAX, nullptr);
    }
    if (code != SQLITE_DONE && code != SQLITE_ROW && !cancelled_.load()) {
        // Only the rows read in order before the failure are kept, as from the start.
        result_.failure = describe_(misplaced ? misplacedRows() : failureOf(code, reading.db),
                                    static_cast<int>(rows.size()));
    }
    finalize();
    return true;
}

void BookLoader::configure(sqlite3* db) const {
    sqlite3_busy_timeout(db, busyTimeoutMs_);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

void BookLoader::run() {
    // Read straight into what take() hands over: a deque never moves its elements, so the
    // folder's pointers stay good, and no second copy of the rows is ever made.
    std::deque<Section>& rows = result_.rows;
    Reading reading;
    reading.book = &result_;
    result_.body.arena = reading.arenas.folded;
    std::optional<ReadFailure> failure;

    // The connection is the worker's alone: no mutex need guard each of its calls.
    int code = sqlite3_open_v2(nativePath_.constData(), &reading.db,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3* db = reading.db;
    sqlite3_stmt* statement = nullptr;
    bool read = false;
    if (code == SQLITE_OK) {
        configure(db);
        // Each row's own identity first, so that a note is written to that row alone.
        reading.columns = (options_.rowKey.isEmpty() ? QByteArray("NULL") : options_.rowKey) +
                          ", ID, page, roman, body, note";
        // Its statements read one snapshot of the book, however many there are.
        code = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    }
    // The book is read in stretches at once where it can be cut: the state seen here is the
    // one every other connection must see too. A book opened at a section is cut once its
    // first page is out, so that working out the cuts never holds the page back.
    IdRanges ranges;
    BookFileState state;
    std::optional<RowFolder> folder;
    const auto cut = [&] {
        if (folder) {
            return;
        }
        const int readers = options_.readers > 0 ? options_.readers : readersForMachine();
        std::optional<BookFileState> seen;
        if (code == SQLITE_OK && readers > 1 && !options_.rowKey.isEmpty() &&
            (seen = stateInReadTransaction(db))) {
            ranges = IdRanges::of(db, reading.columns, readers);
            state = *seen;
        }
        folder.emplace(result_, reading.arenas, cancelled_,
                       RowFolder::workersFor(ranges.points.size() + 1));
        reading.folder = &*folder;
    };
    if (code == SQLITE_OK && options_.startAt) {
        read = readFromStartAt(reading, cut, ranges, state);
    }
    cut();
    if (code == SQLITE_OK && !read) {
        code = sqlite3_prepare_v2(db, IdRanges::selectAll(reading.columns).constData(), -1,
                                  &statement, nullptr);
    }
    if (code != SQLITE_OK) {
        failure = failureOf(code, db);
    } else if (!read) {
        failure = readFromStart(reading, statement, ranges, state);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    reading.passOn();
    folder->finish();

    if (!reading.handedOver) {
        // The book is shorter than the first page's rows, or could not be read at all:
        // the opening sees all of it, or the reason it failed.
        handOverFirstRows(rows, {}, failure);
        if (options_.afterFirstRows) {
            options_.afterFirstRows();
        }
        failure.reset();
    }
    if (failure) {
        result_.failure = describe_(*failure, static_cast<int>(rows.size()));
    }
    if (options_.readersUsed) {
        options_.readersUsed(readersUsed_);
    }
    markDone();
}

}  // namespace orlenta::engine
