/*
 * Carries settings between typed variables and the text kept in a settings store. ForEachSetting()
 * and ForEachBookmarkSetting() pair Setting rows with variables and pass them to a Reader or
 * Writer, where the variable's type picks the overload. The row gives the key, the default text,
 * the allowed range and the stored form of a boolean. Loading and setting defaults share the
 * Reader, so defaults go through the same parsing as stored text. Saving brackets its writes in a
 * batch, whose end gives the result.
 */
#include "core/SettingsTable.h"

#include "platform/SettingsStore.h"

#include <optional>

namespace orlenta::core {
namespace {

// Reads each value from its stored text; the default's own text when the key is absent.
class Reader {
  public:
    // A null store makes stored() answer with the row's default text.
    explicit Reader(const platform::SettingsStore* store) : store_(store) {}

    void operator()(const Setting& setting, QString& value) const { value = stored(setting); }
    void operator()(const Setting& setting, QVariant& value) const { value = stored(setting); }
    void operator()(const Setting& setting, qint16& value) const {
        // A row's range keeps a 16-bit value within 16 bits.
        Q_ASSERT(setting.low >= std::numeric_limits<qint16>::min() &&
                 setting.high <= std::numeric_limits<qint16>::max());
        value = static_cast<qint16>(wholeNumber(setting));
    }
    void operator()(const Setting& setting, qint32& value) const { value = wholeNumber(setting); }
    // Unlike the plain numbers, a stored text that does not parse or lies out of range leaves this
    // value empty instead of giving the default.
    void operator()(const Setting& setting, std::optional<qint32>& value) const {
        value = inRange(setting, platform::parseWholeNumber(stored(setting)));
    }
    void operator()(const Setting& setting, bool& value) const {
        if (setting.form == StoredForm::TrueOrFalse) {
            value = platform::parseBoolean(stored(setting))
                        .value_or(*platform::parseBoolean(setting.fallback));
            return;
        }
        // Any whole number the old forms could hold counts; only 0 is false.
        const Setting asNumber{setting.key, StoredForm::WholeNumber, setting.fallback,
                               std::numeric_limits<qint16>::min(),
                               std::numeric_limits<qint16>::max()};
        // Both -1 and 1 read as true. A stored 40000 is beyond 16 bits, so the default decides.
        value = wholeNumber(asNumber) != 0;
    }

  private:
    QString stored(const Setting& setting) const {
        return store_ ? store_->value(setting.key, setting.fallback) : setting.fallback;
    }
    // The default must itself parse as a 32-bit number, since it is dereferenced unchecked. An
    // out-of-range value is replaced, not clamped: with a range of 1 to 10 and a default of 5, a
    // stored 12 gives 5.
    qint32 wholeNumber(const Setting& setting) const {
        const qint32 fallback = *platform::parseInt32(setting.fallback);
        return inRange(setting, platform::parseWholeNumber(stored(setting))).value_or(fallback);
    }
    static std::optional<qint32> inRange(const Setting& setting, std::optional<qint64> number) {
        // The limits are compared before the cast, so a number too large for 32 bits is not first
        // wrapped into the range.
        if (number && *number >= setting.low && *number <= setting.high) {
            return static_cast<qint32>(*number);
        }
        return std::nullopt;
    }

    const platform::SettingsStore* store_;
};

class Writer {
  public:
    explicit Writer(platform::SettingsStore& store) : store_(store) {}

    void operator()(const Setting& setting, const QString& value) const {
        store_.setValue(setting.key, value);
    }
    void operator()(const Setting& setting, const QVariant& value) const {
        store_.setValue(setting.key, value.toString());
    }
    void operator()(const Setting& setting, qint16 value) const {
        store_.setValue(setting.key, QString::number(value));
    }
    void operator()(const Setting& setting, qint32 value) const {
        store_.setValue(setting.key, QString::number(value));
    }
    void operator()(const Setting& setting, const std::optional<qint32>& value) const {
        // An empty value writes nothing, so this call does not clear a text already stored under
        // the key.
        if (value) {
            store_.setValue(setting.key, QString::number(*value));
        }
    }
    void operator()(const Setting& setting, bool value) const {
        if (setting.form == StoredForm::TrueOrFalse) {
            store_.setValue(setting.key, value ? QStringLiteral("True") : QStringLiteral("False"));
        } else {
            // True is written as -1, which the Reader takes as true like any other nonzero number
            // in range.
            store_.setValue(setting.key, QString::number(value ? -1 : 0));
        }
    }

  private:
    platform::SettingsStore& store_;
};

}  // namespace

Setting CommunityNameSetting() {
    return Setting{QStringLiteral("Communityname"), StoredForm::Text,
                   QStringLiteral("The Local Spiritual Assembly of the Sarenics of ")};
}

void LoadSettingValues(const platform::SettingsStore& store, StoredValues values) {
    ForEachSetting(values, Reader(&store));
}

void SetDefaultSettingValues(StoredValues values) {
    ForEachSetting(values, Reader(nullptr));
}

engine::Result<void> SaveSettingValues(platform::SettingsStore& store, StoredValues values) {
    store.beginBatch();
    ForEachSetting(values, Writer(store));
    return store.endBatch();
}

engine::Result<void> SaveBookmarkSlots(platform::SettingsStore& store, BookmarkSlots& marks) {
    store.beginBatch();
    // Visits the bookmark rows alone, so the other settings need not be at hand to save a
    // bookmark.
    ForEachBookmarkSetting(marks, Writer(store));
    return store.endBatch();
}

}  // namespace orlenta::core
