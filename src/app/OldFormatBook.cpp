/*
 * Lets the reader choose between converting a book in the old Access format and reading it as it
 * is. HandleOldFormatBook takes the path from the data control, asks, and then either points the
 * control at the converted copy or hands it an opened book; after a cancel or a failure it tells
 * the reader and leaves the control alone. Both ways run under a ConversionProgress, whose
 * callback takes the progress in and passes Cancel back. Finishing an interrupted conversion uses
 * the same target path as making one.
 */
#include "app/OldFormatBook.h"

#include "core/AppCore.h"
#include "engine/base/SameFile.h"
#include "engine/book/BookFile.h"
#include "engine/oldformat/AccessBook.h"
#include "engine/oldformat/BookConversion.h"
#include "engine/oldformat/ConversionRecovery.h"
#include "engine/records/RecordSet.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

#include <memory>

namespace orlenta::app {

namespace {

// Read when a progress dialog is built, so a change does not affect one already made.
int progressDelayMs = 500;

// Shown only when the work takes longer than the delay; its Cancel stops the work.
class ConversionProgress {
  public:
    explicit ConversionProgress(QWidget* parent, const QString& label)
        : dialog_(label, QCoreApplication::translate("OldFormatBook", "Cancel"), 0, 100, parent) {
        dialog_.setWindowTitle(platform::kApplicationTitle);
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setMinimumDuration(progressDelayMs);
        // With these two on, a report of 100 would reset and hide the dialog; with them off it
        // stays until this object is destroyed.
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        // Escape would only hide the dialog and let the work go on unseen.
        QObject::connect(&dialog_, &QDialog::rejected, &dialog_, &QProgressDialog::cancel);
        // Setting the first value starts the dialog's timing of the delay.
        dialog_.setValue(0);
    }
    // The callback holds a pointer to this object and must not be called after it is gone. It
    // returns false once Cancel was pressed, which asks the work to stop.
    engine::ProgressCallback callback() {
        return [this](qint64 done, qint64 total) {
            // A total of 0 leaves the bar where it is instead of dividing by it. The product is
            // formed in 64 bits before the cast: 50,000,000 of 200,000,000 gives 5,000,000,000,
            // too large for an int, and then 25.
            if (total > 0) {
                dialog_.setValue(static_cast<int>(done * 100 / total));
            }
            // On its own the dialog takes in a click only when its value changes, and shows
            // after the delay only on a new value: neither happens while the work waits.
            QCoreApplication::processEvents();
            return !dialog_.wasCanceled();
        };
    }

  private:
    QProgressDialog dialog_;
};

// This is also the first place in DatabaseCandidates when both use the same home folder, so a
// later start finds the copy before an original kept elsewhere.
QString ConversionTarget(const core::AppCore& core) {
    return QDir(core.roots.home).filePath(QStringLiteral("tavi/tavi.mdb"));
}

QString ConversionQuestion(const QString& path, const QString& target) {
    // Where the old file has the copy's own name it must give it up: the reader is told
    // where the original goes.
    const QString question =
        engine::isSameFile(path, target)
            ? QCoreApplication::translate(
                  "OldFormatBook",
                  "The book file %1 is in the old Access format. Orlenta keeps your notes in its "
                  "own format, so it will make a converted copy under that name and keep the "
                  "original file, unchanged, as %2.")
            : QCoreApplication::translate(
                  "OldFormatBook",
                  "The book file %1 is in the old Access format. Orlenta keeps your notes in its "
                  "own format, so it will make a converted copy at %2. The original file is not "
                  "changed.");
    // Both names go in with one call to arg, so a "%2" inside the first path is not taken for the
    // second placeholder.
    return question.arg(path,
                        engine::isSameFile(path, target) ? engine::setAsidePath(target) : target) +
           QStringLiteral("\r\n\r\n") +
           QCoreApplication::translate("OldFormatBook", "Convert it now?");
}

// The progress dialog lives only inside this function, so it is gone before the caller shows a
// message about the result.
std::variant<std::unique_ptr<engine::BookFile>, engine::OpenError> ReadWhole(core::AppCore& core,
                                                                             const QString& path) {
    ConversionProgress progress(
        core.messages.parentWindow(),
        QCoreApplication::translate("OldFormatBook", "Reading the book..."));
    return engine::BookFile::openOldFormat(path, progress.callback());
}

QString CannotOpen(const QString& path, const QString& reason) {
    return QCoreApplication::translate("OldFormatBook",
                                       "Orlenta cannot open the book file %1\r\n\r\n%2")
        .arg(path, reason);
}

}  // namespace

// A book in another format returns true at once, with no question asked and the control unchanged.
bool HandleOldFormatBook(core::AppCore& core, engine::DataControl& data) {
    const QString path = data.databaseName();
    if (!engine::isAccessFormatFile(path)) {
        return true;
    }
    const QString target = ConversionTarget(core);
    const QString folder = QFileInfo(target).path();
    const platform::MessageAnswer answer = core.platform.messages.show(
        core.messages.parentWindow(), platform::kApplicationTitle, ConversionQuestion(path, target),
        platform::MessageIcon::Question, platform::MessageButtons::YesNo);

    if (answer == platform::MessageAnswer::Yes) {
        // Noted before mkpath, since afterwards the folder exists either way and a failed
        // conversion could not tell whether it may remove it. Only this last folder is removed
        // again, not parents that mkpath had to make.
        const bool folderWasThere = QFileInfo(folder).isDir();
        if (!QDir().mkpath(folder)) {
            core.message(QCoreApplication::translate(
                             "OldFormatBook",
                             "The book file %1 could not be converted: the folder %2 "
                             "cannot be made. The original file is unchanged.")
                             .arg(path, folder),
                         platform::MessageIcon::Critical);
            return false;
        }
        // The progress goes before the outcome is told.
        const engine::Result<void> converted = [&] {
            ConversionProgress progress(
                core.messages.parentWindow(),
                QCoreApplication::translate("OldFormatBook",
                                            "Converting the book to Orlenta's format..."));
            engine::ConversionOptions options;
            options.acceptConvertedTarget = true;
            options.progress = progress.callback();
            return engine::convertAccessBook(path, target, options);
        }();
        if (!converted && !folderWasThere) {
            QDir().rmdir(folder);  // made for the copy alone; rmdir leaves a folder not empty
        }
        // A cancel is also a failed result, so it is tested first; otherwise it would be shown as
        // a critical error.
        if (!converted && converted.error().cancelled) {
            core.message(converted.message() + QStringLiteral("\r\n\r\n") +
                             QCoreApplication::translate(
                                 "OldFormatBook",
                                 "Orlenta will now close. To read the book without "
                                 "converting it, start Orlenta again and answer No."),
                         platform::MessageIcon::Information);
            return false;
        }
        if (!converted) {
            core.message(converted.message(), platform::MessageIcon::Critical);
            return false;
        }
        // Only the name is changed here; the converted copy is not opened by this function.
        data.setDatabaseName(target);
        return true;
    }

    // Any answer other than Yes leads here. Nothing is written on this path, and the control gets
    // the opened book itself rather than a new name.
    auto opened = ReadWhole(core, path);
    // The cancel is singled out before the other open errors because it gets its own text and a
    // milder icon.
    if (auto* problem = std::get_if<engine::OpenError>(&opened);
        problem && problem->kind == engine::OpenFailure::Cancelled) {
        core.message(problem->message + QStringLiteral("\r\n\r\n") +
                         QCoreApplication::translate(
                             "OldFormatBook",
                             "Orlenta will now close. Nothing has been saved, and the "
                             "book file is unchanged."),
                     platform::MessageIcon::Information);
        return false;
    }
    if (auto* problem = std::get_if<engine::OpenError>(&opened)) {
        core.message(CannotOpen(path, problem->message), platform::MessageIcon::Critical);
        return false;
    }
    // Both error cases have returned by now, so the variant holds the file, and its ownership
    // moves to the control.
    data.useFile(std::move(std::get<std::unique_ptr<engine::BookFile>>(opened)));
    return true;
}

void FinishInterruptedConversion(core::AppCore& core) {
    // Success is silent. A failure is shown but not returned, so the caller carries on either way.
    if (const auto finished = engine::finishInterruptedConversion(ConversionTarget(core));
        !finished) {
        core.message(finished.message(), platform::MessageIcon::Exclamation);
    }
}

void SetOldFormatProgressDelay(int milliseconds) {
    progressDelayMs = milliseconds;
}

}  // namespace orlenta::app
