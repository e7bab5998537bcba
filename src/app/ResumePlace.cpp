/*
 * Keeps one book's place as a small text file in the user's cache folder and gives it back only
 * when each line checks out. Writing and reading share the first line, the form of the book's path
 * and a fixed order of fields, so a change to one side must be made to the other. Reading answers
 * unexpected content with nothing rather than an error, while writing passes on the result of the
 * file write.
 */
#include "app/ResumePlace.h"

#include "platform/AtomicFile.h"
#include "platform/XdgFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace orlenta::app {

namespace {

// Compared whole on reading, so after a change to this text the files written before count as
// holding no place.
constexpr char kFirstLine[] = "Orlenta resume place 1";
constexpr qint64 kLargestFile = 1LL << 40;  // no book comes near it; keeps the file's size honest

// Both sides pass the path through here, so a book named relative to the working folder matches
// the same book given by its full path. Links are not resolved: a link and its target count as two
// books.
QString bookKey(const QString& bookPath) {
    return QFileInfo(bookPath).absoluteFilePath();
}

}  // namespace

ResumePlace::ResumePlace(const core::LocationRoots& roots) {
    path_ = platform::XdgPath(roots.cacheHome, roots.home, QStringLiteral("/.cache"),
                              QStringLiteral("orlenta/resume-place"));
}

std::optional<engine::KnownPlace> ResumePlace::read(const QString& bookPath, qint64 section) const {
    QFile file(path_);
    if (file.size() > 4096 || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The first line, six fields and the empty piece after the last line's break.
    if (lines.size() != 8 || lines[0] != kFirstLine || !lines[7].isEmpty()) {
        return std::nullopt;
    }
    // The indexes used, 1 to 6, are in range only because eight pieces were required above.
    const auto field = [&lines](int index, const char* key) -> std::optional<QByteArray> {
        const QByteArray prefix = QByteArray(key) + '=';
        if (!lines[index].startsWith(prefix)) {
            return std::nullopt;
        }
        return lines[index].mid(prefix.size());
    };
    // Both bounds are included. Without the field there is nothing to convert, ok stays false and
    // the result is empty, the same as for text that is not a number.
    const auto number = [&field](int index, const char* key, qint64 low,
                                 qint64 high) -> std::optional<qint64> {
        const std::optional<QByteArray> text = field(index, key);
        bool ok = false;
        const qint64 value = text ? text->toLongLong(&ok) : 0;
        if (!ok || value < low || value > high) {
            return std::nullopt;
        }
        return value;
    };
    constexpr qint64 kHigh = std::numeric_limits<qint64>::max();
    const std::optional<QByteArray> book = field(1, "book");
    const auto kept = number(2, "section", std::numeric_limits<qint64>::min(), kHigh);
    const auto row = number(3, "row", 0, std::numeric_limits<int>::max());
    const auto size = number(4, "size", 0, kLargestFile);
    const auto modified = number(5, "modified", std::numeric_limits<qint64>::min(), kHigh);
    const auto counter = number(6, "counter", 0, std::numeric_limits<quint32>::max());
    // An empty kept differs from every section, so this one comparison refuses a malformed number
    // as well as another section's.
    if (!book || QString::fromUtf8(*book) != bookKey(bookPath) || kept != section || !row ||
        !size || !modified || !counter) {
        return std::nullopt;
    }
    return engine::KnownPlace{section, static_cast<size_t>(*row),
                              engine::BookFileState{*size, *modified, quint32(*counter)}};
}

engine::Result<void> ResumePlace::keep(const QString& bookPath,
                                       const engine::KnownPlace& place) const {
    QByteArray text = QByteArray(kFirstLine) + '\n';
    text += "book=" + bookKey(bookPath).toUtf8() + '\n';
    text += "section=" + QByteArray::number(place.section) + '\n';
    text += "row=" + QByteArray::number(quint64(place.row)) + '\n';
    text += "size=" + QByteArray::number(place.state.size) + '\n';
    text += "modified=" + QByteArray::number(place.state.modifiedNs) + '\n';
    text += "counter=" + QByteArray::number(place.state.changeCounter) + '\n';
    QDir().mkpath(QFileInfo(path_).path());
    return platform::WriteFileAtomically(path_, text);
}

}  // namespace orlenta::app
