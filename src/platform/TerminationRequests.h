#pragma once

#include <QObject>

class QSocketNotifier;

namespace orlenta::platform {

// What a desktop sends at logout or shutdown (SIGTERM, SIGHUP from a closed terminal, SIGINT
// from Ctrl+C) turned into a Qt signal on the GUI thread, so that the program can close as
// if the reader had closed it: the note being typed saved, the settings written. Once a
// request has been taken, the same signal again ends the program at once, as it would
// have without us. One at a time; the handlers before it come back when it goes.
class TerminationRequests : public QObject {
    Q_OBJECT

  public:
    explicit TerminationRequests(QObject* parent = nullptr);
    ~TerminationRequests() override;
    TerminationRequests(const TerminationRequests&) = delete;
    TerminationRequests& operator=(const TerminationRequests&) = delete;

    // False when the signals could not be caught (the program then ends on them as before).
    bool isListening() const { return notifier_ != nullptr; }

  signals:
    void requested(int signalNumber);

  private:
    void takePending();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace orlenta::platform
