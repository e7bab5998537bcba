#pragma once

#include "engine/base/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace orlenta::platform {

// Per-user store of text values by key, one section of one INI file. Keys are matched
// without regard to case and each key has one entry whatever its spelling; the
// spelling last written is the one the file shows.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual QString value(const QString& key, const QString& defaultValue) const = 0;
    virtual void setValue(const QString& key, const QString& value) = 0;

    // Writes between these two may be gathered into one write of the store.
    virtual void beginBatch() {}
    // A failure says why the gathered writes could not be stored, in words for the reader.
    virtual engine::Result<void> endBatch() { return {}; }
    // The file the values live in; empty for a store that keeps them elsewhere.
    virtual QString filePath() const { return QString(); }
    // Why the stored values could not be read, so that the defaults stand in for them and
    // the store is left as it was; empty when they were read (or there were none).
    virtual QString readProblem() const { return QString(); }
};

// $XDG_CONFIG_HOME/tavi/tavi.ini (default ~/.config/tavi/tavi.ini), section [Settings].
// Writes go to disk at once, atomically; a batch defers them to its end. A file that is
// there but could not be read is never written over.
class IniSettingsStore : public SettingsStore {
  public:
    explicit IniSettingsStore(QString filePath);
    static QString defaultPath();

    QString value(const QString& key, const QString& defaultValue) const override;
    void setValue(const QString& key, const QString& value) override;

    void beginBatch() override;
    // Writes the file if anything changed; a failure says why it could not be written.
    engine::Result<void> endBatch() override;
    QString filePath() const override { return filePath_; }
    QString readProblem() const override { return readProblem_; }

  private:
    struct Entry {
        QString key;
        QString value;
    };
    void load();
    engine::Result<void> save();
    std::vector<Entry>::iterator find(const QString& key);
    std::vector<Entry>::const_iterator find(const QString& key) const;

    QString filePath_;
    // Every line that is not an entry of [Settings], byte for byte as it was read; the
    // section itself is written before otherLines_[settingsAt_] (at the end when -1).
    QList<QByteArray> otherLines_;
    qsizetype settingsAt_ = -1;
    std::vector<Entry> entries_;
    int batchDepth_ = 0;
    bool dirty_ = false;
    QString readProblem_;
};

// Conversions of stored texts. A text that is not a number gives nullopt; the caller
// then uses its own default. Fractions round to the nearest whole number, halves to even.
std::optional<qint64> parseWholeNumber(const QString& text);
std::optional<qint16> parseInt16(const QString& text);
std::optional<qint32> parseInt32(const QString& text);
// "True"/"False" (any case), and the numeric forms -1/0 for robustness.
std::optional<bool> parseBoolean(const QString& text);

}  // namespace orlenta::platform
