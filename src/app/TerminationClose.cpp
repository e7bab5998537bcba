#include "app/TerminationClose.h"

#include "app/frmMain.h"

#include <cstdlib>

namespace orlenta::app {

std::unique_ptr<platform::TerminationRequests> CloseOnTermination(frmMain& main) {
    auto requests = std::make_unique<platform::TerminationRequests>();
    // close() reaches the window even under an open dialog; its close handling quits every
    // event loop, the dialog's too.
    QObject::connect(requests.get(), &platform::TerminationRequests::requested, &main,
                     [&main] { main.close(); });
    return requests;
}

namespace {
frmMain* guarded = nullptr;
}  // namespace

NoteSaveOnExit::NoteSaveOnExit(frmMain& main) {
    static const bool registered = std::atexit(&NoteSaveOnExit::SaveNow) == 0;
    if (registered) {
        guarded = &main;
    }
}

NoteSaveOnExit::~NoteSaveOnExit() {
    guarded = nullptr;
}

void NoteSaveOnExit::SaveNow() {
    frmMain* main = guarded;
    guarded = nullptr;
    if (main) {
        main->KeepNoteWithoutScreen();
    }
}

}  // namespace orlenta::app
