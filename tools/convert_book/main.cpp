// orlenta-convert-book OLD NEW [--force]: makes an Orlenta book out of an old-format
// (Access) one, for whoever installs the book for all users. OLD is only ever read. An
// interrupt or a termination request cancels the conversion cleanly: nothing is left behind.
#include "core/ProgramInfo.h"
#include "engine/base/SameFile.h"
#include "engine/oldformat/AccessBook.h"
#include "engine/oldformat/BookConversion.h"
#include "engine/oldformat/ConversionRecovery.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <signal.h>

#include <csignal>
#include <cstdio>

namespace {

constexpr int kConverted = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void askToStop(int signal) {
    stopSignal = signal;
}

// The work stops at its next progress report, which leaves nothing behind. The handler is
// reset by the first signal, so a second one still ends a conversion stuck somewhere at once.
void stopOnSignals() {
    struct sigaction action {};
    action.sa_handler = askToStop;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The help, laid out by Qt; the usage names the program as it was started.
int showHelp(int& argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes an Orlenta book out of a book in the old Access format.\n"
                       "OLD is only read; NEW is written whole or not at all."));
    parser.addPositionalArgument(QStringLiteral("OLD"),
                                 QStringLiteral("The book in the old Access format."));
    parser.addPositionalArgument(QStringLiteral("NEW"), QStringLiteral("The book to write."));
    parser.addOption({QStringLiteral("force"), QStringLiteral("Replace NEW if it is there.")});
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QStringLiteral("Show this help and exit.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QStringLiteral("Show the version and licence and exit.")});
    const QString exitStatus = QStringLiteral(
        "\nExit status: 0 when the book is converted, 1 when it is not, 2 for wrong\n"
        "arguments, 128 plus the signal's number when stopped by a signal.\n");
    print(stdout, parser.helpText() + exitStatus);
    return kConverted;
}

int usage(const QString& problem) {
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "orlenta-convert-book: %s\n", problem.toLocal8Bit().constData());
    }
    std::fprintf(stderr, "usage: orlenta-convert-book OLD NEW [--force]\n");
    return kUsage;
}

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
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (optionsEnded || !argument.startsWith(u'-') || argument == QStringLiteral("-")) {
            files << argument;
        } else if (argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (argument == QStringLiteral("--force")) {
            force = true;
        } else if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            return showHelp(argc, argv);
        } else if (argument == QStringLiteral("--version") || argument == QStringLiteral("-v")) {
            print(stdout, orlenta::core::VersionText(QStringLiteral("orlenta-convert-book")));
            return kConverted;
        } else {
            return usage(QStringLiteral("unknown option '%1'").arg(argument));
        }
    }
    if (files.size() != 2) {
        return usage({});
    }
    const QString& old = files[0];
    const QString& book = files[1];
    // A conversion in place that was stopped between its renames leaves the book without its
    // name: finished first, whatever is asked now.
    const auto finished = orlenta::engine::finishInterruptedConversion(book);
    if (!finished) {
        return fail(finished.message());
    }
    if (finished.value() == orlenta::engine::InterruptedConversion::CopyPlaced &&
        orlenta::engine::isSameFile(old, book)) {
        std::fprintf(stderr,
                     "orlenta-convert-book: the conversion of %s that was stopped before it "
                     "was finished is now complete; the original is kept as %s.\n",
                     book.toLocal8Bit().constData(),
                     orlenta::engine::setAsidePath(book).toLocal8Bit().constData());
        return kConverted;
    }
    if (!QFileInfo(old).isFile()) {
        return fail(QStringLiteral("%1 could not be found.").arg(old));
    }
    if (!orlenta::engine::isAccessFormatFile(old)) {
        return fail(QStringLiteral("%1 is not a book in the old Access format.").arg(old));
    }
    orlenta::engine::ConversionOptions options;
    options.replaceExisting = force;
    options.progress = [](qint64, qint64) { return stopSignal == 0; };
    stopOnSignals();
    const orlenta::engine::Result<void> converted =
        orlenta::engine::convertAccessBook(old, book, options);
    if (!converted && converted.error().cancelled) {
        fail(converted.message());
        // The exit status a shell expects of a program ended by that signal.
        return 128 + stopSignal;
    }
    if (converted && stopSignal != 0) {
        std::fprintf(stderr,
                     "orlenta-convert-book: the book was already converted when the "
                     "request to stop came; %s is complete.\n",
                     book.toLocal8Bit().constData());
    }
    if (!converted) {
        const bool wasThere = converted.message().contains(QStringLiteral("is already there"));
        return fail(
            converted.message() +
            (wasThere ? QStringLiteral(" Give --force to replace %1.").arg(book) : QString()));
    }
    return kConverted;
}
