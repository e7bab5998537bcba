#pragma once

#include <QString>
#include <QStringList>

namespace orlenta::app {

// What orlenta's command line asks for. The program has two options of its own, --help and
// --version, answered before anything needs a display; Qt's own options (-platform NAME,
// -style NAME, -reverse, ...) are left for QApplication to take; anything else is refused.
struct CommandLineRequest {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    // For Refuse: the one line that names the wrong argument.
    QString refusal;
};

// arguments[0] is the program as it was started.
CommandLineRequest ReadCommandLine(const QStringList& arguments);

// Answers a request other than Run, on standard output (help, version) or standard error
// (a refusal, with the usage), and returns the exit status: 0, or 2 for a wrong argument.
// Needs no display.
int AnswerCommandLine(const CommandLineRequest& request, int& argc, char* argv[]);

QStringList ArgumentsOf(int argc, char* argv[]);

}  // namespace orlenta::app
