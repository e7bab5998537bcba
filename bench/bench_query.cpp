// Queries and the finds that do not take the column scan, at each scale:
//   bench_query [--dir FOLDER] [--scales 1,10,49] [--runs 15] [--only-or N] [--only-and N]
//               [--only-absent N]
// The seven-term OR query as the query dialog writes it, against SQLite; a one-term query
// of a text in nearly every section, against the same query asked row by row; a one-term
// query, Find Previous over the whole book and a find within a selection, each against the
// forward whole-book find of the same text. Times are medians after one warm-up run.
// --only-or runs the OR query N times and nothing else, for a profiler; --only-and the same
// for the seven-term AND of common words, --only-absent for the OR of absent phrases.
#include "BenchOptions.h"
#include "BenchReport.h"
#include "engine/book/BookFile.h"
#include "engine/records/RecordSet.h"
#include "sample_book/SampleProse.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace orlenta::bench;

// After one run that warms the caches.
double warmMedianOf(int runs, const std::function<void()>& work) {
    work();
    return medianOf(runs, work);
}

using namespace orlenta;

int sqliteCount(const QString& path, const QString& sql, int runs, double& seconds) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(db, "PRAGMA cache_size = -2097152", nullptr, nullptr, nullptr);
    const QByteArray text = sql.toUtf8();
    int rows = 0;
    seconds = warmMedianOf(runs, [&] {
        rows = 0;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, text.constData(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                ++rows;
            }
        }
        sqlite3_finalize(statement);
    });
    sqlite3_close(db);
    return rows;
}

// `body LIKE '*term*'` for each term, as the query dialog writes them.
QStringList bodyTerms(std::initializer_list<const char*> terms) {
    QStringList criteria;
    for (const char* term : terms) {
        criteria << engine::ContainsCriterion(QStringLiteral("body"), QString::fromUtf8(term));
    }
    return criteria;
}

const std::initializer_list<const char*> kAbsentPhrases = {
    "the the the",     "qqzzxy",  "h\xc3\xa9ron blanc", "and and and", "of of of",
    "lantern lantern", "it is is"};
const std::initializer_list<const char*> kCommonWords = {"the", "and", "that", "with",
                                                         "not", "is",  "it"};

struct OnlyOne {
    int orCount = 0;
    int andCount = 0;
    int absentCount = 0;
};

int measure(const QString& path, int scale, int runs, const OnlyOne& only) {
    engine::DataControl data;
    data.setDatabaseName(path);
    if (!data.refresh()) {
        say(QStringLiteral("cannot open %1").arg(path));
        return 1;
    }
    const engine::BookTable& table = data.file()->table();
    table.complete();
    say(QStringLiteral("\n### Scale %1: %2 (%3 sections), %4 runs")
            .arg(scale)
            .arg(QFileInfo(path).fileName())
            .arg(table.size())
            .arg(runs));
    say(QStringLiteral("| what | ours | peer | peer's | ratio |"));
    say(QStringLiteral("|---|---:|---|---:|---:|"));

    const auto query = [&](const QString& where) {
        return warmMedianOf(runs, [&] {
            data.setRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE ") + where);
            data.refresh();
        });
    };
    QStringList ours, theirs;
    for (const QString& term : tools::sampleRareWords().mid(0, 7)) {
        ours << engine::ContainsCriterion(QStringLiteral("body"), term);
        theirs << QStringLiteral("body LIKE '%%1%'").arg(term);
    }
    // One query asked `count` times and nothing else, for a profiler.
    const auto askOnly = [&](const QString& where, int count) {
        say(timeText(warmMedianOf(count, [&] {
            data.setRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE ") + where);
            data.refresh();
        })));
        return 0;
    };
    if (only.andCount > 0) {
        return askOnly(bodyTerms(kCommonWords).join(QStringLiteral(" AND ")), only.andCount);
    }
    if (only.absentCount > 0) {
        return askOnly(bodyTerms(kAbsentPhrases).join(QStringLiteral(" OR ")), only.absentCount);
    }
    if (only.orCount > 0) {
        return askOnly(ours.join(QStringLiteral(" OR ")), only.orCount);
    }
    const double orQuery = query(ours.join(QStringLiteral(" OR ")));
    const int selected = data.recordset().recordCount();
    double sqlite = 0;
    const int sqliteRows = sqliteCount(
        path, QStringLiteral("SELECT ID FROM tblMain WHERE ") + theirs.join(QStringLiteral(" OR ")),
        runs, sqlite);
    row(QStringLiteral("7-term OR query (%1 sections)").arg(selected), orQuery,
        QStringLiteral("SQLite (%1 sections)").arg(sqliteRows), sqlite);

    // Within the selection the query made, forward and back.
    const QString absent = engine::ContainsCriterion(QStringLiteral("body"), "the the the");
    engine::RecordSet& chosen = data.recordset();
    const double selectionForward = warmMedianOf(runs, [&] {
        chosen.moveFirst();
        chosen.findNext(absent);
    });
    const double selectionBackward = warmMedianOf(runs, [&] {
        chosen.moveLast();
        chosen.findPrevious(absent);
    });

    const double oneTerm = query(absent);
    // A text in nearly every section: the column scan must not cost more than asking each
    // section in turn, which the double NOT forces.
    const QString common = engine::ContainsCriterion(QStringLiteral("body"), "the");
    const double commonQuery = query(common);
    const int commonRows = data.recordset().recordCount();
    const double commonRowByRow = query(QStringLiteral("NOT NOT ") + common);
    const int commonRowByRowRows = data.recordset().recordCount();
    data.setRecordSource(engine::kWholeTable);
    data.refresh();
    engine::RecordSet& records = data.recordset();
    const double forward = warmMedianOf(runs, [&] {
        records.moveFirst();
        records.findNext(absent);
    });
    const double backward = warmMedianOf(runs, [&] {
        records.moveLast();
        records.findPrevious(absent);
    });
    const QString peer = QStringLiteral("find forward, whole book");

    // A find with wildcards, absent, against the plain find of the same letters.
    const auto find = [&](const QString& text) {
        const QString criterion = engine::ContainsCriterion(QStringLiteral("body"), text);
        return warmMedianOf(runs, [&] {
            records.moveFirst();
            records.findNext(criterion);
        });
    };
    const double plainThat = find(QStringLiteral("that that that"));
    row(QStringLiteral("find \"th?t th?t th?t\" (absent, wildcards)"),
        find(QStringLiteral("th?t th?t th?t")), QStringLiteral("find \"that that that\""),
        plainThat);
    row(QStringLiteral("find \"[st]h#t [!x]he\" (absent, sets)"),
        find(QStringLiteral("[st]h#t [!x]he")), QStringLiteral("find \"that that that\""),
        plainThat);

    // Queries of seven terms against one scan of the book.
    const QStringList absentTerms = bodyTerms(kAbsentPhrases);
    const QStringList commonTerms = bodyTerms(kCommonWords);
    const double absentOr = query(absentTerms.join(QStringLiteral(" OR ")));
    const double commonAnd = query(commonTerms.join(QStringLiteral(" AND ")));
    const int commonAndRows = data.recordset().recordCount();
    const double rareOr = query(ours.join(QStringLiteral(" OR ")));
    data.setRecordSource(engine::kWholeTable);
    data.refresh();
    const QString oneScan = QStringLiteral("one-term query (one scan)");
    row(QStringLiteral("7-term OR query of rare words"), rareOr, oneScan, oneTerm);
    row(QStringLiteral("7-term OR query of absent phrases"), absentOr, oneScan, oneTerm);
    row(QStringLiteral("7-term AND of common words (%1 sections)").arg(commonAndRows), commonAnd,
        oneScan, oneTerm);
    row(QStringLiteral("query body LIKE \"*the*\" (%1 sections)").arg(commonRows), commonQuery,
        QStringLiteral("the same, row by row (%1)").arg(commonRowByRowRows), commonRowByRow);
    row(QStringLiteral("query body LIKE \"*the the the*\""), oneTerm, peer, forward);
    row(QStringLiteral("Find Previous \"the the the\", whole book"), backward, peer, forward);
    row(QStringLiteral("find \"the the the\" in the selection"), selectionForward, peer, forward);
    row(QStringLiteral("Find Previous \"the the the\" in the selection"), selectionBackward, peer,
        forward);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bench::BenchOptions options(argc, argv, {1, 10, 49});
    const int runs = std::max(1, options.number("--runs", 15));
    OnlyOne only;
    only.orCount = options.number("--only-or", 0);
    only.andCount = options.number("--only-and", 0);
    only.absentCount = options.number("--only-absent", 0);
    return options.forEachSampleBook(
        [&](int scale, const QString& path) { return measure(path, scale, runs, only); });
}
