/*
 * Carries out one seeded run and turns it into an exit code. It draws a book, lets the driver act
 * through one session after another until the actions are done or a start-up fails, and then
 * compares the notes on disk with the ledger. Problems from all these stages gather in one
 * WalkLog, which decides the result. The book choice, the actions and the driver share one random
 * generator, so the order of draws is part of what a seed means.
 */
#include "walk/WalkRun.h"

#include "AppHarness.h"
#include "FileContent.h"
#include "walk/NoteLedger.h"
#include "walk/WalkAnswers.h"
#include "walk/WalkDriver.h"
#include "walk/WalkSeeds.h"
#include "walk/WalkWatchdog.h"

#include "engine/book/BookFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace orlenta::walk {
namespace {

BookKind chooseBook(QRandomGenerator& random) {
    // The draw is 0 to 3, and 2 and 3 both fall to the default: half the draws give a writable
    // book, a quarter each old format.
    switch (random.bounded(4)) {
        case 0:
            return BookKind::OldFormatJet3;
        case 1:
            return BookKind::OldFormatJet4;
        default:
            return BookKind::Writable;
    }
}

bool startSession(testing::AppHarness& app, int session, WalkLog& log) {
    if (!(session == 1 ? app.start() : app.restart())) {
        log.fail(QStringLiteral("start-up %1 ended the program: %2")
                     .arg(session)
                     .arg(app.scripted.messages.texts().join(QStringLiteral(" | "))));
        return false;
    }
    // qWaitFor keeps the event loop running while it polls, so loading can go on. A missing file
    // counts as not loaded yet.
    const bool loaded = QTest::qWaitFor(
        [&app] {
            const engine::BookFile* file = app.window().data().file();
            return file && file->table().isLoaded();
        },
        30000);
    if (!loaded) {
        log.fail(QStringLiteral("start-up %1: the book did not finish loading").arg(session));
        return false;
    }
    return true;
}

void checkNotes(testing::AppHarness& app, BookKind kind, const QByteArray& oldBook,
                const NoteLedger& ledger, WalkLog& log) {
    QString error;
    std::vector<NoteOnDisk> notes;
    if (keepsNotesInBook(kind)) {
        notes = notesInBook(app.bookPath, &error);
    } else if (testing::readFile(app.bookPath) != oldBook) {
        log.fail(QStringLiteral("the old-format book %1 was changed").arg(app.bookPath));
    }
    const QString recovery =
        QFileInfo(app.iniPath).dir().filePath(QStringLiteral("unsaved-notes.txt"));
    // The recovery file is read for a writable book too, and the ledger judges both sources
    // together.
    const std::vector<NoteOnDisk> kept = notesInRecoveryFile(recovery, &error);
    notes.insert(notes.end(), kept.begin(), kept.end());
    if (!error.isEmpty()) {
        log.fail(error);
    }
    for (const QString& problem : ledger.problems(notes, kind)) {
        log.fail(problem);
    }
}

}  // namespace

int runWalk(int seed, int actions) {
    QElapsedTimer clock;
    clock.start();
    QRandomGenerator random(static_cast<quint32>(seed));
    testing::AppHarness app;
    const BookKind kind = chooseBook(random);
    const QByteArray oldBook = placeWalkBook(app, kind);
    const QString output = app.dir.filePath(QStringLiteral("output"));
    QDir().mkpath(output);

    WalkLog log;
    NoteLedger ledger(seed);
    WalkInput input;
    // The answers get the seed itself and not the shared generator, so answering a dialog takes no
    // draw from the actions.
    WalkAnswers answers(app.scripted, static_cast<quint32>(seed), output, app.bookPath);
    WalkActions walkActions(app, input, random, ledger, log);
    WalkDriver driver(app, walkActions, input, answers, log, random, actions);
    // Declared last and so destroyed first: its thread is joined before the log and the driver it
    // refers to are gone. Its limit is 10 seconds below walkTimeLimit, 235 instead of 245 for 100
    // actions, so the run can report its own hang before a caller waiting the full time kills it.
    const WalkWatchdog watchdog(log, driver.progress(), seed, 30, walkTimeLimit(actions) - 10);

    log.line(
        QStringLiteral("seed %1: %2 actions on %3").arg(seed).arg(actions).arg(describe(kind)));
    int session = 0;
    while (startSession(app, ++session, log)) {
        driver.runSession();
        if (!app.window().settingsSaved()) {
            log.fail(QStringLiteral("the main window closed without saving the settings"));
        }
        if (driver.finished()) {
            break;
        }
        log.line(QStringLiteral("session %1 ended by the walk; starting again").arg(session));
    }
    // The program is let go before the files are read, so that anything written while it is torn
    // down is in the check.
    app.main.reset();
    checkNotes(app, kind, oldBook, ledger, log);

    log.line(QStringLiteral("seed %1: %2 actions in %3 sessions, %4 notes typed and checked, "
                            "%5 problems, %6 s")
                 .arg(seed)
                 .arg(driver.actionsDone())
                 .arg(session)
                 .arg(ledger.typedMarkers().size())
                 .arg(log.failures().size())
                 .arg(clock.elapsed() / 1000.0, 0, 'f', 1));
    return log.failures().isEmpty() ? 0 : 1;
}

}  // namespace orlenta::walk
