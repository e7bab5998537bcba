// Opening where the reader left off: the section kept at exit, and its place in the book
// file, which spares the next start-up counting the rows before it.
#include "app/ResumePlace.h"
#include "app/frmMain.h"
#include "engine/book/BookFile.h"

#include <QtGlobal>

#include <limits>

namespace orlenta::app {

void frmMain::StandOnLastSection() {
    engine::RecordSet& records = datMain_.recordset();
    const engine::BookTable& table = datMain_.file()->table();
    // A section among the first rows needs none of the rest of the book.
    const std::optional<int> atHand = table.rowOfIdAtHand(*core_.LastSection);
    const int row = atHand ? *atHand : table.rowOfId(*core_.LastSection);
    if (const std::optional<engine::Bookmark> there = records.bookmarkOfRow(row)) {
        records.setBookmark(*there);
    }
}

void frmMain::KeepLastSection() {
    const engine::Section* first = datMain_.recordset().current();
    if (first && first->id >= 0 && first->id <= std::numeric_limits<qint32>::max()) {
        core_.LastSection = static_cast<qint32>(first->id);
    }
}

void frmMain::KeepResumePlace() {
    const engine::BookFile* file = datMain_.file();
    // Only a book read through to its end gives true places; one still arriving at exit is
    // not waited for.
    if (!file || !core_.LastSection || !file->table().isReadThrough()) {
        return;
    }
    const int row = file->table().rowOfId(*core_.LastSection);
    const std::optional<engine::BookFileState> state = file->currentState();
    if (row < 0 || !state) {
        return;
    }
    const engine::KnownPlace place{*core_.LastSection, static_cast<size_t>(row), *state};
    if (const engine::Result<void> kept = ResumePlace(core_.roots).keep(file->path(), place);
        !kept) {
        // Nothing of the reader's is lost: the next start counts the place instead.
        qWarning("%s", qPrintable(kept.message()));
    }
}

std::optional<engine::KnownPlace> frmMain::KnownPlaceOfLastSection() const {
    if (!core_.LastSection) {
        return std::nullopt;
    }
    return ResumePlace(core_.roots).read(datMain_.databaseName(), *core_.LastSection);
}

}  // namespace orlenta::app
