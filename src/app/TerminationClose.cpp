#include "app/TerminationClose.h"

#include "app/frmMain.h"

namespace orlenta::app {

std::unique_ptr<platform::TerminationRequests> CloseOnTermination(frmMain& main) {
    auto requests = std::make_unique<platform::TerminationRequests>();
    // close() reaches the window even under an open dialog; its close handling quits every
    // event loop, the dialog's too.
    QObject::connect(requests.get(), &platform::TerminationRequests::requested, &main,
                     [&main] { main.close(); });
    return requests;
}

}  // namespace orlenta::app
