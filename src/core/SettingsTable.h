#pragma once

#include "core/BookmarkSlots.h"
#include "core/DisplaySettings.h"
#include "engine/base/Result.h"

#include <QString>

#include <limits>
#include <optional>

namespace orlenta::platform {
class SettingsStore;
}

namespace orlenta::core {

// How a value is written in the settings store.
enum class StoredForm {
    Text,            // the text itself
    WholeNumber,     // decimal text; a stored text outside [low, high] reads as the default
    MinusOneOrZero,  // a boolean as "-1" or "0"; any other whole number reads as true
    TrueOrFalse,     // a boolean as "True" or "False"
};

// One key of the settings store. The key is spelled as it is written; reading matches it
// without regard to case, so a file written with another spelling still reads back.
struct Setting {
    QString key;
    StoredForm form;
    // The default, in its stored form: what an absent or unreadable value reads as, and the
    // value a run starts with before anything is read.
    QString fallback;
    qint32 low = std::numeric_limits<qint32>::min();
    qint32 high = std::numeric_limits<qint32>::max();
};

// Every start sets the note pane to this height, whatever was stored.
inline constexpr qint16 kNoteHeightAtStart = 700;

// Where the stored values live while the program runs.
struct StoredValues {
    DisplaySettings& display;
    QString& CommunityName;
    BookmarkSlots& bookmarks;
    // The section that began the page at the last exit; none before a page was ever shown.
    std::optional<qint32>& LastSection;
    // Whether finds, queries and the note and topic searches ignore accents.
    bool& IgnoreAccents;
};

// The community name on its own, which the wizard stores as soon as the reader confirms it.
Setting CommunityNameSetting();

// The table itself: each key once, in the order the keys are written, paired with the value
// it keeps. visit is called as visit(const Setting&, T& value) with T one of QString, qint16,
// qint32, bool, QVariant (a bookmark's ID, kept as whatever was read or assigned) and
// std::optional<qint32> (a number that may be unknown: absent or unreadable, it is none, and
// none is not written).
template <typename Visit>
void ForEachBookmarkSetting(BookmarkSlots& marks, Visit&& visit) {
    for (int i = 0; i < BookmarkSlots::kCount; ++i) {
        const auto slot = static_cast<size_t>(i);
        const QString n = QString::number(i);
        visit(Setting{QStringLiteral("BookMarkText") + n, StoredForm::Text, QString()},
              marks.text[slot]);
        visit(Setting{QStringLiteral("BookMarkSection") + n, StoredForm::Text, QString()},
              marks.section[slot]);
        visit(Setting{QStringLiteral("BookMarkPage") + n, StoredForm::Text, QString()},
              marks.page[slot]);
        visit(Setting{QStringLiteral("BookMarkID") + n, StoredForm::Text, QString()},
              marks.id[slot]);
    }
}

template <typename Visit>
void ForEachSetting(StoredValues values, Visit&& visit) {
    DisplaySettings& d = values.display;
    const auto number = [](const char* key, const char* fallback, qint32 low, qint32 high) {
        return Setting{QString::fromLatin1(key), StoredForm::WholeNumber,
                       QString::fromLatin1(fallback), low, high};
    };
    constexpr qint32 kInt16Low = std::numeric_limits<qint16>::min();
    constexpr qint32 kInt16High = std::numeric_limits<qint16>::max();
    constexpr qint32 kInt32Low = std::numeric_limits<qint32>::min();
    constexpr qint32 kInt32High = std::numeric_limits<qint32>::max();

    visit(number("ForeColor", "16777215", kInt32Low, kInt32High), d.ForeColor);
    visit(number("BackColor", "16711680", kInt32Low, kInt32High), d.BackColor);
    visit(Setting{QStringLiteral("FontName"), StoredForm::Text, QStringLiteral("Times New Roman")},
          d.FontName);
    visit(number("FontSize", "12", 1, kLargestFontSize), d.FontSize);
    visit(Setting{QStringLiteral("FontBold"), StoredForm::MinusOneOrZero, QStringLiteral("0")},
          d.FontBold);
    visit(Setting{QStringLiteral("FontItalic"), StoredForm::MinusOneOrZero, QStringLiteral("0")},
          d.FontItalic);
    visit(number("ParagraphsPerPage", "4", 1, 10), d.ParagraphsPerPage);
    visit(number("NoteHeight", "500", kInt16Low, kInt16High), d.NoteHeight);
    visit(Setting{QStringLiteral("ViewNote"), StoredForm::TrueOrFalse, QStringLiteral("True")},
          d.ViewNote);
    visit(CommunityNameSetting(), values.CommunityName);
    ForEachBookmarkSetting(values.bookmarks, visit);
    visit(Setting{QStringLiteral("LastSection"), StoredForm::WholeNumber, QString(), 0, kInt32High},
          values.LastSection);
    visit(
        Setting{QStringLiteral("IgnoreAccents"), StoredForm::TrueOrFalse, QStringLiteral("False")},
        values.IgnoreAccents);
}

// Every value from the store; an absent key, or a value that is not of its form or out of
// its range, takes its default.
void LoadSettingValues(const platform::SettingsStore& store, StoredValues values);
// Every value set to its default, as on a first run.
void SetDefaultSettingValues(StoredValues values);
// Every key written, changed or not, in one batch; a failure says why the store could not
// keep them.
engine::Result<void> SaveSettingValues(platform::SettingsStore& store, StoredValues values);

// The forty bookmark keys alone: written in one go as soon as a bookmark is confirmed.
engine::Result<void> SaveBookmarkSlots(platform::SettingsStore& store, BookmarkSlots& marks);

}  // namespace orlenta::core
