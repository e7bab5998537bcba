#pragma once

class QWidget;

namespace orlenta::platform {

// A fixed-size window the screen cannot hold (a large desktop font on a small screen) puts
// its controls, as they stand, into a scroll area as large as the screen allows, so none
// runs off the screen. A window that fits is left as it is. Called once its controls are
// placed.
void ScrollWhenLargerThanScreen(QWidget& window);

}  // namespace orlenta::platform
