// The start-up rows of bench_book: whole processes of bench_startup, side by side.
#pragma once

#include "BenchReport.h"
#include "BenchSqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>
#include <vector>

namespace orlenta::bench {

// The section a resumed start opens at: near the end of the book.
inline qint64 resumedSection(const QString& path) {
    return Sqlite(path).number("SELECT ID FROM tblMain ORDER BY ID DESC LIMIT 1 OFFSET 10");
}

// Whole processes (bench_startup), from the start of the process to its first window: the
// program on the book (found in a home of its own) against a bare Qt window with a one-line
// text box, and against a bare text box holding the program's first page at its size. Each
// child tells when its first paint event came and when the whole window was painted; its
// teardown is not counted. Alternated, so drift hits all alike.
inline void measureStartUp(const QString& self, const QString& path) {
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("tavi"));
    QFile::link(QFileInfo(path).absoluteFilePath(), home.filePath(QStringLiteral("tavi/tavi.mdb")));
    const QString pageFile = home.filePath(QStringLiteral("first-page"));
    struct Times {
        std::vector<double> firstEvent, painted;
    };
    const auto run = [&](const QStringList& arguments, Times* times) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(home.path());
        const auto start = Clock::now();
        child.start(self, arguments);
        child.waitForFinished(-1);
        const QList<QByteArray> marks = child.readAllStandardOutput().simplified().split(' ');
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
            marks.size() != 2) {
            say(QStringLiteral("the %1 start-up failed: %2")
                    .arg(arguments.join(u' '),
                         QString::fromLocal8Bit(child.readAllStandardError())));
            std::exit(1);
        }
        const double from = double(
            std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count());
        if (times) {
            times->firstEvent.push_back((marks[0].toDouble() - from) / 1e9);
            times->painted.push_back((marks[1].toDouble() - from) / 1e9);
        }
    };
    const QStringList bareRun{QStringLiteral("bare")}, bookRun{QStringLiteral("book")},
        pageRun{QStringLiteral("page"), pageFile};
    // The warm-up: the book's run also keeps its first page for the page runs.
    run(bareRun, nullptr);
    run({QStringLiteral("book"), QStringLiteral("--page-out"), pageFile}, nullptr);
    run(pageRun, nullptr);
    Times bare, page, book;
    for (int i = 0; i < 21; ++i) {
        run(bareRun, &bare);
        run(pageRun, &page);
        run(bookRun, &book);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const double bareEvent = median(bare.firstEvent), bookEvent = median(book.firstEvent);
    const double barePainted = median(bare.painted), bookPainted = median(book.painted);
    const double pagePainted = median(page.painted);
    row(QStringLiteral("start-up to the first paint event"), timeText(bookEvent),
        QStringLiteral("bare Qt text box"), timeText(bareEvent), bookEvent / bareEvent);
    row(QStringLiteral("start-up to first page painted"), timeText(bookPainted),
        QStringLiteral("bare Qt text box"), timeText(barePainted), bookPainted / barePainted);
    row(QStringLiteral("start-up to first page painted"), timeText(bookPainted),
        QStringLiteral("bare Qt text box, same page"), timeText(pagePainted),
        bookPainted / pagePainted);

    // Resumed where the last run left off, near the end of the book: the page shown first
    // is that one, against a bare text box holding the same page.
    const qint64 farOff = resumedSection(path);
    QDir(home.path()).mkpath(QStringLiteral(".config/tavi"));
    QFile settings(home.filePath(QStringLiteral(".config/tavi/tavi.ini")));
    if (!settings.open(QIODevice::WriteOnly) ||
        settings.write("[Settings]\nLastSection=" + QByteArray::number(farOff) + "\n") < 0) {
        say(QStringLiteral("the settings for the resumed start-up could not be written"));
        std::exit(1);
    }
    settings.close();
    const QString resumedFile = home.filePath(QStringLiteral("resumed-page"));
    const QStringList resumedPageRun{QStringLiteral("page"), resumedFile};
    run({QStringLiteral("book"), QStringLiteral("--page-out"), resumedFile}, nullptr);
    run(resumedPageRun, nullptr);
    // A run closed as a reader closes it keeps the section's place in the file; without it
    // (the first resumed start, or the book written by another program since) the rows
    // before the section are counted.
    run({QStringLiteral("book"), QStringLiteral("--close-after")}, nullptr);
    QFile placeFile(home.filePath(QStringLiteral(".cache/orlenta/resume-place")));
    if (!placeFile.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("the closed run kept no place to resume from"));
        std::exit(1);
    }
    const QByteArray place = placeFile.readAll();
    placeFile.close();
    Times resumedPage, resumed, counted;
    for (int i = 0; i < 21; ++i) {
        run(resumedPageRun, &resumedPage);
        placeFile.remove();
        run(bookRun, &counted);
        if (!placeFile.open(QIODevice::WriteOnly) || placeFile.write(place) != place.size()) {
            say(QStringLiteral("the place to resume from could not be put back"));
            std::exit(1);
        }
        placeFile.close();
        run(bookRun, &resumed);
    }
    const double resumedPeer = median(resumedPage.painted);
    for (const auto& [times, how] :
         {std::pair{&resumed, "its place kept"}, std::pair{&counted, "its place counted"}}) {
        const double painted = median(times->painted);
        row(QStringLiteral("start-up resumed at section %1, %2, first page painted")
                .arg(farOff)
                .arg(QLatin1String(how)),
            timeText(painted), QStringLiteral("bare Qt text box, same page"), timeText(resumedPeer),
            painted / resumedPeer);
    }
}

}  // namespace orlenta::bench
