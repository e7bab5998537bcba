// Reading a book from its start in stretches of its ID order at once, each later stretch on a
// connection of its own over the very state of the file the first one reads.
#include "engine/book/BookReading.h"
#include "engine/text/TextArena.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <thread>

namespace orlenta::engine {

// A later stretch: read and folded apart into rows and columns of its own, which follow
// the book's once every stretch before it is in.
struct BookLoader::Stretch {
    explicit Stretch(size_t k, const BodyArenas& book) : k(k) {
        arenas.both = book.both;  // the bodies keep the book's arenas alive, which adopt these
    }
    size_t k;
    BodyArenas arenas;
    LoadedBook part;
    std::optional<ReadFailure> failure;
    std::atomic<bool> abandoned{false};
    std::mutex mutex;
    std::condition_variable told;
    std::optional<bool> own;  // whether it reads on a connection of its own
    std::thread thread;

    bool readsApart() {
        std::unique_lock<std::mutex> lock(mutex);
        told.wait(lock, [this] { return own.has_value(); });
        return *own;
    }
    void tell(bool apart) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            own = apart;
        }
        told.notify_all();
    }
};

int BookLoader::readersForMachine() {
    // Past three, the stretches gain little: SQLite's steps then wait on memory, not on a
    // core. A machine of few cores keeps them for the folding.
    const auto cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores / 4, 1, 3);
}

void BookLoader::readStretch(Stretch& stretch, const IdRanges& ranges, const QByteArray& columns,
                             BookFileState state, size_t workers) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    // Used only when it sees the file exactly as the first connection does, which holds the
    // file's shared lock meanwhile so that no writer can commit: one version of every row.
    bool apart = sqlite3_open_v2(nativePath_.constData(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
    if (apart) {
        configure(db);
        // Busy here means a writer waits to commit, which it cannot do before the first
        // connection is done: waiting would only hold the book back. Read it there instead.
        sqlite3_busy_timeout(db, 0);
        const QByteArray select = ranges.select(columns, stretch.k);
        apart = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                stateInReadTransaction(db) == state &&
                sqlite3_prepare_v2(db, select.constData(), -1, &statement, nullptr) == SQLITE_OK &&
                ranges.bind(statement, stretch.k);
    }
    stretch.tell(apart);
    if (apart) {
        Reading reading;
        reading.db = db;
        reading.arenas = stretch.arenas;
        reading.book = &stretch.part;
        reading.stop = &stretch.abandoned;
        reading.handedOver = true;
        stretch.part.body.arena = stretch.arenas.folded;
        RowFolder folder(stretch.part, stretch.arenas, stretch.abandoned, workers);
        reading.folder = &folder;
        const int code = readRows(reading, statement, stretch.part.rows, 0, SIZE_MAX, nullptr);
        if (code != SQLITE_DONE && code != SQLITE_ROW) {
            stretch.failure = failureOf(code, db);
        }
        if (cancelled_.load()) {
            stretch.abandoned.store(true);
        }
        folder.finish();
    }
    sqlite3_finalize(statement);
    if (db) {
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
}

std::optional<ReadFailure> BookLoader::appendStretches(
    Reading& reading, const std::vector<std::unique_ptr<Stretch>>& stretches) {
    std::vector<FoldedColumn> bodies, romans, notes;
    std::optional<ReadFailure> failure;
    for (const auto& stretch : stretches) {
        std::deque<Section>& from = stretch->part.rows;
        while (!from.empty()) {
            result_.rows.push_back(std::move(from.front()));
            from.pop_front();
        }
#if defined(__GLIBC__)
        // The stretch's rows were made on its own thread, in memory the allocator keeps
        // for that thread: handed back now, it is not held twice at the peak.
        malloc_trim(0);
#endif
        bodies.push_back(std::move(stretch->part.body));
        romans.push_back(std::move(stretch->part.roman));
        notes.push_back(std::move(stretch->part.note));
        reading.arenas.extra->adopt(*stretch->arenas.extra);
        result_.pagesNotWhole.add(stretch->part.pagesNotWhole);
        ++readersUsed_;
        failure = stretch->failure;
    }
    result_.body.appendColumns(std::move(bodies));
    result_.roman.appendColumns(std::move(romans));
    result_.note.appendColumns(std::move(notes));
    return failure;
}

std::optional<ReadFailure> BookLoader::readFromStart(Reading& reading, sqlite3_stmt* whole,
                                                     const IdRanges& ranges, BookFileState state) {
    std::deque<Section>& rows = result_.rows;
    const auto failed = [](int code) { return code != SQLITE_DONE && code != SQLITE_ROW; };
    PlaceToCheck* const check = reading.check;
    const auto failureOfCode = [&](int code) {
        return check && check->wrong ? misplacedRows() : failureOf(code, reading.db);
    };
    // Whether the rows read so far, all of them before the section, are not as many as its
    // place: nothing after them may be kept.
    const auto misplaced = [&] {
        return check && !check->held && !check->holdsAt(rows.size(), result_.pagesNotWhole);
    };
    // The section's own stretch, among those read apart, is checked before it joins the
    // book: it and those after it are dropped when the rows before it are not as many.
    const auto keepBeforeMisplaced = [&](std::vector<std::unique_ptr<Stretch>>& apart) {
        size_t before = rows.size();
        PagesNotWhole pages = result_.pagesNotWhole;
        for (auto at = apart.begin(); check && !check->held && at != apart.end(); ++at) {
            if ((*at)->k == check->stretch) {
                if (!check->holdsAt(before, pages)) {
                    apart.erase(at, apart.end());
                }
                return;
            }
            before += (*at)->part.rows.size();
            pages.add((*at)->part.pagesNotWhole);
        }
    };
    if (ranges.points.empty()) {
        const int code = readRows(reading, whole, rows, 0, SIZE_MAX, nullptr);
        return failed(code) ? std::optional(failureOf(code, reading.db)) : std::nullopt;
    }
    // The first stretch: the first page and a chunk's rows before the others start, so
    // that a short book starts no thread and the first page comes as soon as ever.
    const std::optional<qint64> before = ranges.points.front();
    const size_t ahead = std::max(RowFolder::kChunkRows, static_cast<size_t>(options_.firstRows));
    int code = readRows(reading, whole, rows, 0, ahead, nullptr, before);
    std::vector<std::unique_ptr<Stretch>> stretches;
    const auto endStretches = [&stretches] {
        for (const auto& stretch : stretches) {
            if (stretch) {
                stretch->abandoned.store(true);
            }
        }
        for (const auto& stretch : stretches) {
            if (stretch && stretch->thread.joinable()) {
                stretch->thread.join();
            }
        }
    };
    if (code == SQLITE_ROW && !reading.reachedPoint && !stopped(reading)) {
        // A cut made where a section begins splits one reader's stretch: the two halves
        // share its folding workers' cores between them.
        const size_t readers = ranges.points.size() + (check && check->added ? 0 : 1);
        const size_t workers = RowFolder::workersFor(readers);
        for (size_t k = 1; k <= ranges.points.size(); ++k) {
            stretches.push_back(std::make_unique<Stretch>(k, reading.arenas));
            Stretch& stretch = *stretches.back();
            stretch.thread = std::thread([this, &stretch, &ranges, &reading, state, workers] {
                readStretch(stretch, ranges, reading.columns, state, workers);
            });
        }
        code = readRows(reading, whole, rows, rows.size(), SIZE_MAX, nullptr, before);
    }
    if (failed(code) || code == SQLITE_DONE || stopped(reading)) {
        // Nothing follows the first stretch that could be kept.
        endStretches();
        if (failed(code)) {
            return failureOfCode(code);
        }
        return code == SQLITE_DONE && misplaced() ? std::optional(misplacedRows()) : std::nullopt;
    }
    for (size_t k = 1; k <= ranges.points.size() && !stopped(reading); ++k) {
        if (check && k == check->stretch && misplaced()) {
            endStretches();  // every row before the section is in, and no more
            return misplacedRows();
        }
        if (k <= stretches.size() && stretches[k - 1]->readsApart()) {
            // This stretch and those after it read apart, up to one that was not or broke
            // off, are appended together once read: their columns move in one go.
            std::vector<std::unique_ptr<Stretch>> apart;
            for (; k <= stretches.size() && (apart.empty() || !apart.back()->failure) &&
                   stretches[k - 1]->readsApart();
                 ++k) {
                apart.push_back(std::move(stretches[k - 1]));
                apart.back()->thread.join();
            }
            --k;
            if (stopped(reading)) {
                break;
            }
            reading.passOn();
            reading.folder->drain();
            keepBeforeMisplaced(apart);
            std::optional<ReadFailure> failure = appendStretches(reading, apart);
            if (check && check->wrong) {
                failure = misplacedRows();
            }
            if (failure) {
                endStretches();  // only the rows before the break are kept
                return failure;
            }
            continue;
        }
        // Read here, on the first connection, when the stretch could not be read apart.
        sqlite3_stmt* statement = nullptr;
        const QByteArray select = ranges.select(reading.columns, k);
        code = sqlite3_prepare_v2(reading.db, select.constData(), -1, &statement, nullptr);
        if (code == SQLITE_OK) {
            code = ranges.bind(statement, k)
                       ? readRows(reading, statement, rows, rows.size(), SIZE_MAX, nullptr)
                       : SQLITE_MISUSE;
        }
        std::optional<ReadFailure> failure;
        if (failed(code)) {
            failure = failureOf(code, reading.db);
        }
        sqlite3_finalize(statement);
        if (failure) {
            endStretches();
            return failure;
        }
    }
    endStretches();
    return std::nullopt;
}

}  // namespace orlenta::engine
