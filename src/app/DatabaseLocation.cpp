/*
 * Turns the home, data and current folders into an ordered list of places for the book file and
 * picks the first one that exists. The list is built afresh from the roots on each call, so
 * nothing is remembered between calls. The install part stands apart from the search: it works out
 * the data folder from where the program runs, or falls back to the configured one.
 */
#include "app/DatabaseLocation.h"

#include <QCoreApplication>
#include <QDir>

namespace orlenta::app {
namespace {

// base + "tavi" + "/" + "tavi.mdb": a folder named like the file's base name, then the file.
QString underBase(const QString& base, const QString& sub) {
    QString path = base;
    // An empty base also gains the slash, so the result then starts at the root: "" with "kanlow"
    // gives "/kanlow/tavi/tavi.mdb".
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    if (!sub.isEmpty()) {
        path += sub + QLatin1Char('/');
    }
    return path + QStringLiteral("tavi/") + kDatabaseFileName;
}

}  // namespace

QStringList DatabaseCandidates(const core::LocationRoots& roots) {
    QString current = roots.currentDir.trimmed();
    // "/home/a//" becomes "/home/a", but a lone "/" is kept. The list below turns that "/" into an
    // empty string, so the joined name is "/tavi.mdb" and not "//tavi.mdb".
    while (current.size() > 1 && current.endsWith(QLatin1Char('/'))) {
        current.chop(1);
    }
    return {
        underBase(roots.home, QString()),
        underBase(roots.dataDir, QString()),
        kDatabaseFileName,
        (current == QStringLiteral("/") ? QString() : current) + QLatin1Char('/') +
            kDatabaseFileName,
        underBase(roots.home, QStringLiteral("kanlow")),
        underBase(roots.dataDir, QStringLiteral("kanlow")),
        underBase(roots.home, QStringLiteral("tresko")),
        underBase(roots.dataDir, QStringLiteral("tresko")),
        underBase(roots.home, QStringLiteral("pellin")),
        underBase(roots.dataDir, QStringLiteral("pellin")),
    };
}

std::optional<QString> LocateDatabase(const core::LocationRoots& roots) {
    for (const QString& candidate : DatabaseCandidates(roots)) {
        if (core::FileExists(candidate)) {
            // Tested once more before it is used: a file that went away in between is not
            // handed on.
            return core::FileExists(candidate) ? std::optional<QString>(candidate) : std::nullopt;
        }
    }
    return std::nullopt;
}

QString DatabaseNotFoundMessage() {
    return QCoreApplication::translate(
               "DatabaseLocation",
               "Unable to find: %1\r\n\r\nPlease make sure it is in the same directory as this "
               "program.")
        .arg(kDatabaseFileName);
}

InstallLayout ConfiguredInstallLayout() {
    return {QStringLiteral(ORLENTA_INSTALL_BINDIR), QStringLiteral(ORLENTA_INSTALL_DATADIR),
            QStringLiteral(ORLENTA_DATA_DIR)};
}

QString InstalledDataDir(const QString& programDir, const InstallLayout& layout) {
    const QString dir = QDir::cleanPath(programDir);
    const QString bin = QDir::cleanPath(layout.binDir);
    // With a bin folder "bin", "/usr/bin" is cut to "/usr/", and a data folder "share/x" gives
    // "/usr/share/x". The slash in the test keeps "/opt/mybin" from matching. An absolute bin
    // folder has no prefix to be found this way, so it takes the configured folder.
    if (!QDir::isAbsolutePath(bin) && dir.endsWith(QLatin1Char('/') + bin)) {
        const QString prefix = dir.chopped(bin.size());
        return QDir::cleanPath(QDir(prefix).filePath(layout.dataDir));
    }
    return layout.configuredDataDir;
}

}  // namespace orlenta::app
