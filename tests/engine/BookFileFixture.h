/*
 * Puts good and bad book files on disk for the engine tests and unpacks what opening them returns.
 * A test prepares a file of a chosen kind at a path, checks that the preparation worked, and then
 * opens the path. An open gives either a book or an error, so there is one helper for each: one
 * hands over the book, the other the error. The functions keep no state, and they are inline so
 * that several sources can include the header.
 */
#pragma once

#include "FileContent.h"
#include "FixtureBook.h"
#include "SqliteBook.h"
#include "WithoutRoot.h"
#include "engine/book/BookFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdio>

#include <unistd.h>

namespace orlenta::testing {

using engine::BookFile;
using engine::OpenError;

// What readNoteFromFile gives for a row that is there.
inline std::optional<std::optional<QString>> onDisk(const std::optional<QString>& note) {
    // Builds the inner optional from the note, so a null note still gives an outer value: the row
    // is there and its note is NULL.
    return std::optional<std::optional<QString>>(std::in_place, note);
}

// Takes over the result and passes the book's ownership to the caller. A failed open is written to
// the test log and gives null, so the caller must check the pointer before using it.
inline std::unique_ptr<BookFile> takeBook(
    std::variant<std::unique_ptr<BookFile>, OpenError> result) {
    if (auto* error = std::get_if<OpenError>(&result)) {
        qWarning("open failed: %s", qPrintable(error->message));
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<BookFile>>(result));
}

// Gives nullopt when the open succeeds. The book is then closed again on return, because the local
// result owns it.
inline std::optional<OpenError> openError(const QString& path, int timeoutMs = 200) {
    auto result = BookFile::open(path, timeoutMs);
    if (auto* error = std::get_if<OpenError>(&result)) {
        return *error;
    }
    return std::nullopt;
}

// Replaces whatever the file held. A short write counts as failure, so a test does not go on with
// half a file.
inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

enum class BadFile {
    Missing,
    Folder,
    JetHeader,
    AceHeader,
    PlainText,
    Empty,
    ShortHeader,
    NoMainTable,
    MainTableWithoutFields,
    MainTableWithoutNote,
    SqliteHeaderThenGarbage,
    DamagedTablePage,
};

// Returns whether the file could be prepared, not whether it is bad. For Missing nothing is
// written, so the path must not be in use yet.
inline bool prepareBadFile(BadFile kind, const QString& path) {
    // The length is given because the bytes include zeros; without it the array would end at the
    // first one and be empty.
    QByteArray accessHeader("\x00\x01\x00\x00", 4);
    switch (kind) {
        case BadFile::Missing:
            return true;
        case BadFile::Folder:
            return QDir().mkdir(path);
        case BadFile::JetHeader:
            return writeBytes(path, accessHeader + QByteArray("Standard Jet DB\0", 16) +
                                        QByteArray(2048, '\x11'));
        case BadFile::AceHeader:
            return writeBytes(path, accessHeader + QByteArray("Standard ACE DB\0", 16) +
                                        QByteArray(2048, '\x11'));
        case BadFile::PlainText:
            return writeBytes(path, "Chapter one\r\nIt was a dark night, and a long one.\r\n");
        case BadFile::Empty:
            return writeBytes(path, QByteArray());
        case BadFile::ShortHeader:
            return writeBytes(path, "SQLite for");
        case BadFile::NoMainTable:
            return makeSqliteFile(path, "CREATE TABLE tblOther (ID INTEGER PRIMARY KEY)");
        case BadFile::MainTableWithoutFields:
            return makeSqliteFile(path, "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, body TEXT)");
        case BadFile::MainTableWithoutNote:
            return makeSqliteFile(path,
                                  "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, page INTEGER, "
                                  "roman TEXT, body TEXT)");
        case BadFile::SqliteHeaderThenGarbage:
            // The 16 bytes include the closing zero of the header, so the signature is whole and
            // only what follows it is wrong.
            return writeBytes(path, QByteArray("SQLite format 3\0", 16) + QByteArray(600, '\xff'));
        case BadFile::DamagedTablePage: {
            if (!writeFixtureBook(path, simpleRows(300))) {
                return false;
            }
            // Page 1 (the schema) stays; page 2, where tblMain's tree begins, is overwritten.
            QFile file(path);
            // ReadWrite keeps the rest of the file, where WriteOnly would empty it. With pages of
            // 4096 bytes, page 2 begins at offset 4096.
            return file.open(QIODevice::ReadWrite) && file.seek(4096) &&
                   file.write(QByteArray(4096, '\xab')) == 4096;
        }
    }
    return false;
}

}  // namespace orlenta::testing

Q_DECLARE_METATYPE(orlenta::testing::BadFile)
Q_DECLARE_METATYPE(orlenta::engine::OpenFailure)
