// Writes the sample book: make_sample_book <path> [--scale N] [--force]
#include "sample_book/SampleBook.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

void printLine(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

int usage() {
    printLine(stderr, QStringLiteral("usage: make_sample_book <path> [--scale N] [--force]"));
    return 1;
}

}  // namespace

// Options and the path may come in either order, and all of them are checked before
// writeSampleBook is called. Every failure exits with 1, a written book with 0.
int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QString path;
    orlenta::tools::SampleBookOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--force")) {
            options.overwrite = true;
        } else if (argument == QLatin1String("--scale")) {
            bool ok = false;
            // The value is the next argument, and ++i steps past it so that the loop does not take
            // it for the path. With nothing after --scale, ok stays false; "abc" leaves it false
            // too, while "0" parses but fails the range test below.
            options.scale = i + 1 < arguments.size() ? arguments[++i].toInt(&ok) : 0;
            if (!ok || options.scale < 1) {
                printLine(stderr, QStringLiteral("--scale needs a whole number of at least 1"));
                return 1;
            }
        } else if (argument.startsWith(QLatin1String("--")) || !path.isEmpty()) {
            // Reached by an unknown option and by a second path, since the first one has already
            // filled path.
            return usage();
        } else {
            path = argument;
        }
    }
    if (path.isEmpty())
        return usage();

    // Answers before any text is generated and names the option that helps; writeSampleBook makes
    // the same test again.
    if (!options.overwrite && QFileInfo::exists(path)) {
        printLine(stderr, QStringLiteral("%1 already exists (--force replaces it)").arg(path));
        return 1;
    }
    orlenta::tools::SampleBookSummary summary;
    const QString error = orlenta::tools::writeSampleBook(path, options, &summary);
    if (!error.isEmpty()) {
        printLine(stderr, error);
        return 1;
    }
    printLine(stdout, QStringLiteral("Wrote %1: %2 sections, %3 characters of text")
                          .arg(path)
                          .arg(summary.sections)
                          .arg(summary.bodyCharacters));
    return 0;
}
