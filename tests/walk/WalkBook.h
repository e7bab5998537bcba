#pragma once

#include "FixtureBook.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace orlenta::testing {
class AppHarness;
}

namespace orlenta::walk {

// The book a run reads: the program's own format, where notes go into the book, or the old
// Access format kept as it is, where they go to unsaved-notes.txt at close.
enum class BookKind { Writable, OldFormatJet3, OldFormatJet4 };

QString describe(BookKind kind);
inline bool keepsNotesInBook(BookKind kind) {
    return kind == BookKind::Writable;
}

// About a hundred sections over pages 3 to 206, the eleven divisions among them, a few
// pages without a section, line breaks and a long section, some notes already written.
// The words come from walkWords(), so that finds, queries and the wizard's topic find them.
std::vector<testing::FixtureRow> walkBookRows();
const QStringList& walkWords();

// Writes the book where start-up finds it and gives the bytes written (the old format's,
// which must never change) or nothing for the program's own format.
QByteArray placeWalkBook(testing::AppHarness& app, BookKind kind);

}  // namespace orlenta::walk
