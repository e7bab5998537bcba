#include "app/Startup.h"
#include "app/frmMain.h"
#include "core/AppCore.h"
#include "platform/CommonDialogs.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QFont>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orlenta"));
    // The window layout is in fixed twips, drawn for a small dialog font.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));

    orlenta::platform::QtMessageBoxes messages;
    orlenta::platform::QtCommonDialogs dialogs;
    orlenta::platform::QtPointer pointer;
    orlenta::platform::QtBeeper beeper;
    orlenta::platform::QtClipboard clipboard;
    orlenta::platform::Platform platform{messages, dialogs, pointer, beeper, clipboard};
    orlenta::platform::IniSettingsStore settings(
        orlenta::platform::IniSettingsStore::defaultPath());

    orlenta::core::AppCore core(platform, settings,
                                {QDir::homePath(), QStringLiteral(ORLENTA_DATA_DIR),
                                 QDir::currentPath(), qEnvironmentVariable("XDG_DATA_HOME")});
    std::unique_ptr<orlenta::app::frmMain> main = orlenta::app::StartOrlenta(core);
    if (!main) {
        return 1;
    }
    return QApplication::exec();
}
