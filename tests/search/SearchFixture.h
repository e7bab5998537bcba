#pragma once

// The query commands on their own: over a fixture book, with the query frame and a find box
// in a plain window standing in for the main window; no program, and no page: composing
// one is only counted.
#include "AppHarness.h"

#include "engine/records/RecordSet.h"
#include "search/QueryCommands.h"
#include "search/QueryFrame.h"
#include "search/frmQuery.h"

#include <QLineEdit>
#include <QWidget>

#include <memory>

namespace orlenta::testing {

class SearchFixture {
  public:
    SearchFixture() : famQuery(app.core->twips, &window), txtFind(&window) {
        window.resize(600, 400);
    }

    // Writes the book, opens all of it and shows the stand-in main window; false when the
    // book did not load.
    bool open(const std::vector<FixtureRow>& rows) {
        app.placeBook(rows);
        data.setDatabaseName(app.bookPath);
        if (!data.refresh()) {
            return false;
        }
        commands = std::make_unique<search::QueryCommands>(*app.core, data, famQuery, txtFind,
                                                           window, [this] { ++pagesComposed; });
        window.show();
        return activate(&window);
    }

    // "&Query", as the button gives it: the dialog it opened, or null.
    search::frmQuery* showQuery() {
        commands->ShowQuery();
        return openWindow<search::frmQuery>();
    }

    AppHarness app;
    QWidget window;
    search::QueryFrame famQuery;
    QLineEdit txtFind;
    engine::DataControl data;
    int pagesComposed = 0;
    std::unique_ptr<search::QueryCommands> commands;
};

}  // namespace orlenta::testing
