/*
 * Asks the reader for a file name, refuses the open book, asks again before an existing file is
 * replaced, and hands the bytes to the atomic writer. Each of these steps can end the call early,
 * so nothing is written until the questions are settled. The overload for text only turns it into
 * bytes and then takes the same path.
 */
#include "output/SaveTextFile.h"

#include "core/AppCore.h"
#include "engine/base/SameFile.h"
#include "output/TextExport.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>

namespace orlenta::output {

QString OpenBookInTheWay(const QString& target, const QString& bookPath) {
    if (!engine::isSameFile(target, bookPath)) {
        return QString();
    }
    return QCoreApplication::translate(
               "SaveTextFile",
               "%1 is the book Orlenta has open, with all your notes in it, so it was not "
               "written over. Please choose another name.")
        .arg(QDir::toNativeSeparators(target));
}

engine::Result<QString> SaveTextFile(platform::Platform& platform, QWidget* parent,
                                     const platform::SaveFileRequest& request,
                                     const QByteArray& bytes, const QString& bookPath) {
    // The set flag, with no message, lets a caller tell a cancel from a failure it has to report.
    const engine::Error cancelled{QString(), true};
    const std::optional<QString> chosen = platform.dialogs.showSave(parent, request);
    if (!chosen || chosen->isEmpty()) {
        return cancelled;
    }
    // Tested before the overwrite question, so the reader is not asked to confirm a replacement
    // that would be refused anyway.
    if (const QString inTheWay = OpenBookInTheWay(*chosen, bookPath); !inTheWay.isEmpty()) {
        return engine::Error{inTheWay};
    }
    if (core::FileExists(*chosen) &&
        platform.messages.show(
            parent, platform::kApplicationTitle,
            QCoreApplication::translate("SaveTextFile", "File Exists. Overwrite it?"),
            platform::MessageIcon::Question,
            platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes) {
        return cancelled;
    }
    if (const engine::Result<void> written = platform::WriteChosenFileAtomically(*chosen, bytes);
        !written) {
        return written.error();
    }
    return *chosen;
}

engine::Result<QString> SaveTextFile(platform::Platform& platform, QWidget* parent,
                                     const platform::SaveFileRequest& request, const QString& text,
                                     const QString& bookPath) {
    return SaveTextFile(platform, parent, request, TextFileBytes(text), bookPath);
}

}  // namespace orlenta::output
