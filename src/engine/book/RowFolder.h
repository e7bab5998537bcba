#pragma once

#include "engine/table/BookTable.h"
#include "engine/text/CompactFold.h"

#include <QByteArrayView>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orlenta::engine {

// The folding half of reading a book: the rows the reader passes on, in order, have their
// bodies folded and summarised on several workers at once, a chunk of rows each, into
// arenas of their own; one more thread appends each chunk to the book's columns in the
// order the rows were read, folding the short roman and note texts as it goes. The reader
// thus does little more than step SQLite.
class RowFolder {
  public:
    // The most rows a chunk holds: a book of fewer starts no thread.
    static constexpr size_t kChunkRows = 512;
    // Folds into `book`'s columns; bodies are kept alive by `arenas`, which take over the
    // workers' arenas once all is folded. Stops early once `cancelled` is set. Folds on
    // `workers` threads once there is more than a chunk.
    RowFolder(LoadedBook& book, const BodyArenas& arenas, const std::atomic<bool>& cancelled,
              size_t workers);
    ~RowFolder();
    RowFolder(const RowFolder&) = delete;
    RowFolder& operator=(const RowFolder&) = delete;

    // A whole row, its body folded already: its roman and note are folded here.
    void addFolded(const Section* section, const FoldedText& body);
    // A row whose texts are still SQLite's bytes (a null view for NULL), copied before
    // the reader steps on: the worker sets the section's roman, body and note. Nothing else
    // touches the section until finish() returns.
    void addBytes(Section* section, QByteArrayView roman, QByteArrayView body, QByteArrayView note);
    // Waits until every row passed on is folded and in the columns, in order; more rows
    // may follow, and the book's columns may be added to meanwhile.
    void drain();
    // The same, and the threads end: nothing more is passed on.
    void finish();
    // The folding threads one reader's rows keep busy, on this machine.
    static size_t workersFor(size_t readers);

  private:
    struct Chunk;
    struct Worker;
    void submit();
    Chunk* freeChunk();
    void work(Worker& worker);
    void fold(Chunk& chunk, Worker& worker);
    void join();
    void append(const Chunk& chunk);

    LoadedBook& book_;
    BodyArenas arenas_;
    const std::atomic<bool>& cancelled_;
    const size_t workerCount_;

    std::vector<std::unique_ptr<Chunk>> chunks_;  // every chunk made; reused once appended
    Chunk* filling_ = nullptr;                    // the reader's, not yet passed on

    std::mutex mutex_;
    std::condition_variable queued_;    // a chunk to fold, or the end
    std::condition_variable folded_;    // the oldest chunk is folded, or the end
    std::condition_variable recycled_;  // a chunk is free again
    std::deque<Chunk*> inFlight_;       // passed on, in reading order, not yet appended
    size_t nextToFold_ = 0;             // in inFlight_
    std::vector<Chunk*> free_;
    bool closed_ = false;

    std::vector<std::unique_ptr<Worker>> workers_;
    std::vector<std::thread> threads_;
    std::thread joiner_;
    std::u16string units_;  // the appending thread's
};

}  // namespace orlenta::engine
