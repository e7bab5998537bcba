#pragma once

// A plain SQLite connection to a book, for the peers the benchmarks measure against.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <string>

namespace orlenta::bench {

class Sqlite {
  public:
    // With a page cache that holds the whole book, so that repeated statements read memory;
    // without, as the book's own loader reads it.
    explicit Sqlite(const QString& path, bool wholeBookCache = true) {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        if (wholeBookCache) {
            sqlite3_exec(db_, "PRAGMA cache_size = -2097152", nullptr, nullptr, nullptr);
        }
    }
    ~Sqlite() { sqlite3_close(db_); }
    int count(const QByteArray& sql) {
        sqlite3_stmt* statement = nullptr;
        int rows = 0;
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                ++rows;
            }
        }
        sqlite3_finalize(statement);
        return rows;
    }
    // The first number the statement gives, or -1.
    qint64 number(const QByteArray& sql) {
        sqlite3_stmt* statement = nullptr;
        qint64 value = -1;
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
        return value;
    }
    // The UTF-8 bytes of every body, end to end: what a memchr peer scans.
    std::string bodies() {
        std::string all;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "SELECT body FROM tblMain ORDER BY ID", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            all.append(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                       static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
        }
        sqlite3_finalize(statement);
        return all;
    }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace orlenta::bench
