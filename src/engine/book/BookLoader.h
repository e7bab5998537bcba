#pragma once

#include "engine/book/BookFileState.h"
#include "engine/book/IdRanges.h"
#include "engine/table/BookTable.h"

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace orlenta::engine {

// How a book is read: how many rows the first page may need before the rest follows.
struct LoadOptions {
    int firstRows = 64;
    // Runs on the worker once the first rows are handed over; lets a test hold the rest back.
    std::function<void()> afterFirstRows;
    // What selects each row's own identity (rowid, or ID where it is the key); empty: none.
    QByteArray rowKey;
    // The section the first page begins with: its rows are handed over first, at their
    // places in the book, and the rows before it are read behind them.
    std::optional<qint64> startAt;
    // Where startAt stood when the book was last read, so that its place need not be counted
    // again; used only while the file is still in the state it was then.
    std::optional<KnownPlace> knownPlace;
    // How many connections read a book from its start at once, each its own stretch of
    // the ID order; 0: as many as suit the machine.
    int readers = 0;
    // Told on the worker, once all is read, how many connections read the rows.
    std::function<void(int)> readersUsed;
};

// Why SQLite stopped reading: its result code and its own words.
struct ReadFailure {
    int code = 0;
    QString message;
};

// Reads tblMain on a worker, with its own read-only connection in one read transaction, so
// the whole book is one consistent snapshot. The first rows are handed over as soon as they
// are read; the rest, with the folded body, roman and note columns, when all is done. The
// book is read in stretches of its ID order at once where it can be cut (IdRanges), each
// later one on a connection of its own that must see the file in the very state the first
// sees; one opened at a section is read so from its start once that section's first page
// is handed over. The rest is folded behind each reader on workers of its own
// (RowFolder), from a copy of SQLite's bytes into arenas which the compact bodies and the
// folded column share. The worker touches nothing but its own rows: no visible state
// changes off the GUI thread.
class BookLoader : public PendingBook {
  public:
    using Describe = std::function<QString(const ReadFailure&, int rowsRead)>;
    BookLoader(QByteArray nativePath, int busyTimeoutMs, LoadOptions options, Describe describe);
    ~BookLoader() override;
    BookLoader(const BookLoader&) = delete;
    BookLoader& operator=(const BookLoader&) = delete;

    struct FirstRows {
        std::vector<Section> rows;
        RowsAtHand place;                    // where they stand in the book
        std::optional<ReadFailure> failure;  // reading failed before the first page was in
    };
    // Blocks until the first rows are in, or the whole book when it is shorter.
    FirstRows waitForFirstRows();

    LoadedBook take() override;

  private:
    struct Reading;
    struct Stretch;
    struct PlaceToCheck;
    void run();
    // Every row in the ID order: later stretches of it on connections of their own where
    // `ranges` cuts it and each sees the file in `state`; the failure that ended it. With
    // the reading's check, it stops where the rows before the section do not hold.
    std::optional<ReadFailure> readFromStart(Reading& reading, sqlite3_stmt* whole,
                                             const IdRanges& ranges, BookFileState state);
    // On the stretch's own thread: its rows, read and folded apart.
    void readStretch(Stretch& stretch, const IdRanges& ranges, const QByteArray& columns,
                     BookFileState state, size_t workers);
    // The stretches' rows, after those read so far; the failure the last broke off with.
    std::optional<ReadFailure> appendStretches(
        Reading& reading, const std::vector<std::unique_ptr<Stretch>>& stretches);
    void configure(sqlite3* db) const;
    static int readersForMachine();
    bool stopped(const Reading& reading) const;
    void handOverFirstRows(const std::deque<Section>& rows, RowsAtHand place,
                           std::optional<ReadFailure> failure);
    // The rows from the section asked for on, handed over first; then, where the book is
    // cut, the whole of it in stretches from its start, else those before the section and
    // then the rest. False when the book cannot be read so and is to be read from its
    // start instead. `cut` works out `ranges` and `state` and makes the folder, once the
    // first page is out.
    bool readFromStartAt(Reading& reading, const std::function<void()>& cut, const IdRanges& ranges,
                         const BookFileState& state);
    // The place of the section asked for: as known from the last reading while the file is
    // as it was then, else counted. Nothing when it cannot be told.
    std::optional<size_t> placeOfStartAt(Reading& reading, sqlite3_stmt* count);
    // Steps the statement to its end, or over `limit` rows, reading into `rows`: the rows
    // from `place` on in the book. The result code it ended with.
    // With `before`, it stops at the first row whose ID is not before it, leaving it unread.
    int readRows(Reading& reading, sqlite3_stmt* statement, std::deque<Section>& rows, size_t place,
                 size_t limit, std::vector<FoldedText>* heldBack,
                 std::optional<qint64> before = std::nullopt);
    // A row read, with its body folded already by the reader.
    struct Passed {
        const Section* section;
        FoldedText body;
    };
    QByteArray nativePath_;
    int busyTimeoutMs_;
    LoadOptions options_;
    Describe describe_;

    std::mutex mutex_;
    std::condition_variable firstRowsReady_;
    bool firstRowsHandedOver_ = false;
    FirstRows firstRows_;
    LoadedBook result_;

    int readersUsed_ = 1;
    std::atomic<bool> cancelled_{false};
    std::thread worker_;
};

}  // namespace orlenta::engine
