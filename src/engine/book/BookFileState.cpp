#include "engine/book/BookFileState.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <array>

namespace orlenta::engine {

namespace {

quint32 bigEndian32(const unsigned char* bytes) {
    return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) |
           quint32(bytes[3]);
}

}  // namespace

std::optional<BookFileState> stateInReadTransaction(sqlite3* db) {
    // Reading the schema's first page takes the shared lock, which holds until the
    // transaction ends, so the file cannot change under what is read.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        return std::nullopt;
    }
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods) {
        return std::nullopt;
    }
    std::array<unsigned char, 100> header{};
    sqlite3_int64 size = 0;
    if (file->pMethods->xRead(file, header.data(), int(header.size()), 0) != SQLITE_OK ||
        file->pMethods->xFileSize(file, &size) != SQLITE_OK) {
        return std::nullopt;
    }
    // Bytes 18 and 19 are 1 for a rollback journal; 2 means a write-ahead log, whose writes
    // leave the counter as it was.
    if (header[18] != 1 || header[19] != 1) {
        return std::nullopt;
    }
    const char* path = sqlite3_db_filename(db, "main");
    struct stat info {};
    if (!path || !*path || ::stat(path, &info) != 0) {
        return std::nullopt;
    }
    return BookFileState{size, qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
                         bigEndian32(header.data() + 24)};
}

std::optional<BookFileState> currentStateOf(sqlite3* db) {
    if (!db || sqlite3_get_autocommit(db) == 0 ||
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    const std::optional<BookFileState> state = stateInReadTransaction(db);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return state;
}

}  // namespace orlenta::engine
