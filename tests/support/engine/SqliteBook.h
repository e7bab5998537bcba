#pragma once

#include "FixtureBook.h"
#include "engine/book/BookFileState.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include <sqlite3.h>

namespace orlenta::testing {

// A second program's connection to the same file, closed when it goes.
class OtherConnection {
  public:
    explicit OtherConnection(const QString& path, int flags = SQLITE_OPEN_READWRITE);
    ~OtherConnection();
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    bool isOpen() const { return opened_; }
    // Runs the statements; a failure is logged with SQLite's words for it.
    bool exec(const char* sql);

  private:
    sqlite3* db_ = nullptr;
    bool opened_ = false;
};

// The book file's state as another connection reads it; nothing when it cannot tell.
std::optional<engine::BookFileState> stateOfFile(const QString& path);

// A new SQLite file at path made by these statements.
bool makeSqliteFile(const QString& path, const char* sql);

// SQLite's own verdict on the file ("ok" when sound). Opened read-write, so that a journal a
// killed writer left is rolled back first; "could not open" when it cannot be opened.
QString integrityCheck(const QString& path);

// tblMain straight from the file, bypassing the program, NULL kept apart from "", ordered
// by the given column list ("ID", "page", ...).
std::vector<FixtureRow> rowsInFile(const QString& path, const char* orderBy = "ID");
// Every note in the file in page order, "-" for NULL.
QStringList notesByPage(const QString& path);

}  // namespace orlenta::testing
