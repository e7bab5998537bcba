#include "notes/NotePane.h"

#include "app/frmMain.h"

namespace orlenta::notes {

NotePane::NotePane(app::frmMain& main) : main_(main) {}

void NotePane::ToggleNoteWindow() {}

void NotePane::ShowNoteSearch() {}

}  // namespace orlenta::notes
