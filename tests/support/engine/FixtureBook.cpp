/*
 * Builds small SQLite books for tests, reads single notes back and damages a book on purpose. The
 * row generators only fill vectors; writeFixtureBook() turns such a vector into a file inside one
 * transaction, through insertRows() and the bind helpers. No connection outlives the call that
 * opened it. Errors while writing a book fail the running test through fail(), while reading a
 * note and breaking a chain report through their return values.
 */
#include "FixtureBook.h"

#include "engine/book/BookFile.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

namespace orlenta::testing {

namespace {

// Returns false so that a caller can report and return in one statement. Call it before the
// connection is closed, since the reason is read from db; with a null db the reason is empty.
bool fail(const QString& what, sqlite3* db) {
    const QString message =
        QStringLiteral("Fixture book: %1: %2")
            .arg(what, db != nullptr ? QString::fromUtf8(sqlite3_errmsg(db)) : QString());
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return false;
}

int bindText(sqlite3_stmt* statement, int index, const std::optional<QString>& text) {
    if (!text) {
        return sqlite3_bind_null(statement, index);
    }
    // The utf8 buffer is gone when this function returns, so SQLITE_TRANSIENT makes SQLite take
    // its own copy. A present but empty text is bound as an empty string, not as NULL.
    const QByteArray utf8 = text->toUtf8();
    return sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                             SQLITE_TRANSIENT);
}

int bindInteger(sqlite3_stmt* statement, int index, const std::optional<qint64>& value) {
    return value ? sqlite3_bind_int64(statement, index, *value)
                 : sqlite3_bind_null(statement, index);
}

bool insertRows(sqlite3* db, const std::vector<FixtureRow>& rows) {
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO tblMain (ID, page, roman, body, note) "
                           "VALUES (?1, ?2, ?3, ?4, ?5)",
                           -1, &insert, nullptr) != SQLITE_OK) {
        return fail(QStringLiteral("prepare insert"), db);
    }
    bool ok = true;
    for (const FixtureRow& row : rows) {
        // A statement that has been stepped must be reset before it takes new values. All five
        // parameters are bound again for each row, so no value of the row before survives.
        sqlite3_reset(insert);
        ok = sqlite3_bind_int64(insert, 1, row.id) == SQLITE_OK &&
             bindInteger(insert, 2, row.page) == SQLITE_OK &&
             bindText(insert, 3, row.roman) == SQLITE_OK &&
             bindText(insert, 4, row.body) == SQLITE_OK &&
             bindText(insert, 5, row.note) == SQLITE_OK && sqlite3_step(insert) == SQLITE_DONE;
        if (!ok) {
            fail(QStringLiteral("insert row %1").arg(row.id), db);
            break;
        }
    }
    sqlite3_finalize(insert);
    return ok;
}

}  // namespace

bool writeFixtureBook(const QString& path, const std::vector<FixtureRow>& rows) {
    if (QFile::exists(path) && !QFile::remove(path)) {
        return fail(QStringLiteral("cannot replace %1").arg(path), nullptr);
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const bool result = fail(QStringLiteral("open %1").arg(path), db);
        // SQLite usually hands out a connection even when opening fails, so it has to be closed
        // here, after fail() has read its message.
        sqlite3_close_v2(db);
        return result;
    }
    // The transaction stays open across insertRows(). When a step fails, COMMIT is skipped and
    // closing the connection rolls everything back.
    bool ok = sqlite3_exec(db,
                           "BEGIN; CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, page INTEGER, "
                           "roman TEXT, body TEXT, note TEXT)",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        fail(QStringLiteral("create tblMain"), db);
    }
    ok = ok && insertRows(db, rows);
    if (ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ok = fail(QStringLiteral("commit"), db);
    }
    sqlite3_close_v2(db);
    return ok;
}

std::optional<std::optional<QString>> readNoteFromFile(const QString& path, qint64 id) {
    sqlite3* db = nullptr;
    std::optional<std::optional<QString>> note;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        qWarning("readNoteFromFile: cannot open %s", qPrintable(path));
        sqlite3_close_v2(db);
        return note;
    }
    sqlite3_busy_timeout(db, engine::BookFile::defaultBusyTimeoutMs);
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT note FROM tblMain WHERE ID = ?1", -1, &query, nullptr) ==
            SQLITE_OK &&
        sqlite3_bind_int64(query, 1, id) == SQLITE_OK) {
        const int step = sqlite3_step(query);
        if (step == SQLITE_ROW) {
            if (sqlite3_column_type(query, 0) == SQLITE_NULL) {
                // Sets the outer optional around an empty inner one. Assigning std::nullopt to
                // note would clear the outer one, which means no such row.
                note.emplace(std::nullopt);
            } else {
                // The text is fetched first because that call may convert the value to UTF-8, and
                // the byte count must be that of the converted form.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
                note.emplace(QString::fromUtf8(text, sqlite3_column_bytes(query, 0)));
            }
        } else if (step != SQLITE_DONE) {
            qWarning("readNoteFromFile: %s", sqlite3_errmsg(db));
        }
    } else {
        qWarning("readNoteFromFile: %s", sqlite3_errmsg(db));
    }
    sqlite3_finalize(query);
    sqlite3_close_v2(db);
    return note;
}

std::vector<FixtureRow> simpleRows(int n, int sectionsPerPage) {
    std::vector<FixtureRow> rows;
    rows.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        // With two sections per page, rows 1 and 2 get page 3 and row 3 gets 3 + 2 / 2 = 4. A
        // sectionsPerPage below 1 counts as 1.
        rows.push_back(FixtureRow{i, 3 + (i - 1) / std::max(sectionsPerPage, 1), std::nullopt,
                                  QStringLiteral("Section %1.").arg(i), std::nullopt});
    }
    return rows;
}

std::vector<FixtureRow> rowsOfEveryKind(int n, int longRepeats) {
    std::vector<FixtureRow> rows;
    for (int i = 1; i <= n; ++i) {
        FixtureRow row{i, i % 7 == 0 ? std::nullopt : std::optional<qint64>(i / 5), std::nullopt,
                       QStringLiteral("Section %1 of The Book.").arg(i), std::nullopt};
        // The body goes by i % 11, roman by i % 3, the note by i % 4 and the missing page by i %
        // 7. These cycles share no factor, so all their combinations occur within 924 rows.
        switch (i % 11) {
            case 0:
                row.body = std::nullopt;
                break;
            case 1:
                row.body = QString();
                break;
            case 2:
                row.body = QStringLiteral("Éternité à JÜRGEN, %1. ").repeated(1 + i % 40);
                break;
            case 3:
                row.body = QStringLiteral("Ωμέγα and ŸES, ß %1 ").repeated(1 + i % 9);
                break;
            case 4:
                row.body = QStringLiteral("ALL CAPITALS HERE %1 ").repeated(3);
                break;
            case 5:
                row.body =
                    QStringLiteral("A long river runs quietly by %1. ").repeated(longRepeats);
                break;
            default:
                break;
        }
        row.roman = i % 3 == 0   ? std::nullopt
                    : i % 3 == 1 ? std::optional<QString>(QStringLiteral("I"))
                                 : std::optional<QString>(QStringLiteral("XIV %1").arg(i));
        row.note = i % 4 == 0   ? std::optional<QString>(QStringLiteral("My Note on %1").arg(i))
                   : i % 4 == 1 ? std::optional<QString>(QString())
                                : std::nullopt;
        rows.push_back(row);
    }
    return rows;
}

// Breaks the chain of overflow pages that holds the long body made of `filler`: the file
// opens and counts its rows as before, but that body can no longer be read.
bool breakOverflowChain(const QString& path, char filler) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        return false;
    }
    QByteArray bytes = file.readAll();
    constexpr qsizetype kPage = 4096;  // SQLite's default page size
    // An overflow page is the four-byte number of the next page, then content. Only a page filled
    // to its end with the filler matches, so the body must be long enough to fill one.
    const QByteArray overflowContent(kPage - 4, filler);
    for (qsizetype page = kPage; page + kPage <= bytes.size(); page += kPage) {
        if (bytes.mid(page + 4, kPage - 4) == overflowContent) {
            bytes.replace(page, 4, QByteArray("\x7f\xff\xff\xff", 4));  // a page far past the end
            // readAll() left the position at the end. The replacement kept the length, so writing
            // from the start overwrites the file exactly.
            return file.seek(0) && file.write(bytes) == bytes.size();
        }
    }
    return false;
}

}  // namespace orlenta::testing
