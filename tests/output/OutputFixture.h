#pragma once

// The output commands on their own: over a fixture book, with a reading area whose page and
// note the test sets, and a plain window standing in for the main window; no program.
#include "AppHarness.h"

#include "engine/records/RecordSet.h"
#include "output/OutputCommands.h"
#include "output/StagedPagePrinter.h"
#include "reader/ReadingFrame.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace orlenta::testing {

class OutputFixture {
  public:
    // The caption the exported page starts with.
    inline static const QString kCaption = QStringLiteral("Orlenta - Section 1, p.3");

    OutputFixture() : area(app.core->twips, &mainWindow) {
        mainWindow.setWindowTitle(kCaption);
        mainWindow.resize(600, 400);
    }

    // Writes the book, opens all of it and shows the stand-in main window with this page
    // text; false when the book did not load.
    bool open(const std::vector<FixtureRow>& rows, const QString& page = QString()) {
        app.placeBook(rows);
        data.setDatabaseName(app.bookPath);
        if (!data.refresh()) {
            return false;
        }
        printer = std::make_unique<output::StagedPagePrinter>(app.core->platform.dialogs,
                                                              app.core->twips, data);
        commands = std::make_unique<output::OutputCommands>(
            *app.core, data, mainWindow, *area.txtMain, *area.txtNote, *printer,
            [](const engine::Section&) { return std::optional<QString>(); });
        area.txtMain->setText(page);
        mainWindow.show();
        return true;
    }

    QString pageText() const { return area.txtMain->text(); }

    AppHarness app;
    QWidget mainWindow;
    reader::ReadingFrame area;
    engine::DataControl data;
    std::unique_ptr<output::StagedPagePrinter> printer;
    std::unique_ptr<output::OutputCommands> commands;
};

}  // namespace orlenta::testing
