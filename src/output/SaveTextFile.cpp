#include "output/SaveTextFile.h"

#include "core/AppCore.h"
#include "engine/base/SameFile.h"
#include "output/TextExport.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"

#include <QDir>

namespace orlenta::output {

QString OpenBookInTheWay(const QString& target, const QString& bookPath) {
    if (!engine::isSameFile(target, bookPath)) {
        return QString();
    }
    return QStringLiteral(
               "%1 is the book Orlenta has open, with all your notes in it, so it was not "
               "written over. Please choose another name.")
        .arg(QDir::toNativeSeparators(target));
}

bool SaveTextFile(platform::Platform& platform, QWidget* parent,
                  const platform::SaveFileRequest& request, const QString& text,
                  const QString& bookPath) {
    const std::optional<QString> chosen = platform.dialogs.showSave(parent, request);
    if (!chosen || chosen->isEmpty()) {
        return false;
    }
    if (const QString inTheWay = OpenBookInTheWay(*chosen, bookPath); !inTheWay.isEmpty()) {
        platform.messages.inform(parent, inTheWay, platform::MessageIcon::Critical);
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
