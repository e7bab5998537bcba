#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace orlenta::testing {

// A row as a test declares it; std::nullopt writes SQL NULL.
struct FixtureRow {
    qint64 id;
    std::optional<qint64> page;
    std::optional<QString> roman;
    std::optional<QString> body;
    std::optional<QString> note;
};

// Writes an SQLite tavi.mdb holding tblMain with these rows (in the order given,
// so a test can check that reading order follows ID, not insertion).
// Returns false (and fails the running test) when the file cannot be written.
bool writeFixtureBook(const QString& path, const std::vector<FixtureRow>& rows);

// Reads one note straight from the file, bypassing the program: the value on disk.
// Outer nullopt: no such row; inner nullopt: NULL.
std::optional<std::optional<QString>> readNoteFromFile(const QString& path, qint64 id);

// n rows, IDs 1..n, page = 3 + (i-1) / sectionsPerPage, body "Section i.", notes NULL.
std::vector<FixtureRow> simpleRows(int n, int sectionsPerPage = 1);

// n rows of every kind, IDs 1..n, long and short, so that the loader's chunks end both on
// their row count and on their bytes: NULL, empty and one-character texts, capitals, Latin-1
// accents and text beyond Latin-1; every eleventh body is a long one of `longRepeats`
// sentences.
std::vector<FixtureRow> rowsOfEveryKind(int n, int longRepeats = 2500);

// Breaks the chain of overflow pages that holds the long body made of `filler` (a body of
// a few pages of that one byte): the file opens and counts its rows as before, but that
// body can no longer be read. False when no such page is found.
bool breakOverflowChain(const QString& path, char filler);

}  // namespace orlenta::testing
