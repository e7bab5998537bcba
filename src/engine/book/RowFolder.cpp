#include "engine/book/RowFolder.h"

#include "engine/text/TextArena.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orlenta::engine {

namespace {

// A chunk is a few hundred rows of prose: small enough that the workers share the book
// evenly and that the chunks in flight add little to the peak, large enough that handing
// one over costs nothing beside folding it.
constexpr size_t kChunkBytes = size_t(256) << 10;
constexpr size_t kChunksPerWorker = 3;

}  // namespace

size_t RowFolder::workersFor(size_t readers) {
    // Beside the readers and the threads that append: enough to keep up with SQLite. A
    // reader among several steps slower, and each worker's arenas add to the peak.
    const auto cores = static_cast<int>(std::thread::hardware_concurrency());
    const auto each = static_cast<int>(readers);
    return static_cast<size_t>(std::clamp((cores - 2 * each) / each, 1, each > 1 ? 2 : 4));
}

struct RowFolder::Chunk {
    struct Row {
        const Section* section;
        Section* unfolded;  // the section to fill from `bytes`; null for a whole row
        FoldedText body;    // a whole row's, folded by the reader
        // Where each of roman, body and note lies in `bytes`; a size of -1 for NULL.
        std::array<qsizetype, 3> at{};
        std::array<qsizetype, 3> size{};
    };
    // The rows' texts, end to end; kept from one use of the chunk to the next.
    struct Bytes {
        std::unique_ptr<char[]> data;
        size_t size = 0;
        size_t capacity = 0;
        // Never null, so that an empty text stays apart from NULL.
        const char* at(qsizetype offset) const { return data ? data.get() + offset : ""; }
        // Room for n more bytes, left as it was: they are written at once.
        char* extend(size_t n) {
            if (size + n > capacity) {
                capacity = std::max({2 * capacity, size + n, kChunkBytes + (kChunkBytes >> 3)});
                auto larger = std::make_unique_for_overwrite<char[]>(capacity);
                if (size > 0) {
                    std::memcpy(larger.get(), data.get(), size);
                }
                data = std::move(larger);
            }
            char* room = data.get() + size;
            size += n;
            return room;
        }
        // Once read: the bytes go back to memory, so that the reader, filling the chunk
        // anew, need not first take each line from the cache of the core that read it.
        void letGo() const {
#if defined(__SSE2__)
            for (size_t i = 0; i < size; i += 64) {
                _mm_clflush(data.get() + i);
            }
#endif
        }
    };
    std::vector<Row> rows;
    Bytes bytes;
    // Folded by a worker: each row's body, and the pairs of each that has any.
    std::vector<FoldedText> bodies;
    std::vector<BigramSignature> pairs;
    bool folded = false;

    bool isFull() const {
        return rows.size() >= kChunkRows || bytes.size >= kChunkBytes;
    }
    void clear() {
        rows.clear();
        bytes.size = 0;
        bodies.clear();
        pairs.clear();
        folded = false;
    }
};

// What one worker folds into: arenas of its own, handed to the book's at the end.
struct RowFolder::Worker {
    explicit Worker(const BodyArenas& book) { arenas.both = book.both; }
    BodyArenas arenas;  // its own folded and extra arenas; bodies keep the book's alive
    BodyScratch scratch;
};

RowFolder::RowFolder(LoadedBook& book, const BodyArenas& arenas, const std::atomic<bool>& cancelled,
                     size_t workers)
    : book_(book),
      arenas_(arenas),
      cancelled_(cancelled),
      workerCount_(std::max<size_t>(workers, 1)) {}

RowFolder::~RowFolder() {
    finish();
}

void RowFolder::addFolded(const Section* section, const FoldedText& body) {
    if (!filling_) {
        filling_ = freeChunk();
    }
    filling_->rows.push_back({section, nullptr, body, {}, {}});
    if (filling_->isFull()) {
        submit();
    }
}

void RowFolder::addBytes(Section* section, QByteArrayView roman, QByteArrayView body,
                         QByteArrayView note) {
    if (!filling_) {
        filling_ = freeChunk();
    }
    Chunk::Row row{section, section, FoldedText(), {}, {}};
    const std::array<QByteArrayView, 3> texts{roman, body, note};
    for (size_t i = 0; i < texts.size(); ++i) {
        row.at[i] = static_cast<qsizetype>(filling_->bytes.size);
        row.size[i] = texts[i].isNull() ? -1 : texts[i].size();
        if (const auto n = static_cast<size_t>(texts[i].size()); n > 0) {
            std::memcpy(filling_->bytes.extend(n), texts[i].data(), n);
        }
    }
    filling_->rows.push_back(row);
    if (filling_->isFull()) {
        submit();
    }
}

RowFolder::Chunk* RowFolder::freeChunk() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (free_.empty() && chunks_.size() < kChunksPerWorker * workerCount_ + 1) {
        chunks_.push_back(std::make_unique<Chunk>());
        return chunks_.back().get();
    }
    recycled_.wait(lock, [this] { return !free_.empty(); });
    Chunk* chunk = free_.back();
    free_.pop_back();
    return chunk;
}

void RowFolder::submit() {
    if (threads_.empty()) {
        while (workers_.size() < workerCount_) {
            workers_.push_back(std::make_unique<Worker>(arenas_));
        }
        for (const auto& worker : workers_) {
            threads_.emplace_back([this, &worker = *worker] { work(worker); });
        }
        joiner_ = std::thread([this] { join(); });
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        inFlight_.push_back(filling_);
    }
    filling_ = nullptr;
    queued_.notify_one();
}

void RowFolder::drain() {
    if (filling_ && !filling_->rows.empty()) {
        if (threads_.empty()) {
            // A short book: folded here, without starting a thread.
            if (workers_.empty()) {
                workers_.push_back(std::make_unique<Worker>(arenas_));
            }
            fold(*filling_, *workers_.back());
            append(*filling_);
            filling_->clear();
        } else {
            submit();
        }
    }
    std::unique_lock<std::mutex> lock(mutex_);
    recycled_.wait(lock, [this] { return inFlight_.empty(); });
}

void RowFolder::finish() {
    drain();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
    }
    queued_.notify_all();
    folded_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
    threads_.clear();
    if (joiner_.joinable()) {
        joiner_.join();
    }
    // The texts folded apart now live as long as the book's own.
    for (const auto& worker : workers_) {
        arenas_.folded->adopt(*worker->arenas.folded);
        arenas_.extra->adopt(*worker->arenas.extra);
    }
}

void RowFolder::work(Worker& worker) {
    for (;;) {
        Chunk* chunk = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            queued_.wait(lock, [this] { return nextToFold_ < inFlight_.size() || closed_; });
            if (nextToFold_ == inFlight_.size()) {
                return;  // closed, and all is folded
            }
            chunk = inFlight_[nextToFold_++];
        }
        if (!cancelled_.load(std::memory_order_relaxed)) {
            fold(*chunk, worker);
        }
        chunk->bytes.letGo();
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            chunk->folded = true;
        }
        folded_.notify_one();
    }
}

void RowFolder::fold(Chunk& chunk, Worker& worker) {
    const auto textOf = [&](const Chunk::Row& row, size_t i) -> std::optional<QString> {
        if (row.size[i] < 0) {
            return std::nullopt;
        }
        return QString::fromUtf8(chunk.bytes.at(row.at[i]), row.size[i]);
    };
    for (const Chunk::Row& row : chunk.rows) {
        FoldedText body = row.body;
        if (Section* section = row.unfolded) {
            section->roman = textOf(row, 0);
            if (row.size[1] >= 0) {
                FoldedBody folded =
                    foldBody(chunk.bytes.at(row.at[1]), row.size[1], worker.arenas, worker.scratch);
                section->body = std::move(folded.body);
                body = folded.folded;
            }
            section->note = textOf(row, 2);
        }
        chunk.bodies.push_back(body);
        if (FoldedColumn::hasPairs(body)) {
            chunk.pairs.emplace_back().add(body);
        }
    }
}

void RowFolder::join() {
    for (;;) {
        Chunk* chunk = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            folded_.wait(
                lock, [this] { return inFlight_.empty() ? closed_ : inFlight_.front()->folded; });
            if (inFlight_.empty()) {
                return;
            }
            chunk = inFlight_.front();
        }
        if (!cancelled_.load(std::memory_order_relaxed)) {
            append(*chunk);
        }
        chunk->clear();
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            inFlight_.pop_front();
            --nextToFold_;
            free_.push_back(chunk);
        }
        recycled_.notify_all();
    }
}

void RowFolder::append(const Chunk& chunk) {
    // The roman and note columns are short: folded here, into the columns' own arenas.
    size_t pairs = 0;
    for (size_t i = 0; i < chunk.rows.size(); ++i) {
        const FoldedText& body = chunk.bodies[i];
        if (FoldedColumn::hasPairs(body)) {
            book_.body.appendFolded(body, chunk.pairs[pairs++]);
        } else {
            book_.body.appendFolded(body);
        }
        book_.roman.append(chunk.rows[i].section->roman, units_);
        book_.note.append(chunk.rows[i].section->note, units_);
    }
}

}  // namespace orlenta::engine
