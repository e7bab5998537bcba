#pragma once

// How a file is judged a book before it is read or written: the schema of tblMain, and the
// words that tell the reader what is wrong with a file that is not one. Shared by the
// opening and the reopening of a book file; not part of the engine's interface.

#include "engine/book/BookFile.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <optional>

namespace orlenta::engine::schema {

OpenError failure(OpenFailure kind, const QString& text, const QString& path);
OpenError readFailure(const QString& path, int code, const QString& sqliteMessage);
OpenError readFailure(const QString& path, int code, sqlite3* db);

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        prepared_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int prepared() const { return prepared_; }
    sqlite3_stmt* get() const { return statement_; }

  private:
    sqlite3_stmt* statement_ = nullptr;
    int prepared_ = SQLITE_OK;
};

// What the schema says about tblMain, for reading it and for writing a note safely.
struct MainTableShape {
    bool found = false;
    bool isView = false;
    bool hasTriggers = false;
    QByteArray rowKey;  // how one row is addressed; empty when it cannot be
};

// The table and its fields, checked on the given connection; the shape is filled in.
std::optional<OpenError> checkMainTable(sqlite3* db, const QString& path, MainTableShape* shape);
// Why a note written into this table could do more than change one note; empty when safe.
QString unsafeToWrite(const MainTableShape& shape, const QString& path);

}  // namespace orlenta::engine::schema
