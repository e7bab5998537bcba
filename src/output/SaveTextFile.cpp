#include "output/SaveTextFile.h"

#include "core/AppCore.h"
#include "output/TextExport.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"

namespace orlenta::output {

bool SaveTextFile(platform::Platform& platform, QWidget* parent,
                  const platform::SaveFileRequest& request, const QString& text) {
    const std::optional<QString> chosen = platform.dialogs.showSave(parent, request);
    if (!chosen || chosen->isEmpty()) {
        return false;
    }
    if (core::FileExists(*chosen) &&
        platform.messages.show(parent, platform::kApplicationTitle,
                               QStringLiteral("File Exists. Overwrite it?"),
                               platform::MessageIcon::Question,
                               platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes) {
        return false;
    }
    const QString failure = platform::WriteChosenFileAtomically(*chosen, TextFileBytes(text));
    if (!failure.isEmpty()) {
        platform.messages.inform(parent, failure, platform::MessageIcon::Critical);
        return false;
    }
    return true;
}

}  // namespace orlenta::output
