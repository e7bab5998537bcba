// The signals of a logout or a closed terminal reach the program as a request on its own
// thread, once; what was ignored before stays ignored; the old handlers come back.
#include "platform/TerminationRequests.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

using orlenta::platform::TerminationRequests;

namespace {

using Handler = void (*)(int);

Handler handlerOf(int signalNumber) {
    struct sigaction current {};
    sigaction(signalNumber, nullptr, &current);
    return current.sa_handler;
}

}  // namespace

class TerminationRequestsTest : public QObject {
    Q_OBJECT
  private slots:
    void eachSignalIsOneRequest_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void eachSignalIsOneRequest() {
        QFETCH(int, signalNumber);
        const Handler before = handlerOf(signalNumber);
        TerminationRequests requests;
        QVERIFY(requests.isListening());
        QSignalSpy spy(&requests, &TerminationRequests::requested);
        std::raise(signalNumber);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), signalNumber);
        // Taken once: the same signal again does what it did before.
        QVERIFY(handlerOf(signalNumber) == before);
    }

    void anIgnoredSignalStaysIgnored() {
        const Handler before = std::signal(SIGHUP, SIG_IGN);
        {
            TerminationRequests requests;
            QSignalSpy spy(&requests, &TerminationRequests::requested);
            QVERIFY(handlerOf(SIGHUP) == SIG_IGN);
            std::raise(SIGHUP);
            QTest::qWait(50);
            QCOMPARE(spy.count(), 0);
        }
        QVERIFY(handlerOf(SIGHUP) == SIG_IGN);
        std::signal(SIGHUP, before);
    }

    void theHandlersBeforeComeBack() {
        const Handler termBefore = handlerOf(SIGTERM);
        const Handler intBefore = handlerOf(SIGINT);
        {
            TerminationRequests requests;
            QVERIFY(handlerOf(SIGTERM) != termBefore);
            // A second listener at once cannot take the signals from the first.
            TerminationRequests second;
            QVERIFY(!second.isListening());
        }
        QVERIFY(handlerOf(SIGTERM) == termBefore);
        QVERIFY(handlerOf(SIGINT) == intBefore);
        TerminationRequests again;
        QVERIFY(again.isListening());
    }
};

QTEST_GUILESS_MAIN(TerminationRequestsTest)
#include "tst_terminationrequests.moc"
