#include "notes/NoteBinding.h"

#include "app/AppCore.h"
#include "engine/RecordSet.h"
#include "platform/TextBox.h"

namespace orlenta::notes {

NoteBinding::NoteBinding(app::AppCore& core, engine::DataControl& data,
                         platform::TextBox& txtNote)
    : core_(core), data_(data), txtNote_(txtNote) {}

void NoteBinding::Arrive() {
    const engine::RecordSet& records = data_.recordset();
    const engine::Section* section = records.current();
    boundRow_ = records.currentRow();
    txtNote_.setText(section && section->note ? *section->note : QString());
    txtNote_.clearDataChanged();
}

void NoteBinding::Leave() {
    if (boundRow_ < 0 || !txtNote_.dataChanged()) {
        return;
    }
    engine::BookFile* file = data_.file();
    if (!file) {
        return;
    }
    const engine::Result<void> written = file->writeNote(boundRow_, txtNote_.text());
    if (written) {
        txtNote_.clearDataChanged();
        return;
    }
    core_.message(QStringLiteral("Your note could not be saved.\r\n\r\n") + written.message(),
                  platform::MessageIcon::Exclamation);
}

}  // namespace orlenta::notes
