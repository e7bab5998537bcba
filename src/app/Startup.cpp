#include "app/Startup.h"

#include "app/OldFormatBook.h"
#include "app/Settings.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "core/AppCore.h"

#include <QCoreApplication>

namespace orlenta::app {

std::unique_ptr<frmMain> StartOrlenta(core::AppCore& core) {
    core.BuildTables();
    LoadSettings(core);

    auto splash = std::make_unique<frmSplash>(core.twips);
    splash->show();
    QCoreApplication::processEvents();

    auto main = std::make_unique<frmMain>(core);
    if (!main->Load()) {
        return nullptr;
    }
    splash.reset();
    if (!HandleOldFormatBook(core, main->data())) {
        return nullptr;
    }
    main->show();
    if (!main->OpenBook()) {
        main->hide();
        return nullptr;
    }
    return main;
}

}  // namespace orlenta::app
