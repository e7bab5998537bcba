#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace orlenta::engine {
class BookTable;
struct Section;
}  // namespace orlenta::engine

namespace orlenta::output {

// The bytes of a text file the program writes: UTF-8, every line ended by CR LF.
QByteArray TextFileBytes(const QString& text);

// The exported page: the caption, an empty line, the page, and the note when it holds
// more than the one character an emptied note keeps.
QString PageExportText(const QString& caption, const QString& page, const QString& note);

// A note newer than the book's copy (typed but not written yet), or nothing.
using NewerNote = std::function<std::optional<QString>(const engine::Section& section)>;

// Every note that holds more than blanks, in reading order, each under its section's
// label and page, followed by an empty line. Empty when there is no such note.
QString AllNotesText(const engine::BookTable& table, const NewerNote& newerNote);

}  // namespace orlenta::output
