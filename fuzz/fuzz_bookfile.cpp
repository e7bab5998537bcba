// The book-file opener on any file. Reference check against SQLite read directly: a book
// that opens holds as many sections as tblMain has rows (fewer only when it said it could
// read no further), and a note written into a writable one is the note read back.
#include "FuzzSupport.h"
#include "engine/book/BookFile.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>
#include <unistd.h>

namespace {

qint64 rowsBySqlite(const QString& path) {
    sqlite3* db = nullptr;
    qint64 rows = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM tblMain", -1, &query, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            rows = sqlite3_column_int64(query, 0);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orlenta;
    static const QString path = orlenta::fuzz::scratchFolder() +
                                QStringLiteral("/orlenta-fuzz-book-%1/tavi.mdb").arg(::getpid());
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path + QStringLiteral("-journal"));
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    {
        QFile file(path);
        const auto length = static_cast<qint64>(size);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data), length) != length) {
            return 0;
        }
    }
    // A book damaged past its first page keeps the sections read before the damage and says
    // so; only then may it hold fewer sections than SQLite counts.
    bool toldPartlyRead = false;
    engine::BookOpening opening;
    opening.watch.onFailure = [&toldPartlyRead](const QString&) { toldPartlyRead = true; };
    auto opened = engine::BookFile::open(path, 10, opening);
    auto* book = std::get_if<std::unique_ptr<engine::BookFile>>(&opened);
    if (!book) {
        if (std::get<engine::OpenError>(opened).message.isEmpty()) {
            fuzz::mismatch("a refusal without a message", path);
        }
        return 0;
    }
    const int sections = (*book)->table().size();
    const qint64 rows = rowsBySqlite(path);
    if (rows >= 0 && rows != sections && !(toldPartlyRead && sections < rows)) {
        fuzz::mismatch("section count differs from SQLite's", path);
    }
    if (sections > 0 && !(*book)->isReadOnly() &&
        (*book)->writeNote(0, QStringLiteral("fuzz note")).ok()) {
        if ((*book)->table().at(0).note != QStringLiteral("fuzz note")) {
            fuzz::mismatch("the written note is not in the table", path);
        }
    }
    return 0;
}
