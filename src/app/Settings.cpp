#include "app/Settings.h"

#include "core/AppCore.h"
#include "core/BookmarkSettings.h"
#include "platform/LineBreak.h"

#include <QCoreApplication>

namespace orlenta::app {

using platform::kCrLf;

namespace {

const QString kDefaultCommunityName =
    QStringLiteral("The Local Spiritual Assembly of the Sarenics of ");

qint16 readInt16(const platform::SettingsStore& store, const QString& key, qint16 fallback,
                 qint16 low, qint16 high) {
    const auto value = platform::parseInt16(store.value(key, QString::number(fallback)));
    return value && *value >= low && *value <= high ? *value : fallback;
}

qint32 readInt32(const platform::SettingsStore& store, const QString& key, qint32 fallback) {
    return platform::parseInt32(store.value(key, QString::number(fallback))).value_or(fallback);
}

bool readFlag(const platform::SettingsStore& store, const QString& key, bool fallback) {
    return readInt16(store, key, fallback ? -1 : 0, -32768, 32767) != 0;
}

}  // namespace

void LoadSettings(core::AppCore& core) {
    const platform::SettingsStore& store = core.settings;
    core::DisplaySettings& s = core.displaySettings;
    s.FontName = store.value(QStringLiteral("FontName"), QStringLiteral("Times New Roman"));
    s.FontSize = readInt16(store, QStringLiteral("FontSize"), 12, 1, core::kLargestFontSize);
    s.FontBold = readFlag(store, QStringLiteral("FontBold"), false);
    s.FontItalic = readFlag(store, QStringLiteral("FontItalic"), false);
    s.ParagraphsPerPage = readInt16(store, QStringLiteral("ParagraphsPerPage"), 4, 1, 10);
    s.ForeColor = readInt32(store, QStringLiteral("Forecolor"), 16777215);
    s.BackColor = readInt32(store, QStringLiteral("BackColor"), 16711680);
    s.NoteHeight = readInt16(store, QStringLiteral("NoteHeight"), 500, -32768, 32767);
    s.ViewNote =
        platform::parseBoolean(store.value(QStringLiteral("ViewNote"), QStringLiteral("True")))
            .value_or(true);
    core.CommunityName = store.value(QStringLiteral("CommunityName"), kDefaultCommunityName);
    core::LoadBookmarkSlots(store, core.bookmarks);
    if (!store.readProblem().isEmpty()) {
        core.message(store.readProblem() + kCrLf + kCrLf +
                         QStringLiteral("Orlenta starts with the default settings and leaves "
                                        "that file as it is, so the settings of this session "
                                        "will not be saved."),
                     platform::MessageIcon::Exclamation);
    }
}

void SaveSettings(core::AppCore& core) {
    platform::SettingsStore& store = core.settings;
    store.beginBatch();
    const core::DisplaySettings& s = core.displaySettings;
    store.setValue(QStringLiteral("ForeColor"), QString::number(s.ForeColor));
    store.setValue(QStringLiteral("BackColor"), QString::number(s.BackColor));
    store.setValue(QStringLiteral("FontName"), s.FontName);
    store.setValue(QStringLiteral("FontSize"), QString::number(s.FontSize));
    store.setValue(QStringLiteral("FontBold"), QString::number(s.FontBold ? -1 : 0));
    store.setValue(QStringLiteral("FontItalic"), QString::number(s.FontItalic ? -1 : 0));
    store.setValue(QStringLiteral("ParagraphsPerPage"), QString::number(s.ParagraphsPerPage));
    store.setValue(QStringLiteral("NoteHeight"), QString::number(s.NoteHeight));
    store.setValue(QStringLiteral("ViewNote"),
                   s.ViewNote ? QStringLiteral("True") : QStringLiteral("False"));
    store.setValue(QStringLiteral("Communityname"), core.CommunityName);
    core::SaveBookmarkSlots(store, core.bookmarks);
    // The reader was told at start that an unread file is left alone.
    if (const engine::Result<void> saved = store.endBatch();
        !saved && store.readProblem().isEmpty()) {
        core.message(QStringLiteral("Your settings could not be saved.") + kCrLf + kCrLf +
                         saved.message() + kCrLf + kCrLf +
                         QStringLiteral("The settings file was left as it was."),
                     platform::MessageIcon::Exclamation);
    }
    QCoreApplication::processEvents();
}

}  // namespace orlenta::app
