/*
 * Starts the program on a known book with chosen bookmarks, then turns its state back into strings
 * a test can compare. start writes the settings file before the program runs, so the slots arrive
 * by way of loading; standOn, openAdd and openEdit act on the running program, and menuCaptions
 * and slotsNow read the result. Marks go in and come out in the same "text|section|page|id" form.
 */
#pragma once

// What the bookmark tests share: a small book with Roman-numbered sections, slots written
// into the settings file, and reading the menu and the slots back.
#include "AppHarness.h"

#include "notes/frmAddBookMark.h"
#include "notes/frmBookMark.h"

#include <QAction>
#include <QDialog>
#include <QTest>

namespace orlenta::testing::bookmarks {

using notes::frmAddBookMark;
using notes::frmBookMark;

// Where a page is given it is the ID plus 2, so a mix-up of the two shows in a comparison. Section
// 2 has spaces round its numeral, section 3 has no numeral and section 5 no page.
inline std::vector<FixtureRow> romanRows() {
    return {
        {1, 3, QStringLiteral("I"), QStringLiteral("One."), std::nullopt},
        {2, 4, QStringLiteral(" II "), QStringLiteral("Two."), std::nullopt},
        {3, 5, std::nullopt, QStringLiteral("Three."), std::nullopt},
        {4, 6, QStringLiteral("IV"), QStringLiteral("Four."), std::nullopt},
        {5, std::nullopt, QStringLiteral("V"), QStringLiteral("Five."), std::nullopt},
        {6, 8, QStringLiteral("VI"), QStringLiteral("Six."), std::nullopt},
    };
}

// Slots as the settings file gives them: "text|section|page|id" per slot, from slot 0.
inline QByteArray slotLines(const QStringList& marks) {
    QByteArray lines;
    for (int i = 0; i < marks.size(); ++i) {
        const QStringList parts = marks[i].split(QLatin1Char('|'));
        // "Alpha|II|4|2" at index 1 gives BookMarkText1=Alpha, BookMarkSection1=II,
        // BookMarkPage1=4 and BookMarkID1=2; missing parts become empty values. The four parts are
        // filled in by one call, so a percent sign and digit inside a mark is not taken for a
        // placeholder.
        lines += QStringLiteral(
                     "BookMarkText%1=%2\nBookMarkSection%1=%3\nBookMarkPage%1=%4\n"
                     "BookMarkID%1=%5\n")
                     .arg(i)
                     .arg(parts.value(0), parts.value(1), parts.value(2), parts.value(3))
                     .toUtf8();
    }
    return lines;
}

inline bool start(AppHarness& app, const QStringList& marks = {}) {
    app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n" + slotLines(marks));
    return app.startWith(romanRows());
}

inline bool standOn(AppHarness& app, qint64 id) {
    return static_cast<bool>(app.records().findFirst(QStringLiteral("ID = %1").arg(id))) &&
           app.currentId() == id;
}

// The captions of items 3 to 11 with their indexes; a hidden item must have none.
inline QStringList menuCaptions(AppHarness& app) {
    QStringList captions;
    for (size_t i = notes::BookMarkMenu::FirstSlot; i <= notes::BookMarkMenu::LastSlot; ++i) {
        QAction* item = app.window().mnuBookMark[i];
        if (item->isVisible()) {
            captions << QStringLiteral("%1:%2").arg(i).arg(item->text());
        } else if (!item->text().isEmpty()) {
            // Listed rather than skipped, so that a caption left on a hidden item makes the
            // comparison fail.
            captions << QStringLiteral("hidden %1:%2").arg(i).arg(item->text());
        }
    }
    return captions;
}

// Slots 0 to 8 as "text|section|page|id".
inline QStringList slotsNow(AppHarness& app) {
    QStringList out;
    const core::BookmarkSlots& b = app.core->bookmarks;
    for (size_t k = 0; k < 9; ++k) {
        out << b.text[k] + '|' + b.section[k] + '|' + b.page[k] + '|' + b.id[k].toString();
    }
    return out;
}

// Empty slots as slotsNow prints them, to pad an expected list to nine: three empty fields and the
// ID -1.
inline QStringList cleared(int count) {
    return QStringList(count, QStringLiteral("|||-1"));
}

inline frmAddBookMark* openAdd(AppHarness& app) {
    app.window().mnuBookMark[notes::BookMarkMenu::Add]->trigger();
    return openWindow<frmAddBookMark>();
}

inline frmBookMark* openEdit(AppHarness& app) {
    app.window().mnuBookMark[notes::BookMarkMenu::Edit]->trigger();
    return openWindow<frmBookMark>();
}

inline void checkFixedModeless(QDialog* dialog) {
    // A failed check returns from this helper only; the calling test is marked as failed but runs
    // on.
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
}

}  // namespace orlenta::testing::bookmarks
