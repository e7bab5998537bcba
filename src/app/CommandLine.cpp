/*
 * Sorts the command line before any application object exists, then answers the requests that end
 * the program at once. Reading sets aside the options Qt takes for itself and parses what remains
 * as the program's own, giving a request to run, to show help or the version, or to refuse with a
 * reason. Answering prints the text for that request and returns the exit code. The same option
 * definitions serve parsing, the help text and the search for the argument to blame.
 */
#include "app/CommandLine.h"

#include "core/ProgramInfo.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace orlenta::app {

namespace {

// The options QGuiApplication, QApplication and the X11 platform plugin take out of the
// command line before the program sees it; Qt accepts each with one dash or two.
const QStringList kQtOptionsWithValue =
    QStringLiteral(
        "platform platformpluginpath platformtheme plugin qwindowgeometry qwindowicon "
        "qwindowtitle geometry title icon session style stylesheet display name "
        "visual qmljsdebugger")
        .split(u' ');
const QStringList kQtFlags =
    QStringLiteral("reverse testability widgetcount nograb dograb qdevel qdebug").split(u' ');
// Also taken as -style=NAME.
const QStringList kQtOptionsWithAssignedValue =
    QStringLiteral("style stylesheet qmljsdebugger").split(u' ');

const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Show this help and exit."));
const QCommandLineOption kVersion({QStringLiteral("v"), QStringLiteral("version")},
                                  QStringLiteral("Show the version and licence and exit."));

void addOwnOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Orlenta: read, search and annotate one book, section by section."));
    parser.addOption(kHelp);
    parser.addOption(kVersion);
}

// The name of a Qt option without its dashes, or nothing for an argument that is not one.
QString qtOptionName(const QString& argument) {
    // A lone dash is no option; it stays among the program's own arguments and is refused there as
    // unexpected.
    if (!argument.startsWith(u'-') || argument.size() < 2) {
        return {};
    }
    return argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
}

CommandLineRequest refuse(const QString& line) {
    return {CommandLineRequest::Action::Refuse, QStringLiteral("orlenta: ") + line};
}

// The first of the program's own arguments the parser does not accept on its own.
QString firstWrongArgument(const QString& program, const QStringList& own) {
    // Each argument can be tried alone because neither of the program's options takes a value. For
    // -h foo, -h passes and foo is returned.
    for (const QString& argument : own) {
        QCommandLineParser one;
        addOwnOptions(one);
        if (!one.parse({program, argument}) || !one.positionalArguments().isEmpty()) {
            return argument;
        }
    }
    // Arguments can pass singly and still fail together: in -- -h the double dash turns -h into a
    // positional argument. The first one is then named.
    return own.value(0);
}

QString helpText() {
    QCommandLineParser parser;
    addOwnOptions(parser);
    return parser.helpText() +
           QStringLiteral(
               "\nQt's own options are accepted as well, such as -platform NAME, -style NAME\n"
               "and -reverse.\n\n"
               "The book is a file named tavi.mdb, looked for first at ~/tavi/tavi.mdb;\n"
               "orlenta(1) lists the other places, the settings and the backups.\n");
}

void print(std::FILE* stream, const QString& text) {
    // The text goes through %s because a refusal quotes what the user typed, which may hold
    // percent signs.
    std::fprintf(stream, "%s", text.toLocal8Bit().constData());
}

}  // namespace

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

CommandLineRequest ReadCommandLine(const QStringList& arguments) {
    const QString program = arguments.value(0, QStringLiteral("orlenta"));
    QStringList own;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const QString name = qtOptionName(argument);
        if (kQtFlags.contains(name)) {
            continue;
        }
        // The next argument is the value whatever it looks like, so -title -h sets a title and
        // does not ask for help. When the option comes last, the increment reaches the size and
        // the line is refused.
        if (kQtOptionsWithValue.contains(name)) {
            if (++i == arguments.size()) {
                return refuse(QStringLiteral("option '%1' needs a value").arg(argument));
            }
            continue;
        }
        // For -style=fusion the sign is at 5 and the name before it is style. Other options are
        // not taken in this form: -platform=xcb goes on to the program's own parser and is
        // refused.
        const qsizetype assigned = name.indexOf(u'=');
        if (assigned > 0 && kQtOptionsWithAssignedValue.contains(name.left(assigned))) {
            continue;
        }
        own << argument;
    }
    if (own.isEmpty()) {
        return {};
    }
    QCommandLineParser parser;
    addOwnOptions(parser);
    // parse only reports failure, where process would print and exit by itself. Positional
    // arguments are refused too, since the program takes none.
    if (!parser.parse(QStringList{program} + own) || !parser.positionalArguments().isEmpty()) {
        const QString wrong = firstWrongArgument(program, own);
        return refuse(wrong.startsWith(u'-') && wrong.size() > 1
                          ? QStringLiteral("unknown option '%1'").arg(wrong)
                          : QStringLiteral("unexpected argument '%1'").arg(wrong));
    }
    // Help is asked about first, so it wins when both options are given.
    if (parser.isSet(kHelp)) {
        return {CommandLineRequest::Action::ShowHelp, {}};
    }
    if (parser.isSet(kVersion)) {
        return {CommandLineRequest::Action::ShowVersion, {}};
    }
    return {};
}

// argc is a reference because QCoreApplication keeps one for as long as it lives.
int AnswerCommandLine(const CommandLineRequest& request, int& argc, char* argv[]) {
    // The usage names the program as it was started; QtCore alone needs no display.
    const QCoreApplication application(argc, argv);
    switch (request.action) {
        case CommandLineRequest::Action::ShowHelp:
            print(stdout, helpText());
            return 0;
        case CommandLineRequest::Action::ShowVersion:
            print(stdout, core::VersionText(QStringLiteral("orlenta")));
            return 0;
        case CommandLineRequest::Action::Refuse:
        case CommandLineRequest::Action::Run:
            break;
    }
    // A refusal goes to stderr with only the first line of the help, the usage. Run would end here
    // as well, with 2, so it is not a request to pass in.
    print(stderr, request.refusal + u'\n' + helpText().section(u'\n', 0, 0) + u'\n');
    return 2;
}

}  // namespace orlenta::app
