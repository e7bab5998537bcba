/*
 * Builds, as locals of one function, the objects that live for the whole run. A command line that
 * asks for anything but a run is answered and ends the process at once. Otherwise the desktop
 * seams and the settings store go into an AppCore, the main window is started on that core, and
 * the event loop's result becomes the exit code. Locals are destroyed in reverse order, so each
 * object outlives those declared after it.
 */
#include "app/CommandLine.h"
#include "app/DatabaseLocation.h"
#include "app/Startup.h"
#include "app/TerminationClose.h"
#include "app/Translations.h"
#include "app/frmMain.h"
#include "core/AppCore.h"
#include "platform/CommonDialogs.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    // --help, --version and wrong arguments are answered before QApplication, which would
    // need a display.
    const orlenta::app::CommandLineRequest request =
        orlenta::app::ReadCommandLine(orlenta::app::ArgumentsOf(argc, argv));
    if (request.action != orlenta::app::CommandLineRequest::Action::Run) {
        return orlenta::app::AnswerCommandLine(request, argc, argv);
    }
    QApplication application(argc, argv);
    const orlenta::app::Translations translations(QLocale::system());
    orlenta::app::SetUpApplication();

    // These and the settings store come before the core, which keeps references to the platform
    // and the store and so must be destroyed first.
    orlenta::platform::QtMessageBoxes messages;
    orlenta::platform::QtCommonDialogs dialogs;
    orlenta::platform::QtPointer pointer;
    orlenta::platform::QtBeeper beeper;
    orlenta::platform::QtClipboard clipboard;
    orlenta::platform::Platform platform{messages, dialogs, pointer, beeper, clipboard};
    orlenta::platform::IniSettingsStore settings(
        orlenta::platform::IniSettingsStore::defaultPath());

    orlenta::core::AppCore core(
        platform, settings,
        {QDir::homePath(),
         orlenta::app::InstalledDataDir(QCoreApplication::applicationDirPath(),
                                        orlenta::app::ConfiguredInstallLayout()),
         QDir::currentPath(), qEnvironmentVariable("XDG_DATA_HOME"),
         qEnvironmentVariable("XDG_CACHE_HOME")});
    std::unique_ptr<orlenta::app::frmMain> main = orlenta::app::StartOrlenta(core);
    if (!main) {
        return 1;
    }
    // Both are handed the window, so they are declared after it and go before it does.
    const auto termination = orlenta::app::CloseOnTermination(*main);
    const orlenta::app::NoteSaveOnExit onDisplayGone(*main);
    return QApplication::exec();
}
