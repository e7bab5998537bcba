#include "engine/oldformat/AccessBook.h"

#include "engine/oldformat/AccessHeader.h"
#include "engine/oldformat/AccessReadingProcess.h"
#include "engine/oldformat/AccessTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace orlenta::engine {

namespace {

// Up to this many of the library's lines go with a message, where they say what is wrong.
constexpr qsizetype kLibraryLinesShown = 3;

Error passwordProtected(const QString& path) {
    return Error{
        QCoreApplication::translate("AccessBook",
                                    "The book file %1 is protected with a password, so Orlenta "
                                    "cannot read it. Access can remove the password: open the file "
                                    "there with its password, choose File > Info > Decrypt "
                                    "Database, and then open the book here again.")
            .arg(path)};
}

// The library's lines tell what it found wrong with a file it could not make sense of;
// whatever else went wrong, our own message says it all.
Error withLibraryLines(const QString& path, Error error, const QString& lines) {
    if (lines.isEmpty() || (error.message != damagedFile(path).message &&
                            error.message != unreadableFormat(path).message)) {
        return error;
    }
    const QStringList shown =
        lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(0, kLibraryLinesShown);
    error.message += QCoreApplication::translate("AccessBook", "\r\n\r\nThe Access reader said: ") +
                     shown.join(QStringLiteral(" / ")).simplified();
    return error;
}

}  // namespace

bool isAccessFormatFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(19);
    return head.size() == 19 && (head.mid(4) == QByteArrayLiteral("Standard Jet DB") ||
                                 head.mid(4) == QByteArrayLiteral("Standard ACE DB"));
}

Result<std::vector<Section>> readAccessBook(const QString& path, const ProgressCallback& progress) {
    ChildReading reading = readInChildProcess(path, progress, readAccessTable,
                                              readingDeadline(QFileInfo(path).size()));
    if (reading.rows || reading.rows.error().cancelled) {
        return std::move(reading.rows);
    }
    if (isPasswordProtectedAceFile(path)) {
        return passwordProtected(path);
    }
    return withLibraryLines(path, reading.rows.error(), reading.libraryLines);
}

}  // namespace orlenta::engine
