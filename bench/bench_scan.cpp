// The whole-book scan alone, against a memchr over the same bodies in UTF-8, each warm,
// alternated round by round so that a busy machine slows both alike:
//   bench_scan [--rounds N] BOOK...
// Prints, per book and word, the median and the fastest round of each and their ratios.
#include "BenchReport.h"
#include "engine/book/BookFile.h"
#include "engine/records/RecordSet.h"
#include "engine/text/CaseFold.h"
#include "engine/text/SubstringSearch.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace orlenta::bench;

using namespace orlenta;

// The last of three runs back to back.
double warm(const std::function<void()>& work) {
    work();
    work();
    return secondsOf(work);
}

struct Times {
    std::vector<double> all;
    double median() {
        std::sort(all.begin(), all.end());
        return all[all.size() / 2];
    }
    double best() { return *std::min_element(all.begin(), all.end()); }
};

constexpr const char* kWords[] = {"the the the", "qqzzxy", "héron blanc", "the river"};

int measure(const QString& path, int rounds) {
    auto data = std::make_unique<engine::DataControl>();
    data->setDatabaseName(path);
    if (!data->refresh()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    const engine::BookTable& table = data->file()->table();
    std::string bodies;
    for (int i = 0; i < table.size(); ++i) {
        bodies += table.at(i).body.value_or(QString()).toStdString();
    }
    engine::RecordSet& records = data->recordset();
    std::vector<QString> criteria;
    for (const char* word : kWords) {
        criteria.push_back(
            engine::ContainsCriterion(QStringLiteral("body"), QString::fromUtf8(word)));
        records.findFirst(criteria.back());  // folds the column on the first
    }
    Times memchrTimes;
    std::vector<Times> findTimes(criteria.size());
    for (int round = 0; round < rounds; ++round) {
        // Each timed once its data is warm, as a reader's second find would be.
        memchrTimes.all.push_back(warm([&] {
            const void* volatile hit = std::memchr(bodies.data(), '\x01', bodies.size());
            (void)hit;
        }));
        for (size_t w = 0; w < criteria.size(); ++w) {
            findTimes[w].all.push_back(warm([&] {
                records.moveFirst();
                records.findFirst(criteria[w]);
            }));
        }
    }
    // The two scan loops alone, over the whole book's folded text as one 16-bit text and as
    // one of bytes (where it fits), for a needle that is nowhere.
    QString joined;
    for (int i = 0; i < table.size(); ++i) {
        joined += table.at(i).body.value_or(QString());
    }
    const QString folded = engine::foldCase(joined);
    const QByteArray latin1 = folded.toLatin1();
    struct Loop {
        const char* word;
        Times wide, narrow;
    };
    std::vector<Loop> loops{{"the the the", {}, {}}, {"qqzzxy", {}, {}}};
    qsizetype sink = 0;
    for (Loop& loop : loops) {
        const engine::SubstringSearcher absent(QString::fromUtf8(loop.word).toStdU16String());
        for (int round = 0; round < rounds; ++round) {
            loop.wide.all.push_back(warm([&] { sink += absent.find(QStringView(folded)); }));
            loop.narrow.all.push_back(warm([&] {
                sink += absent.findNarrow(
                    reinterpret_cast<const unsigned char*>(latin1.constData()), latin1.size());
            }));
        }
    }
    const double memchrMedian = memchrTimes.median();
    const double memchrBest = memchrTimes.best();
    std::printf("%s: %d sections, %.1f MB UTF-8; memchr median %.1f us, best %.1f us\n",
                qPrintable(QFileInfo(path).fileName()), table.size(), double(bodies.size()) / 1e6,
                memchrMedian * 1e6, memchrBest * 1e6);
    for (Loop& loop : loops) {
        std::printf("  loops alone, %-12s 16-bit %8.1f us (%.2fx), bytes %8.1f us (%.2fx)\n",
                    loop.word, loop.wide.median() * 1e6, loop.wide.median() / memchrMedian,
                    loop.narrow.median() * 1e6, loop.narrow.median() / memchrMedian);
    }
    if (sink != -2 * 3 * rounds * static_cast<qsizetype>(loops.size())) {
        std::printf("  (a loop found a word that is nowhere)\n");
    }
    for (size_t w = 0; w < criteria.size(); ++w) {
        const double median = findTimes[w].median();
        const double best = findTimes[w].best();
        std::printf("  %-14s median %9.1f us (%.2fx)   best %9.1f us (%.2fx)\n", kWords[w],
                    median * 1e6, median / memchrMedian, best * 1e6, best / memchrBest);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 41;
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
            continue;
        }
        status |= measure(QString::fromLocal8Bit(argv[i]), rounds);
    }
    return status;
}
