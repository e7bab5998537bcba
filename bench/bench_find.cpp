// Times the engine's whole-book find and a seven-term selection against SQLite on the
// same file, in the same run: bench_find [book path]. Without a path (or with a path
// where no file is yet) a sample book of at least 100 MB of body text is written first.
#include "BenchReport.h"
#include "engine/book/BookFile.h"
#include "engine/criteria/Criteria.h"
#include "engine/records/RecordSet.h"
#include "engine/text/TextArena.h"
#include "sample_book/SampleBook.h"
#include "sample_book/SampleProse.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <numeric>

namespace {

using namespace orlenta::bench;

using namespace orlenta;

// Runs the same searches through the engine and through SQLite on one file, and checks that both
// find the same while timing them. main writes the book if the path has no file, opens it on both
// sides, and reports one-time costs such as loading and folding separately from the repeated
// searches. Each search adds a Comparison to the table and narrows one agreement flag. The accent
// comparison at the end sets the engine against itself, without SQLite. A missed speed target is
// only printed; the exit code reports failures to write or open the book and disagreement.
constexpr qint64 kMinimumBodyBytes = 100LL * 1024 * 1024;
constexpr int kRepetitions = 15;

// Best of several runs after one warm-up run: the figure least disturbed by the machine.
double bestOf(const std::function<void()>& work) {
    // The work runs once untimed and then kRepetitions times, 16 calls in all, so whatever is
    // passed in must give the same result when repeated.
    work();
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < kRepetitions; ++i)
        best = std::min(best, secondsOf(work));
    return best;
}

QString milliseconds(double seconds) {
    return QString::number(seconds * 1000.0, 'f', 2) + " ms";
}

int fail(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    return 1;
}

// Returns the error text, empty on success. The size of one copy counts only the UTF-8 bytes of
// the bodies, since the minimum is for body text and not for the file.
QString writeBook(const QString& path) {
    qint64 bytesPerCopy = 0;
    for (const tools::SampleSection& section : tools::generateSampleSections({}))
        bytesPerCopy += section.body.toUtf8().size();
    tools::SampleBookOptions options;
    // Rounds up so the minimum is reached: with 30,000,000 bytes a copy, 104,857,600 needs 4
    // copies, where plain division would give 3.
    options.scale = static_cast<int>((kMinimumBodyBytes + bytesPerCopy - 1) / bytesPerCopy);
    QString error;
    const double seconds = secondsOf([&] { error = tools::writeSampleBook(path, options); });
    if (error.isEmpty())
        say(QStringLiteral("wrote the sample book %1 times over in %2 s")
                .arg(options.scale)
                .arg(seconds, 0, 'f', 1));
    return error;
}

// Owns one read-only connection. A failed open may still leave a handle, which serves for the
// error message and is released by the destructor; closing a null handle does nothing.
class SqliteBook {
  public:
    ~SqliteBook() { sqlite3_close(db_); }
    QString open(const QString& path) {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READONLY,
                            nullptr) != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(db_));
        // Room for the whole file, so that SQLite too works from memory once warm.
        sqlite3_exec(db_, "PRAGMA cache_size = -2097152", nullptr, nullptr, nullptr);
        return QString();
    }
    // Runs the statement to the end, binding ?1 when given; returns the IDs it produced.
    std::vector<qint64> ids(const QByteArray& sql, std::optional<qint64> first = std::nullopt) {
        std::vector<qint64> result;
        sqlite3_stmt* statement = nullptr;
        // The statement is prepared anew on each call, so the measured time includes compiling the
        // SQL, just as the engine's selection below includes parsing its text.
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
            say(QStringLiteral("SQLite refused %1: %2")
                    .arg(QString::fromUtf8(sql), QString::fromUtf8(sqlite3_errmsg(db_))));
            return result;
        }
        if (first)
            sqlite3_bind_int64(statement, 1, *first);
        while (sqlite3_step(statement) == SQLITE_ROW)
            result.push_back(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
        return result;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Both times are in seconds; milliseconds() converts them for printing.
struct Comparison {
    QString name;
    double engine;
    double sqlite;
};

// Negative widths align left and positive ones right, and the heading uses the same widths as the
// rows. The last column is above 1 when the engine is faster: 10 ms against 50 ms prints 5.0x.
void printComparisons(const std::vector<Comparison>& rows) {
    say(QStringLiteral("%1 %2 %3 %4")
            .arg(QStringLiteral("case"), -36)
            .arg(QStringLiteral("engine"), 12)
            .arg(QStringLiteral("SQLite"), 12)
            .arg(QStringLiteral("SQLite/engine"), 14));
    for (const Comparison& row : rows) {
        say(QStringLiteral("%1 %2 %3 %4")
                .arg(row.name, -36)
                .arg(milliseconds(row.engine), 12)
                .arg(milliseconds(row.sqlite), 12)
                .arg(QString::number(row.sqlite / row.engine, 'f', 1) + "x", 14));
    }
}

// The same finds with accents ignored against kept, on the same book in the same run: the
// accent-free copy is made once, on the first find that ignores them.
void compareAccentRules(const engine::BookTable& table) {
    const engine::FoldedColumn* plain = nullptr;
    // Asked for before the loop, so that making the copy is reported by itself and does not fall
    // into the first find.
    const double firstUse = secondsOf(
        [&] { plain = table.foldedColumn(engine::Field::Body, engine::AccentRule::Ignored); });
    say(QStringLiteral("accent-free copy of body (once, on first use): %1, %2 MB beside %3 MB")
            .arg(milliseconds(firstUse))
            .arg(double(plain->arena->reserved()) / (1024 * 1024), 0, 'f', 1)
            .arg(double(table.foldedColumn(engine::Field::Body)->arena->reserved()) / (1024 * 1024),
                 0, 'f', 1));
    // The last text brings its own wildcards, so its criterion becomes body LIKE '**t?rnit**'.
    for (const char* text : {"qqzzxy", "the the the", "eternite", "*t?rnit*"}) {
        const QString criteria = QStringLiteral("body LIKE '*%1*'").arg(QLatin1String(text));
        double times[2] = {0, 0};
        size_t hits[2] = {0, 0};
        for (const engine::AccentRule rule :
             {engine::AccentRule::Kept, engine::AccentRule::Ignored}) {
            // Slot 0 holds the figures with accents kept, slot 1 those with accents ignored.
            const auto at = static_cast<size_t>(rule == engine::AccentRule::Ignored);
            const engine::Criterion criterion = engine::Criterion::parse(criteria, rule).value();
            times[at] = bestOf([&] { hits[at] = criterion.allMatches(table).size(); });
        }
        row(QStringLiteral("all sections with \"%1\" (%2, ignored %3)")
                .arg(QLatin1String(text))
                .arg(hits[0])
                .arg(hits[1]),
            times[1], QStringLiteral("accents kept"), times[0]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Declared before the book and the SQLite connection, so it is destroyed after them and both
    // are closed before the directory is removed. A book written to a path from the command line
    // lies outside it and stays.
    QTemporaryDir scratch;
    QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.filePath(QStringLiteral("tavi.mdb"));
    if (!QFileInfo::exists(path)) {
        const QString error = writeBook(path);
        if (!error.isEmpty())
            return fail(error);
    }

    std::unique_ptr<engine::BookFile> file;
    const double openSeconds = secondsOf([&] {
        auto opened = engine::BookFile::open(path);
        if (auto* book = std::get_if<std::unique_ptr<engine::BookFile>>(&opened))
            file = std::move(*book);
        else
            say(std::get<engine::OpenError>(opened).message);
    });
    if (!file)
        return fail(QStringLiteral("cannot open %1").arg(path));
    const engine::BookTable& table = file->table();
    qint64 bodyBytes = 0;
    for (int row = 0; row < table.size(); ++row)
        bodyBytes += table.at(row).body.value_or(QString()).toUtf8().size();
    say(QStringLiteral("book %1: %2 sections, %3 MB of body text")
            .arg(path)
            .arg(table.size())
            .arg(double(bodyBytes) / (1024 * 1024), 0, 'f', 1));
    say(QStringLiteral("open and load (once): %1").arg(milliseconds(openSeconds)));
    // The result is dropped; the call is there so that a copy made on first use is timed here and
    // not in the finds.
    const double foldSeconds = secondsOf([&] { table.folded(0, engine::Field::Body); });
    say(QStringLiteral("case-folded copy of body (once): %1").arg(milliseconds(foldSeconds)));

    SqliteBook sqlite;
    if (const QString error = sqlite.open(path); !error.isEmpty())
        return fail(error);

    std::vector<Comparison> results;
    bool agree = true;

    // 1. FindNext over the whole book for a text that is nowhere: once with a rare letter
    // pair (the row summaries skip almost every row), once made of common ones (every row
    // must be read).
    std::vector<int> everyRow(static_cast<size_t>(table.size()));
    // Record i stands for table row i, so position 0 in the record set is the book's first
    // section.
    std::iota(everyRow.begin(), everyRow.end(), 0);
    engine::RecordSet records(file.get(), everyRow);
    std::vector<qint64> found;
    double engineFind = 0;
    double sqliteFind = 0;
    for (const char* text : {"qqzzxy", "the the the"}) {
        // Once is enough for all repetitions, because a find without a match is expected to leave
        // the position alone; the check for position 0 after the runs confirms it.
        records.moveFirst();
        const QString missing = QStringLiteral("body LIKE '*%1*'").arg(QLatin1String(text));
        const double engineTime = bestOf([&] { records.findNext(missing); });
        agree = agree && records.noMatch() && records.position() == 0;
        // Starting after the first row's ID and stopping at one hit mirrors FindNext from the
        // first record.
        const QByteArray findSql = "SELECT ID FROM tblMain WHERE ID > ?1 AND body LIKE '%" +
                                   QByteArray(text) + "%' ORDER BY ID LIMIT 1";
        const double sqliteTime = bestOf([&] { found = sqlite.ids(findSql, table.at(0).id); });
        agree = agree && found.empty();
        results.push_back({QStringLiteral("FindNext, no match: \"%1\"").arg(QLatin1String(text)),
                           engineTime, sqliteTime});
        // The target holds for the harder of the two.
        if (engineFind == 0 || engineTime / sqliteTime > engineFind / sqliteFind) {
            engineFind = engineTime;
            sqliteFind = sqliteTime;
        }
    }

    // 2. A selection of seven moderately rare words joined by OR.
    const QStringList terms = tools::sampleRareWords().mid(0, 7);
    QStringList engineTerms, sqliteTerms;
    for (const QString& term : terms) {
        engineTerms << QStringLiteral("body LIKE \"*%1*\"").arg(term);
        // Only %1 is replaced here; the percent signs around it stay as SQL wildcards, giving
        // '%word%'.
        sqliteTerms << QStringLiteral("body LIKE '%%1%'").arg(term);
    }
    const QString selection =
        QStringLiteral("SELECT * FROM tblMain WHERE ") + engineTerms.join(QStringLiteral(" OR "));
    std::vector<int> selected;
    const double engineSelect = bestOf([&] {
        // Without clearing, each repetition would append its rows to those of the last. A
        // selection that fails to parse leaves the list empty, which the agreement check below
        // counts as a failure.
        selected.clear();
        auto source = engine::parseRecordSource(selection);
        if (!source)
            return;
        for (int row = 0; row < table.size(); ++row) {
            if (!source.value().where || source.value().where->matches(table, row))
                selected.push_back(row);
        }
        // Built and dropped at once, so that the cost of making a record set from the rows is part
        // of the time.
        engine::RecordSet chosen(file.get(), selected);
    });
    const QByteArray selectSql =
        (QStringLiteral("SELECT ID FROM tblMain WHERE ") + sqliteTerms.join(QStringLiteral(" OR ")))
            .toUtf8();
    const double sqliteSelect = bestOf([&] { found = sqlite.ids(selectSql); });
    // Compares the number of rows, not which rows they are. Two empty results do not pass as
    // agreement.
    agree = agree && !selected.empty() && selected.size() == found.size();
    results.push_back({QStringLiteral("7-term OR selection (%1 rows)").arg(selected.size()),
                       engineSelect, sqliteSelect});

    printComparisons(results);
    compareAccentRules(table);
    // Uses the pair kept from the harder find: 20 ms against 120 ms gives 6, which meets the
    // target.
    const double findRatio = sqliteFind / engineFind;
    say(QStringLiteral("find target (engine at least 5x faster than SQLite): %1")
            .arg(findRatio >= 5.0 ? QStringLiteral("met") : QStringLiteral("NOT met")));
    if (!agree)
        return fail(QStringLiteral("the engine and SQLite disagree on what matches"));
    return 0;
}
