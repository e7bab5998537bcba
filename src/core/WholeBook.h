#pragma once

namespace orlenta::engine {
class DataControl;
}

namespace orlenta::core {

class AppCore;

// Leaves query mode and brings back the whole book: the record set opens on its first
// section, and that repositioning shows the page. A refresh the engine refuses is reported.
void ShowWholeBook(AppCore& core, engine::DataControl& data);

}  // namespace orlenta::core
