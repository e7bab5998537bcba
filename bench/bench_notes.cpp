// The notes list's filter with 20,000 notes: one key typed, the list narrowed and shown
// again, against a plain case-insensitive QString::contains over the same notes. And the
// find marks of the fullest page the reader can be shown, against QString::indexOf.
//   bench_notes [--runs 15] [--notes 20000]
// Times are medians after one warm-up run; every key of a typed word counts as one run.
#include "BenchReport.h"
#include "engine/table/BookTable.h"
#include "engine/text/CaseFold.h"
#include "notes/YourNotesModel.h"
#include "reader/PageComposer.h"
#include "sample_book/SampleProse.h"
#include "search/PageHits.h"

#include <QApplication>
#include <QTreeView>

#include <vector>

namespace {

using namespace orlenta;
using namespace orlenta::bench;

int optionValue(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == name) {
            return QByteArray(argv[i + 1]).toInt();
        }
    }
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int runs = optionValue(argc, argv, "--runs", 15);
    const int count = optionValue(argc, argv, "--notes", 20000);

    tools::SampleRandom random(29);
    std::vector<QString> notes;
    std::vector<notes::YourNotesModel::Entry> entries;
    for (int row = 0; row < count; ++row) {
        // A jotted line, and every third note a longer thought under it.
        QString note = tools::composeNote(random);
        if (row % 3 == 0) {
            note += QStringLiteral("\r\n") + tools::composeBody(random, 300);
        }
        engine::Section section;
        section.id = row + 1;
        section.page = 3 + row / 100;
        entries.push_back(*notes::YourNotesModel::entryFor(row, section, note));
        notes.push_back(std::move(note));
    }
    notes::YourNotesModel model;
    model.setEntries(std::move(entries));
    QTreeView view;
    view.setUniformRowHeights(true);
    view.setRootIsDecorated(false);
    view.setModel(&model);
    view.resize(640, 420);
    view.show();
    QApplication::processEvents();

    const QStringList words = tools::sampleRareWords();
    const QString word = words.isEmpty() ? QStringLiteral("garden") : words.first();
    say(QStringLiteral("\n### The notes list's filter: %1 notes, the word \"%2\" typed key by key, "
                       "%3 runs")
            .arg(count)
            .arg(word)
            .arg(runs));
    say(QStringLiteral("| what | ours | peer | peer's | ratio |"));
    say(QStringLiteral("|---|---:|---|---:|---:|"));

    // Each run types the word afresh, one key at a time; the time is that of the slowest key.
    const auto slowestKey = [&](const std::function<void(const QString&)>& narrow) {
        double slowest = 0;
        for (qsizetype keys = 1; keys <= word.size(); ++keys) {
            slowest = std::max(slowest, secondsOf([&] { narrow(word.left(keys)); }));
        }
        model.setFilter(QString());
        return slowest;
    };
    int shown = 0;
    const auto ours = [&](const QString& typed) {
        model.setFilter(typed);
        QApplication::processEvents();  // the list shown again
        view.repaint();
        shown = model.rowCount();
    };
    int found = 0;
    const auto peer = [&](const QString& typed) {
        found = 0;
        for (const QString& note : notes) {
            found += note.contains(typed, Qt::CaseInsensitive) ? 1 : 0;
        }
    };
    std::vector<double> oursTimes;
    std::vector<double> peerTimes;
    slowestKey(ours);
    slowestKey(peer);
    for (int run = 0; run < runs; ++run) {
        oursTimes.push_back(slowestKey(ours));
        peerTimes.push_back(slowestKey(peer));
    }
    std::sort(oursTimes.begin(), oursTimes.end());
    std::sort(peerTimes.begin(), peerTimes.end());
    const double oursMedian = oursTimes[oursTimes.size() / 2];
    const double peerMedian = peerTimes[peerTimes.size() / 2];
    ours(word);
    peer(word);
    row(QStringLiteral("a key in the filter, list shown (%1 left)").arg(shown), oursMedian,
        QStringLiteral("QString::contains loop (%1)").arg(found), peerMedian);

    // The fullest page: every occurrence of a common word found in it, the page folded once.
    QString page;
    while (page.size() < reader::kPageTextLimit) {
        page += tools::composeBody(random, 2000) + QStringLiteral("\r\n\r\n");
    }
    page = reader::LimitPageText(page);
    const QString common = QStringLiteral("the");
    size_t hits = 0;
    const double marks = medianOf(
        runs, [&] { hits = search::FindPageHits(engine::foldCase(page), common, false).size(); });
    int counted = 0;
    const double indexOf = medianOf(runs, [&] {
        counted = 0;
        for (qsizetype at = page.indexOf(common, 0, Qt::CaseInsensitive); at >= 0;
             at = page.indexOf(common, at + common.size(), Qt::CaseInsensitive)) {
            ++counted;
        }
    });
    row(QStringLiteral("marks of \"%1\" on a full page (%2)").arg(common).arg(hits), marks,
        QStringLiteral("QString::indexOf loop (%1)").arg(counted), indexOf);

    say(QStringLiteral("\nBudget: 50 ms a key; the slowest key took %1.")
            .arg(timeText(oursMedian)));
    return oursMedian < 0.050 ? 0 : 1;
}
