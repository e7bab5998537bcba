/*
 * Reaches book files through plain SQLite calls, so tests can create, change and inspect them
 * without the program's own storage code. OtherConnection keeps a connection open for as long as
 * the object lives, while the reading functions open one of their own, collect their result and
 * close it before returning. Failures come back as false, an empty result or a fixed text, not as
 * exceptions.
 */
#include "SqliteBook.h"

#include <QByteArray>
#include <QFile>

#include <optional>

namespace orlenta::testing {
namespace {

std::optional<QString> textColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length. Passing the length keeps any NUL characters inside the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

std::optional<qint64> numberColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    return sqlite3_column_int64(statement, column);
}

}  // namespace

OtherConnection::OtherConnection(const QString& path, int flags) {
    opened_ =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr) == SQLITE_OK;
}

OtherConnection::~OtherConnection() {
    // Runs after a failed open too, because SQLite may hand out a handle even then; closing a null
    // one does nothing.
    sqlite3_close_v2(db_);
}

bool OtherConnection::exec(const char* sql) {
    // Execution stops at the first statement that fails; those before it keep their effect unless
    // the SQL opened a transaction itself.
    const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        qWarning("%s: %s", sql, sqlite3_errmsg(db_));
    }
    return ok;
}

bool makeSqliteFile(const QString& path, const char* sql) {
    OtherConnection db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    return db.exec(sql);
}

QString integrityCheck(const QString& path) {
    sqlite3* db = nullptr;
    QString result = QStringLiteral("could not open");
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &query, nullptr);
        // Only the first row is read: a sound file gives a single one, a damaged file may give
        // several. If the statement cannot be prepared, the initial text stays.
        if (query && sqlite3_step(query) == SQLITE_ROW) {
            result =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return result;
}

std::vector<FixtureRow> rowsInFile(const QString& path, const char* orderBy) {
    std::vector<FixtureRow> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    // Column names cannot be bound as parameters, so orderBy is pasted in and must be valid SQL. A
    // bad one leaves select null and gives no rows, just like an empty table.
    const QByteArray sql =
        QByteArray("SELECT ID, page, roman, body, note FROM tblMain ORDER BY ") + orderBy;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &select, nullptr);
    while (select && sqlite3_step(select) == SQLITE_ROW) {
        rows.push_back({sqlite3_column_int64(select, 0), numberColumn(select, 1),
                        textColumn(select, 2), textColumn(select, 3), textColumn(select, 4)});
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

// Rows without a page come first, as SQLite sorts NULL before numbers. A note that is itself "-"
// looks the same as NULL here.
QStringList notesByPage(const QString& path) {
    QStringList notes;
    for (const FixtureRow& row : rowsInFile(path, "page")) {
        notes << row.note.value_or(QStringLiteral("-"));
    }
    return notes;
}

std::optional<engine::BookFileState> stateOfFile(const QString& path) {
    sqlite3* db = nullptr;
    std::optional<engine::BookFileState> state;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        state = engine::currentStateOf(db);
    }
    sqlite3_close(db);
    return state;
}

}  // namespace orlenta::testing
