#pragma once

// The note binding on its own: a fixture book's data control bound to the note pane of a
// reading area, as the main window binds them; no program around it.
#include "AppHarness.h"

#include "engine/records/RecordSet.h"
#include "notes/NoteBinding.h"
#include "reader/ReadingFrame.h"

#include <QWidget>

#include <memory>

namespace orlenta::testing {

class NoteFixture {
  public:
    NoteFixture() : area(app.core->twips, &window) { window.resize(600, 400); }
    ~NoteFixture() {
        data.onBeforeLeave = nullptr;
        data.onReposition = nullptr;
    }

    // Writes the book, binds the pane and opens all of it, standing on the first section;
    // false when the book did not load.
    bool open(const std::vector<FixtureRow>& rows) {
        app.placeBook(rows);
        binding = std::make_unique<notes::NoteBinding>(*app.core, data, *area.txtNote);
        data.onBeforeLeave = [this] { binding->Leave(); };
        data.onReposition = [this] { binding->Arrive(); };
        data.setDatabaseName(app.bookPath);
        window.show();
        return static_cast<bool>(data.refresh());
    }

    engine::RecordSet& records() { return data.recordset(); }
    QString noteText() const { return area.txtNote->text(); }
    // ID of the section the record set stands on, or -1.
    qint64 currentId() const {
        const engine::Section* section = data.recordset().current();
        return section ? section->id : -1;
    }

    AppHarness app;
    QWidget window;
    reader::ReadingFrame area;
    engine::DataControl data;
    std::unique_ptr<notes::NoteBinding> binding;
};

}  // namespace orlenta::testing
