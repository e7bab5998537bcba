/*
 * Keeps text values in memory and writes them to one section of an INI file, carrying the other
 * lines of that file along. The constructor loads the file once; after that value() answers from
 * entries_ without touching the disk. setValue() changes entries_ and saves at once, unless a
 * batch is open, when the outermost endBatch() does the writing. Each save rebuilds the whole file
 * from otherLines_ and entries_, with settingsAt_ marking where the section goes, and is refused
 * while readProblem_ is set.
 */
#include "platform/SettingsStore.h"

#include "platform/AtomicFile.h"
#include "platform/XdgFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace orlenta::platform {

namespace {

// load() finds the section by this name in any case; save() spells the header out itself, so the
// two must change together.
const QString kSectionName = QStringLiteral("Settings");

// A real settings file is a few kilobytes; anything far larger is not ours to parse.
constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;

// Values are written as they are, so the file stays readable; only what would break the
// line apart (and the escape character itself) is escaped.
QString encodeValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        // Doubling the backslash keeps C:\new intact: it is stored as C:\\new, whereas a single
        // backslash before the n would be read back as a line feed.
        if (c == QLatin1Char('\\')) {
            out += QLatin1String("\\\\");
        } else if (c == QLatin1Char('\r')) {
            out += QLatin1String("\\r");
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\\n");
        } else {
            out += c;
        }
    }
    return out;
}

// A backslash before anything but r, n or another backslash is kept as typed, so a
// hand-edited path such as C:\tavi reads back unchanged.
QString decodeValue(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash that ends the text has nothing to pair with and falls through to be kept.
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                // Skips the second character of the pair, so that it cannot start another escape.
                ++i;
                continue;
            }
            if (next == QLatin1Char('r')) {
                out += QLatin1Char('\r');
                ++i;
                continue;
            }
            if (next == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool isBlank(const QByteArray& line) {
    return line.trimmed().isEmpty();
}

// Gives the name between the brackets without outer blanks, so "[ Settings ]" counts as
// "Settings". An empty "[]" gives an empty name rather than nullopt, and so still ends the section
// before it.
std::optional<QString> sectionName(const QString& trimmedLine) {
    if (trimmedLine.size() >= 2 && trimmedLine.startsWith(QLatin1Char('[')) &&
        trimmedLine.endsWith(QLatin1Char(']'))) {
        return trimmedLine.mid(1, trimmedLine.size() - 2).trimmed();
    }
    return std::nullopt;
}

}  // namespace

IniSettingsStore::IniSettingsStore(QString filePath) : filePath_(std::move(filePath)) {
    // A save killed half-way leaves its temporary beside the file; nothing else will.
    RemoveStaleTemporaries(filePath_);
    load();
}

QString IniSettingsStore::defaultPath() {
    return XdgPath(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath(),
                   QStringLiteral("/.config"), QStringLiteral("tavi/tavi.ini"));
}

void IniSettingsStore::load() {
    otherLines_.clear();
    entries_.clear();
    settingsAt_ = -1;

    // Empty from here on unless a check below fails. A missing file is no problem, so the first
    // save may create it.
    readProblem_.clear();

    const QFileInfo info(filePath_);
    if (!info.exists() || info.isDir()) {
        return;
    }
    const QString shown = QDir::toNativeSeparators(filePath_);
    // Opening a pipe would block start-up until something wrote to it.
    if (!info.isFile()) {
        readProblem_ =
            QCoreApplication::translate(
                "SettingsStore", "Your settings file %1 is not a plain file, so it was not read.")
                .arg(shown);
        return;
    }
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly)) {
        readProblem_ = QCoreApplication::translate("SettingsStore",
                                                   "Your settings file %1 could not be read (%2).")
                           .arg(shown, file.errorString());
        return;
    }
    // Asks for one byte over the limit, so an oversized file shows itself without being read
    // whole.
    const QByteArray data = file.read(kMaxFileSize + 1);
    if (data.size() > kMaxFileSize) {
        readProblem_ = QCoreApplication::translate(
                           "SettingsStore",
                           "Your settings file %1 is larger than %2 MB, far too large to be "
                           "a settings file, so it was not read.")
                           .arg(shown)
                           .arg(kMaxFileSize / (1024 * 1024));
        return;
    }
    // A failed read() only returns fewer bytes; without this check a partly read file would pass
    // as complete, and the next save would drop the rest.
    if (file.error() != QFileDevice::NoError) {
        readProblem_ = QCoreApplication::translate("SettingsStore",
                                                   "Your settings file %1 could not be read (%2).")
                           .arg(shown, file.errorString());
        return;
    }

    QList<QByteArray> lines = data.split('\n');
    // The split leaves an empty piece after a final line feed, and one for an empty file. Kept, it
    // would add a blank line to the file at each save.
    if (data.endsWith('\n') || data.isEmpty()) {
        lines.removeLast();
    }
    bool inSettings = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& raw = lines[i];
        // Only the parsed copy loses its carriage return and byte order mark; raw goes into
        // otherLines_ untouched.
        QByteArray bytes = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (i == 0 && bytes.startsWith("\xEF\xBB\xBF")) {
            bytes.remove(0, 3);
        }
        const QString line = QString::fromUtf8(bytes);
        const QString trimmed = line.trimmed();

        if (const auto name = sectionName(trimmed)) {
            inSettings = name->compare(kSectionName, Qt::CaseInsensitive) == 0;
            if (!inSettings) {
                otherLines_.append(raw);
            } else if (settingsAt_ < 0) {
                // The first [Settings] header fixes the place as the number of other lines before
                // it. Entries of a later [Settings] section join the same list, so save() writes a
                // single section.
                settingsAt_ = otherLines_.size();
            }
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const bool comment =
            trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
        // A line without "=" or with nothing before it gets an empty key and is kept among the
        // other lines.
        const QString key = equals < 0 ? QString() : line.left(equals).trimmed();
        if (!inSettings || comment || key.isEmpty()) {
            otherLines_.append(raw);
            continue;
        }
        // The first entry of a key wins; later spellings of it are dropped.
        if (find(key) == entries_.end()) {
            // The key is trimmed but the value is not: "Name = a" gives the key "Name" and the
            // value " a", blank included.
            entries_.push_back(Entry{key, decodeValue(line.mid(equals + 1))});
        }
    }
}

engine::Result<void> IniSettingsStore::save() {
    // Writing over a file that was never read would throw away whatever it holds.
    if (!readProblem_.isEmpty()) {
        return engine::Error{
            QCoreApplication::translate("SettingsStore",
                                        "%1 could not be written: it was not read at start, "
                                        "so it was left as it was.")
                .arg(QDir::toNativeSeparators(filePath_))};
    }
    QByteArray section = "[Settings]\n";
    for (const Entry& entry : entries_) {
        section += entry.key.toUtf8() + '=' + encodeValue(entry.value).toUtf8() + '\n';
    }
    QByteArray out;
    for (qsizetype i = 0; i < otherLines_.size(); ++i) {
        if (i == settingsAt_) {
            out += section;
        }
        out += otherLines_[i] + '\n';
    }
    // The loop never reaches an index equal to the line count, so a section that belongs at the
    // end, or has no place yet, is added here.
    if (settingsAt_ < 0 || settingsAt_ >= otherLines_.size()) {
        out += section;
    }

    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(folder)) {
        return engine::Error{
            QCoreApplication::translate("SettingsStore",
                                        "%1 could not be written: the folder %2 could not be made.")
                .arg(QDir::toNativeSeparators(filePath_), QDir::toNativeSeparators(folder))};
    }
    return WriteFileAtomically(filePath_, out);
}

QString IniSettingsStore::value(const QString& key, const QString& defaultValue) const {
    const auto it = find(key);
    return it == entries_.end() ? defaultValue : it->value;
}

void IniSettingsStore::setValue(const QString& key, const QString& value) {
    if (const auto it = find(key); it != entries_.end()) {
        // Takes over the caller's spelling, so the file shows the one last written.
        it->key = key;
        it->value = value;
    } else {
        if (settingsAt_ < 0) {
            // A new section goes at the end, set off from what comes before it.
            if (!otherLines_.isEmpty() && !isBlank(otherLines_.last())) {
                otherLines_.append(QByteArray());
            }
            settingsAt_ = otherLines_.size();
        }
        entries_.push_back(Entry{key, value});
    }
    dirty_ = true;
    // If the save fails, dirty_ stays set, so the next setValue() or endBatch() outside any other
    // batch tries again with the value still in memory.
    if (batchDepth_ == 0 && save()) {
        dirty_ = false;
    }
}

void IniSettingsStore::beginBatch() {
    ++batchDepth_;
}

engine::Result<void> IniSettingsStore::endBatch() {
    if (batchDepth_ == 0) {
        return {};
    }
    // With two nested batches, the inner end brings the depth from 2 to 1 and writes nothing; the
    // outer one reaches 0 and writes once, if anything changed.
    if (--batchDepth_ > 0 || !dirty_) {
        return {};
    }
    engine::Result<void> saved = save();
    if (saved) {
        dirty_ = false;
    }
    return saved;
}

// Gives entries_.end() when no key matches. Adding an entry may move the vector's storage, so the
// iterator must not be kept across a push_back().
std::vector<IniSettingsStore::Entry>::iterator IniSettingsStore::find(const QString& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.key.compare(key, Qt::CaseInsensitive) == 0;
    });
}

std::vector<IniSettingsStore::Entry>::const_iterator IniSettingsStore::find(
    const QString& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.key.compare(key, Qt::CaseInsensitive) == 0;
    });
}

}  // namespace orlenta::platform
