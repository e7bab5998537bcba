// orlenta-convert-book OLD NEW [--force]: makes an Orlenta book out of an old-format
// (Access) one, for whoever installs the book for all users. OLD is only ever read.
#include "engine/AccessBook.h"
#include "engine/BookConversion.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int kConverted = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

int fail(const QString& reason) {
    QString line = reason;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
    std::fprintf(stderr, "orlenta-convert-book: %s\n", line.toLocal8Bit().constData());
    return kFailed;
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList files;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QStringLiteral("--force")) {
            force = true;
        } else {
            files << argument;
        }
    }
    if (files.size() != 2) {
        std::fprintf(stderr, "usage: orlenta-convert-book OLD NEW [--force]\n");
        return kUsage;
    }
    const QString& old = files[0];
    const QString& book = files[1];
    if (!QFileInfo(old).isFile()) {
        return fail(QStringLiteral("%1 could not be found.").arg(old));
    }
    if (!orlenta::engine::isAccessFormatFile(old)) {
        return fail(QStringLiteral("%1 is not a book in the old Access format.").arg(old));
    }
    orlenta::engine::ConversionOptions options;
    options.replaceExisting = force;
    const orlenta::engine::Result<void> converted =
        orlenta::engine::convertAccessBook(old, book, options);
    if (!converted) {
        const bool wasThere = converted.message().contains(QStringLiteral("is already there"));
        return fail(
            converted.message() +
            (wasThere ? QStringLiteral(" Give --force to replace %1.").arg(book) : QString()));
    }
    return kConverted;
}
