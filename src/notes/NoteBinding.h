#pragma once

#include <QString>

#include <optional>

namespace orlenta::engine {
class DataControl;
}
namespace orlenta::platform {
class TextBox;
}
namespace orlenta::app {
class AppCore;
}

namespace orlenta::notes {

// Binds the note pane to the note of the current section: the note is shown when the
// record set arrives on a section and written back when it leaves one whose note changed.
class NoteBinding {
public:
    NoteBinding(app::AppCore& core, engine::DataControl& data, platform::TextBox& txtNote);

    // The record set has arrived on a record.
    void Arrive();
    // The record set is about to leave the current record.
    void Leave();

private:
    app::AppCore& core_;
    engine::DataControl& data_;
    platform::TextBox& txtNote_;
    int boundRow_ = -1;
};

}  // namespace orlenta::notes
