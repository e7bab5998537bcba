/*
 * Turns termination signals into a Qt signal by way of a pipe. The constructor opens the pipe,
 * installs noteSignal and watches the read end; takePending then runs from the event loop and
 * emits requested. The pipe and the saved handlers are file-wide, since a signal handler is given
 * no object, so a second instance finds the pipe open and stays idle.
 */
#include "platform/TerminationRequests.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace orlenta::platform {

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};

// The handler may do next to nothing: it writes the signal's number down a pipe, and the
// GUI thread reads it when the event loop comes round.
int pipeEnds[2] = {-1, -1};
std::array<struct sigaction, kSignals.size()> previous{};
std::array<bool, kSignals.size()> caught{};

// Can interrupt other code midway, so it keeps to write(), which is async-signal-safe, and puts
// errno back for the code it interrupted.
extern "C" void noteSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationRequests::TerminationRequests(QObject* parent) : QObject(parent) {
    if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        // A signal already ignored (SIGHUP under nohup) stays ignored.
        caught[i] = previous[i].sa_handler != SIG_IGN;
        if (caught[i]) {
            sigaction(kSignals[i], &action, nullptr);
        }
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationRequests::takePending);
}

TerminationRequests::~TerminationRequests() {
    if (!notifier_) {
        return;
    }
    // The handlers go back before the pipe closes; otherwise a late signal would write to a closed
    // or reused descriptor.
    for (size_t i = 0; i < kSignals.size(); ++i) {
        if (caught[i]) {
            sigaction(kSignals[i], &previous[i], nullptr);
        }
    }
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationRequests::takePending() {
    unsigned char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1) {
        const int signalNumber = byte;
        for (size_t i = 0; i < kSignals.size(); ++i) {
            if (kSignals[i] == signalNumber && caught[i]) {
                // The earlier handler returns before the emit, so a repeat of this signal during
                // the closing work already goes to it.
                sigaction(signalNumber, &previous[i], nullptr);
                caught[i] = false;
            }
        }
        emit requested(signalNumber);
    }
}

}  // namespace orlenta::platform
