#pragma once

#include <QString>

namespace orlenta::core {

// The largest font size the panes are given: beyond it they show only the background.
inline constexpr qint16 kLargestFontSize = 400;

// How the page and the note pane look, and how many sections make a page. The values a run
// starts with come from the settings table (core/SettingsTable.h), not from here.
struct DisplaySettings {
    QString FontName;
    qint16 FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    qint16 ParagraphsPerPage = 0;
    qint32 ForeColor = 0;
    qint32 BackColor = 0;
    qint16 NoteHeight = 0;
    bool ViewNote = false;
};

// How many records past the one a page begins with its composition reads: the rest of its
// sections, and one more, which tells whether the book ends there.
inline int RecordsReadPastPageStart(const DisplaySettings& settings) {
    return settings.ParagraphsPerPage > 1 ? settings.ParagraphsPerPage : 1;
}

}  // namespace orlenta::core
