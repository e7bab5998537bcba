#pragma once

#include "platform/CommonDialogs.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"

namespace orlenta::platform {

// The seams the windows reach the desktop through; the program hands in the Qt ones,
// tests hand in scripted ones.
struct Platform {
    MessageBoxes& messages;
    CommonDialogs& dialogs;
    Pointer& pointer;
    Beeper& beeper;
    Clipboard& clipboard;
};

}  // namespace orlenta::platform
