/*
 * Judges whether an open SQLite connection leads to a book, and whether notes may be written into
 * it. checkMainTable looks up the schema, fills a MainTableShape, then prepares a select of the
 * five fields; what stops either step becomes an OpenError built by failure or readFailure.
 * unsafeToWrite works from that same shape, so the check has to run first: a shape never filled
 * has an empty row key and is refused for writing. The selects on tblMain are only prepared, never
 * stepped, so no row of the book is read here.
 */
#include "engine/book/BookSchema.h"

#include <QCoreApplication>
#include <QStringList>

namespace orlenta::engine::schema {

// The text arrives translated, with %1 where the path goes. Messages that also quote SQLite have a
// %2 and are built in readFailure instead.
OpenError failure(OpenFailure kind, const QString& text, const QString& path) {
    return OpenError{kind, text.arg(path)};
}

OpenError readFailure(const QString& path, int code, const QString& sqliteMessage) {
    // The low byte of an extended result code is its primary code, so the variants share a case:
    // SQLITE_IOERR_READ is 266, and 266 & 0xff gives 10, SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return failure(
                OpenFailure::Locked,
                QCoreApplication::translate("BookSchema",
                                            "The book file %1 is in use by another program and "
                                            "could not be opened. Close that program and try "
                                            "again."),
                path);
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return failure(OpenFailure::Corrupt,
                           QCoreApplication::translate(
                               "BookSchema", "The book file %1 is damaged and cannot be read."),
                           path);
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_IOERR:
            // Both values go into one arg call, which fills the placeholders in a single pass:
            // chained calls would take a "%2" inside the path for the message's place.
            return OpenError{OpenFailure::Unreadable,
                             QCoreApplication::translate("BookSchema",
                                                         "The book file %1 could not be read (%2).")
                                 .arg(path, sqliteMessage)};
        default:
            return OpenError{OpenFailure::Corrupt,
                             QCoreApplication::translate("BookSchema",
                                                         "The book file %1 could not be read (%2).")
                                 .arg(path, sqliteMessage)};
    }
}

// sqlite3_errmsg tells of the connection's most recent call, so this must come before anything
// else is run on db.
OpenError readFailure(const QString& path, int code, sqlite3* db) {
    return readFailure(path, code, QString::fromUtf8(sqlite3_errmsg(db)));
}

namespace {

// SQLITE_OK or SQLITE_ROW; anything else is the code that stopped the look-up.
int firstInteger(sqlite3* db, const char* sql, qint64* value) {
    Statement query(db, sql);
    if (query.prepared() != SQLITE_OK) {
        return query.prepared();
    }
    const int step = sqlite3_step(query.get());
    // A query without a row also counts as success and leaves *value as it was, so the caller has
    // to initialise it.
    if (step == SQLITE_ROW) {
        *value = sqlite3_column_int64(query.get(), 0);
    }
    return step == SQLITE_ROW || step == SQLITE_DONE ? SQLITE_OK : step;
}

// SQLite's row identity under a name no column of the table has taken; failing that (a
// table without row identities), ID when it alone is the primary key.
QByteArray findRowKey(sqlite3* db) {
    QList<QByteArray> columns;
    QList<QByteArray> primaryKey;
    {
        // Names are lowered because SQLite matches them regardless of case: a column called RowID
        // hides the built-in name just as rowid does.
        Statement info(db, "SELECT lower(name), pk FROM pragma_table_info('tblMain')");
        while (info.prepared() == SQLITE_OK && sqlite3_step(info.get()) == SQLITE_ROW) {
            const QByteArray name(
                reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0)));
            columns << name;
            // pk is the column's place in the primary key, counted from 1, and 0 for a column
            // outside it.
            if (sqlite3_column_int(info.get(), 1) > 0) {
                primaryKey << name;
            }
        }
    }
    for (const char* alias : {"rowid", "_rowid_", "oid"}) {
        if (!columns.contains(alias)) {
            // Preparing is enough to learn whether the name resolves. The first alias not taken by
            // a column settles it: if that one fails, the other names for the same row identity
            // would fail too, hence the break.
            Statement probe(db, (QByteArray("SELECT ") + alias + " FROM tblMain").constData());
            if (probe.prepared() == SQLITE_OK) {
                return alias;
            }
            break;
        }
    }
    // A key over ID and page gives the list id, page, which is not equal to id alone: one ID could
    // then stand on several rows, so the key stays empty.
    return primaryKey == QList<QByteArray>{"id"} ? QByteArray("ID") : QByteArray();
}

int inspectMainTable(sqlite3* db, MainTableShape* shape) {
    qint64 tables = 0, views = 0, triggers = 0;
    int code = firstInteger(db,
                            "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                            "AND name = 'tblMain' COLLATE NOCASE",
                            &tables);
    if (code == SQLITE_OK) {
        code = firstInteger(db,
                            "SELECT count(*) FROM sqlite_master WHERE type = 'view' "
                            "AND name = 'tblMain' COLLATE NOCASE",
                            &views);
    }
    if (code == SQLITE_OK) {
        // Triggers on every table of the file are counted, not just those on tblMain.
        code = firstInteger(db, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'",
                            &triggers);
    }
    if (code != SQLITE_OK) {
        return code;
    }
    // The shape is written only once all three look-ups have succeeded; after a failure it keeps
    // what the caller put in.
    shape->found = tables > 0 || views > 0;
    shape->isView = views > 0;
    shape->hasTriggers = triggers > 0;
    if (tables > 0) {
        shape->rowKey = findRowKey(db);
    }
    return SQLITE_OK;
}

// The fields of a book that tblMain does not have, in their usual order.
QStringList missingFields(sqlite3* db) {
    QStringList missing;
    // One probe for each field, since SQLite's error for the full select names only the first
    // column it cannot resolve.
    for (const char* field : {"ID", "page", "roman", "body", "note"}) {
        const QByteArray probe = QByteArray("SELECT ") + field + " FROM tblMain LIMIT 0";
        if (Statement(db, probe.constData()).prepared() != SQLITE_OK) {
            missing << QString::fromLatin1(field);
        }
    }
    return missing;
}

}  // namespace

// The table and its fields are checked here, on the opening's own connection, so that a
// file that is no book is refused at once; the rows themselves come from the loader.
std::optional<OpenError> checkMainTable(sqlite3* db, const QString& path, MainTableShape* shape) {
    if (const int code = inspectMainTable(db, shape); code != SQLITE_OK) {
        return readFailure(path, code, db);
    }
    if (!shape->found) {
        return failure(
            OpenFailure::Corrupt,
            QCoreApplication::translate("BookSchema",
                                        "The file %1 holds no table tblMain, so it is not a book."),
            path);
    }
    Statement query(db, "SELECT ID, page, roman, body, note FROM tblMain ORDER BY ID");
    // An unknown column fails the prepare with SQLITE_ERROR; other codes, such as a locked or
    // damaged file, fall through to readFailure below.
    if ((query.prepared() & 0xff) == SQLITE_ERROR) {
        const QStringList missing = missingFields(db);
        return OpenError{
            OpenFailure::Corrupt,
            QCoreApplication::translate("BookSchema",
                                        "The table tblMain in %1 lacks the %2 %3, so it is not a "
                                        "book (a book has ID, page, roman, body and note).")
                .arg(path,
                     missing.size() == 1 ? QCoreApplication::translate("BookSchema", "field")
                                         : QCoreApplication::translate("BookSchema", "fields"),
                     missing.join(QStringLiteral(", ")))};
    }
    if (query.prepared() != SQLITE_OK) {
        return readFailure(path, query.prepared(), db);
    }
    return std::nullopt;
}

// Why a note written into this table could do more than change one note, if it could.
QString unsafeToWrite(const MainTableShape& shape, const QString& path) {
    // A view has no row key either, as inspectMainTable looks for one only in a table, so this
    // test must stay ahead of the last one for the reader to be told the real reason.
    if (shape.isView) {
        return QCoreApplication::translate(
                   "BookSchema",
                   "In the book file %1, tblMain is a view drawn from other tables "
                   "rather than a table of its own, so Orlenta opens the book "
                   "read-only: your notes cannot be saved.")
            .arg(path);
    }
    if (shape.hasTriggers) {
        return QCoreApplication::translate(
                   "BookSchema",
                   "The book file %1 holds triggers, commands that would run with "
                   "every note written into it and could change the book. Orlenta "
                   "opens it read-only: your notes cannot be saved.")
            .arg(path);
    }
    if (shape.rowKey.isEmpty()) {
        return QCoreApplication::translate(
                   "BookSchema",
                   "In the book file %1 the sections of tblMain cannot be told "
                   "apart, so a note could land on the wrong one. Orlenta opens it "
                   "read-only: your notes cannot be saved.")
            .arg(path);
    }
    return QString();
}

}  // namespace orlenta::engine::schema
