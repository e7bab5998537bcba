#include "app/Startup.h"

#include "app/BookOpenAhead.h"
#include "app/DatabaseLocation.h"
#include "app/OldFormatBook.h"
#include "app/ResumePlace.h"
#include "app/Settings.h"
#include "app/WindowIcon.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "core/AppCore.h"
#include "engine/oldformat/AccessBook.h"

#include <QApplication>

namespace orlenta::app {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Orlenta"));
    // Ties the windows to the installed menu entry, which names the icon the desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orlenta.Orlenta"));
    WindowIcon::SetAfterFirstPaint();
}

std::unique_ptr<frmMain> StartOrlenta(core::AppCore& core) {
    core.BuildTables();
    LoadSettings(core);
    FinishInterruptedConversion(core);
    // Where the main window will find the book; the window itself tells when it is nowhere,
    // and an old-format book is first converted or kept read-only, as the reader says. It
    // starts opening before anything here measures a font, so that loading the system's
    // font configuration (the splash's first twips) overlaps it.
    std::optional<BookOpenAhead> ahead;
    if (const std::optional<QString> found = LocateDatabase(core.roots);
        found && !engine::isAccessFormatFile(*found)) {
        ahead.emplace(*found, core.LastSection,
                      core.LastSection ? ResumePlace(core.roots).read(*found, *core.LastSection)
                                       : std::nullopt);
    }

    auto splash = std::make_unique<frmSplash>(core.twips);
    splash->show();
    QCoreApplication::processEvents();

    auto main = std::make_unique<frmMain>(core);
    // From now on what is said is said over the main window.
    core.messages.showOver(main.get());
    if (!main->Load()) {
        return nullptr;
    }
    splash.reset();
    if (!HandleOldFormatBook(core, main->data())) {
        return nullptr;
    }
    main->show();
    if (!main->OpenBook(ahead ? &*ahead : nullptr)) {
        main->hide();
        return nullptr;
    }
    return main;
}

}  // namespace orlenta::app
