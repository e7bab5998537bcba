#pragma once

// What the query tests share: opening the query dialog, and a book of forty sections of
// which twelve mention a lamp.
#include "AppHarness.h"

#include "search/QueryFrame.h"
#include "search/frmQuery.h"

#include <QPushButton>
#include <QTest>

namespace orlenta::testing::queries {

using search::frmQuery;

inline frmQuery* clickQuery(AppHarness& app) {
    QTest::mouseClick(app.window().famQuery->cmdQuery[search::QueryButton::Query], Qt::LeftButton);
    return openWindow<frmQuery>();
}

// Forty sections, two per page; every third of the first 36 (3, 6, ... 36) mentions a lamp.
inline std::vector<FixtureRow> lampRows() {
    std::vector<FixtureRow> rows;
    for (int i = 1; i <= 40; ++i) {
        const QString body = i % 3 == 0 && i <= 36
                                 ? QStringLiteral("The lamp of section %1.").arg(i)
                                 : QStringLiteral("Section %1 in the dark.").arg(i);
        rows.push_back({i, 3 + (i - 1) / 2, std::nullopt, body, std::nullopt});
    }
    return rows;
}

// The lamp book shown two sections a page.
inline bool startOnLampBook(AppHarness& app) {
    app.writeSettingsFile("[Settings]\nParagraphsPerPage=2\n");
    return app.startWith(lampRows());
}

}  // namespace orlenta::testing::queries
