#pragma once

namespace orlenta::notes {

// The BookMark menu's entries, by their index in mnuBookMark: the two dialogs, a
// separator, then one item for each of bookmark slots 0 to 8.
struct BookMarkMenu {
    enum Item { Add, Edit, Separator, FirstSlot, LastSlot = FirstSlot + 8, Count };
};

}  // namespace orlenta::notes
