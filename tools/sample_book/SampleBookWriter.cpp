/*
 * Writes the sample book to disk as an SQLite database. writeSampleBook generates one copy of the
 * rows, encodes it once and fills a temporary file beside the target, and only a complete file is
 * moved to the requested path. Scaling happens while inserting, so the rows held in memory do not
 * grow with the scale. Each step reports failure as a non-empty message, and an early return lets
 * the temporary file delete itself.
 */
#include "sample_book/SampleBook.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace orlenta::tools {

namespace {

// A row turned into the UTF-8 SQLite is given, once, so that every copy of the book
// binds the same bytes.
struct EncodedRow {
    qint64 id;
    qint64 page;
    std::optional<QByteArray> roman;
    QByteArray body;
    std::optional<QByteArray> note;
};

std::optional<QByteArray> encode(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return text->toUtf8();
}

// SQLITE_STATIC makes SQLite use the bytes in place, so text must outlive the step that reads it.
// An empty QByteArray still has a non-null constData, so empty text is stored as '' and stays
// distinct from NULL.
void bindText(sqlite3_stmt* statement, int index, const std::optional<QByteArray>& text) {
    if (!text)
        sqlite3_bind_null(statement, index);
    else
        sqlite3_bind_text(statement, index, text->constData(), static_cast<int>(text->size()),
                          SQLITE_STATIC);
}

class Database {
  public:
    // Closing a null handle does nothing, so this also suits a database that was never opened.
    // Statements must be finalized first, or sqlite3_close refuses to close.
    ~Database() { sqlite3_close(db_); }
    bool open(const QString& path) {
        return sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    }
    bool exec(const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    QString error() const {
        // A failed open normally still leaves a handle that carries the message. It is null only
        // when SQLite could not allocate one.
        return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
    }
    sqlite3* handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

QString insertRows(Database& db, const std::vector<EncodedRow>& rows, int scale) {
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(
            db.handle(),
            "INSERT INTO tblMain (ID, page, roman, body, note) VALUES (?1, ?2, ?3, ?4, ?5)", -1,
            &insert, nullptr) != SQLITE_OK)
        return db.error();
    // Needs at least one row. The IDs follow the same rule as generateSampleSections: the last ID
    // of a copy is added once for each copy before it.
    const qint64 idsPerCopy = rows.back().id;
    QString failure;
    for (int n = 0; n < scale && failure.isEmpty(); ++n) {
        for (const EncodedRow& row : rows) {
            sqlite3_bind_int64(insert, 1, row.id + idsPerCopy * n);
            sqlite3_bind_int64(insert, 2, row.page);
            // Bindings survive sqlite3_reset, so all five are set for each row. Skipping a NULL
            // here would repeat the heading of the previous row.
            bindText(insert, 3, row.roman);
            sqlite3_bind_text(insert, 4, row.body.constData(), static_cast<int>(row.body.size()),
                              SQLITE_STATIC);
            bindText(insert, 5, row.note);
            // An INSERT that succeeds returns SQLITE_DONE. The result is kept before the reset,
            // which readies the statement for the next row, and the message is read before the
            // statement is finalized.
            const int rc = sqlite3_step(insert);
            sqlite3_reset(insert);
            if (rc != SQLITE_DONE) {
                failure = db.error();
                break;
            }
        }
    }
    sqlite3_finalize(insert);
    return failure;
}

QString fillDatabase(const QString& path, const std::vector<EncodedRow>& rows, int scale) {
    Database db;
    if (!db.open(path))
        return db.error();
    // The file only becomes the book once it is complete, so the journal buys nothing.
    if (!db.exec("PRAGMA journal_mode = OFF") || !db.exec("PRAGMA synchronous = OFF"))
        return db.error();
    if (!db.exec("CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, page INTEGER, roman TEXT, "
                 "body TEXT, note TEXT)") ||
        !db.exec("BEGIN"))
        return db.error();
    // After a failure there is no ROLLBACK, as no journal exists to undo from; the caller discards
    // the whole file instead. The Database destructor closes the file on return, before it is
    // moved.
    const QString failure = insertRows(db, rows, scale);
    if (!failure.isEmpty())
        return failure;
    if (!db.exec("COMMIT"))
        return db.error();
    return QString();
}

// Puts the finished file in place; without overwrite an existing file is never replaced,
// even one that appeared while the book was being written.
QString moveIntoPlace(const QString& from, const QString& to, bool overwrite) {
    const std::filesystem::path source(QFile::encodeName(from).toStdString());
    const std::filesystem::path target(QFile::encodeName(to).toStdString());
    std::error_code error;
    if (!overwrite) {
        // Creating a link fails if the target name is taken, whereas a rename would replace that
        // file. Once linked, the file has both names, and removing the source leaves just the
        // target.
        std::filesystem::create_hard_link(source, target, error);
        if (!error) {
            std::filesystem::remove(source, error);
            return QString();
        }
        if (error == std::errc::file_exists)
            return QStringLiteral("%1 already exists").arg(to);
        if (QFileInfo::exists(to))
            return QStringLiteral("%1 already exists").arg(to);
        error.clear();
    }
    // Used when overwriting, or when linking failed though no file was found at the target, as on
    // a file system without hard links.
    std::filesystem::rename(source, target, error);
    if (error)
        return QStringLiteral("Cannot write %1: %2")
            .arg(to, QString::fromStdString(error.message()));
    return QString();
}

}  // namespace

QString writeSampleBook(const QString& path, const SampleBookOptions& options,
                        SampleBookSummary* summary) {
    if (options.scale < 1)
        return QStringLiteral("The scale must be a whole number of at least 1, not %1")
            .arg(options.scale);
    const QFileInfo target(path);
    if (!options.overwrite && target.exists())
        return QStringLiteral("%1 already exists").arg(path);
    if (!target.absoluteDir().exists())
        return QStringLiteral("The folder %1 does not exist").arg(target.absolutePath());

    // Default options give a single copy, whatever scale was asked for; insertRows does the
    // repeating.
    const std::vector<SampleSection> copy = generateSampleSections({});
    std::vector<EncodedRow> rows;
    rows.reserve(copy.size());
    qint64 bodyCharacters = 0;
    for (const SampleSection& section : copy) {
        rows.push_back({section.id, section.page, encode(section.roman), section.body.toUtf8(),
                        encode(section.note)});
        bodyCharacters += section.body.size();
    }

    // The temporary file sits in the target's folder because neither a hard link nor a rename can
    // cross file systems. Closing it keeps its name and lets SQLite open the empty file as a new
    // database.
    QTemporaryFile partial(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!partial.open())
        return QStringLiteral("Cannot write %1: %2").arg(path, partial.errorString());
    partial.close();
    const QString failure = fillDatabase(partial.fileName(), rows, options.scale);
    if (!failure.isEmpty())
        return QStringLiteral("Cannot write %1: %2").arg(path, failure);
    // Temporary files are created for their owner alone; this lets other users read the finished
    // book.
    partial.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QString placed =
        moveIntoPlace(partial.fileName(), target.absoluteFilePath(), options.overwrite);
    if (!placed.isEmpty())
        return placed;
    // From here on the file belongs to the target path, so the destructor must no longer try to
    // delete the temporary name.
    partial.setAutoRemove(false);

    if (summary) {
        summary->sections = static_cast<qint64>(rows.size()) * options.scale;
        // Counts UTF-16 units as QString does, not the UTF-8 bytes stored, so "é" counts as one.
        summary->bodyCharacters = bodyCharacters * options.scale;
    }
    return QString();
}

}  // namespace orlenta::tools
