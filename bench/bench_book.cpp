// The book's whole performance picture, each figure beside a peer measured in the same run:
//   bench_book [--dir FOLDER] [--scales 1,10,49]
// writes the sample book at each scale into FOLDER when it is not there yet, then measures
// each scale in a process of its own (so that peak memory is that book's alone) and prints
// one table per scale. Every row ends with its ratio. Times are medians. With
// ORLENTA_BENCH_NO_STARTUP set, the start-up rows (whole processes, the slowest part) are
// left out.
#include "BenchOptions.h"
#include "BenchReport.h"
#include "BenchSqlite.h"
#include "BenchStartUp.h"
#include "engine/book/BookFile.h"
#include "engine/records/RecordSet.h"
#include "sample_book/SampleProse.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

using namespace orlenta::bench;

using namespace orlenta;

// With ORLENTA_BENCH_READERS set, the book is read by that many connections at most.
std::unique_ptr<engine::DataControl> openBook(const QString& path,
                                              engine::BookOpening opening = {}) {
    auto data = std::make_unique<engine::DataControl>();
    data->setDatabaseName(path);
    opening.load.readers = qEnvironmentVariableIntValue("ORLENTA_BENCH_READERS");
    data->setOpening(std::move(opening));
    if (!data->refresh()) {
        say(QStringLiteral("cannot open %1").arg(path));
        std::exit(1);
    }
    return data;
}

// The page as the reader composes it: the bodies of n sections from the current one.
QString composePage(engine::RecordSet& records, int sections) {
    const engine::Bookmark first = records.bookmark();
    QString page;
    for (int i = 0; i < sections && !records.eof(); ++i) {
        page += records.field(u"body").value().toString() + QStringLiteral("\r\n\r\n");
        records.moveNext();
    }
    records.setBookmark(first);
    return page;
}

struct Word {
    const char* text;
    const char* kind;
};

constexpr Word kWords[] = {
    {"lantern", "present, rare"},
    {"éternité", "present, accented"},
    {"JÜRGEN", "present, accented caps"},
    {"the river", "present, common letters"},
    {"quietly", "present"},
    {"the the the", "absent, common letters"},
    {"qqzzxy", "absent, rare letters"},
    {"héron blanc", "absent, accented"},
};

// The peak of the process's resident memory so far, in bytes (VmHWM).
double peakResidentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').front().toDouble() * 1024;
        }
    }
    return 0;
}

// The sample book with every other note filled, beside it, written first when missing.
QString bookWithNotes(const QString& path) {
    const QString notes = QFileInfo(path).absolutePath() + QStringLiteral("/") +
                          QFileInfo(path).completeBaseName() + QStringLiteral("-notes.mdb");
    if (!QFileInfo::exists(notes)) {
        QFile::copy(path, notes);
        QFile::setPermissions(notes, QFile::ReadOwner | QFile::WriteOwner);
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(notes).constData(), &db);
        sqlite3_exec(db,
                     "UPDATE tblMain SET note = 'My note on ' || ID || ': ' || "
                     "substr(body, 1, 160) WHERE ID % 2 = 0",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    return notes;
}

// The first note search once the book is in, against the same search warm and against the
// 20 ms a first search may take.
void measureNoteSearch(const QString& path) {
    auto data = openBook(bookWithNotes(path));
    data->file()->table().complete();
    engine::RecordSet& records = data->recordset();
    const QString criterion =
        engine::ContainsCriterion(QStringLiteral("note"), QStringLiteral("qqzzxy"));
    const double first = secondsOf([&] { records.findFirst(criterion); });
    const double warm = medianOf(7, [&] { records.findFirst(criterion); });
    row(QStringLiteral("first note search, half the notes filled"), timeText(first),
        QStringLiteral("the 20 ms allowed"), timeText(0.020), first / 0.020);
    row(QStringLiteral("first note search, half the notes filled"), timeText(first),
        QStringLiteral("the same search, warm"), timeText(warm), first / warm);
}

// Opened as a resumed start opens it: at the section the start-up rows resume at, from the
// place a reader's last run kept for it, so that the rows before it are not counted.
engine::BookOpening resumedAt(const QString& path, qint64 section) {
    auto data = openBook(path);
    const engine::BookTable& table = data->file()->table();
    table.complete();
    const std::optional<engine::BookFileState> state = data->file()->currentState();
    if (!state || table.rowOfId(section) < 0) {
        say(QStringLiteral("no place to resume at section %1 of %2").arg(section).arg(path));
        std::exit(1);
    }
    engine::BookOpening opening;
    opening.load.startAt = section;
    opening.load.knownPlace =
        engine::KnownPlace{section, static_cast<size_t>(table.rowOfId(section)), *state};
    return opening;
}

// The whole book read and folded, open to complete, against SQLite stepping every row of
// the same statement's columns on a connection of its own: alternated in one process with
// the file in the page cache, the median of seven of each, so drift hits both alike.
void measureWholeLoad(const QString& path, const QString& what,
                      const engine::BookOpening& opening = {}) {
    std::vector<double> ours, theirs;
    for (int i = 0; i < 8; ++i) {
        const double load = secondsOf([&] {
            const auto data = openBook(path, opening);
            const engine::BookTable& table = data->file()->table();
            table.complete();
            if (!table.isReadThrough()) {
                say(QStringLiteral("%1 stopped short").arg(what));
                std::exit(1);
            }
        });
        const double step = secondsOf([&] {
            Sqlite(path, false)
                .count("SELECT rowid, ID, page, roman, body, note FROM tblMain ORDER BY ID");
        });
        if (i > 0) {  // the first of each warms the page cache
            ours.push_back(load);
            theirs.push_back(step);
        }
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    row(what, median(ours), QStringLiteral("SQLite steps every row"), median(theirs));
}

int measureOneScale(int argc, char** argv, const QString& path, int scale) {
    QApplication application(argc, argv);
    say(QStringLiteral("\n### Scale %1: %2 (%3 MB)")
            .arg(scale)
            .arg(QFileInfo(path).fileName())
            .arg(QFileInfo(path).size() / 1e6, 0, 'f', 1));
    say(QStringLiteral("| what | ours | peer | peer's | ratio |"));
    say(QStringLiteral("|---|---:|---|---:|---:|"));
    if (!qEnvironmentVariableIsSet("ORLENTA_BENCH_NO_STARTUP")) {
        measureStartUp(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_startup"),
                       path);
    }

    // The whole book read and folded, against SQLite reading every body.
    auto data = openBook(path);
    const engine::BookTable& table = data->file()->table();
    const double rest = secondsOf([&] { table.complete(); });
    const double loadedPeak = peakResidentBytes();

    // Finds: the first of each word, then warm, whole book from the start.
    engine::RecordSet& records = data->recordset();
    struct Find {
        QString name;
        double first, warm;
    };
    std::vector<Find> finds;
    for (const Word& word : kWords) {
        const QString criterion =
            engine::ContainsCriterion(QStringLiteral("body"), QString::fromUtf8(word.text));
        records.moveFirst();
        const double first = secondsOf([&] { records.findFirst(criterion); });
        const double warm = medianOf(7, [&] {
            records.moveFirst();
            records.findFirst(criterion);
        });
        finds.push_back({QStringLiteral("find \"%1\" (%2)")
                             .arg(QString::fromUtf8(word.text), QLatin1String(word.kind)),
                         first, warm});
    }

    // The seven-term OR query, as the query dialog writes it.
    const QStringList terms = tools::sampleRareWords().mid(0, 7);
    QStringList ours, theirs;
    for (const QString& term : terms) {
        ours << engine::ContainsCriterion(QStringLiteral("body"), term);
        theirs << QStringLiteral("body LIKE '%%1%'").arg(term);
    }
    const QString query =
        QStringLiteral("SELECT * FROM tblMain WHERE ") + ours.join(QStringLiteral(" OR "));
    const double engineQuery = medianOf(5, [&] {
        data->setRecordSource(query);
        data->refresh();
    });
    const int selected = data->recordset().recordCount();
    data->setRecordSource(engine::kWholeTable);
    data->refresh();

    // The feast wizard's data control, as the wizard opens it over the reader's book, and
    // its topic search.
    engine::DataControl wizard;
    const double wizardOpening = secondsOf([&] {
        wizard.shareFileOf(*data);
        wizard.refresh();
    });
    wizard.setRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE ") +
                           engine::ContainsCriterion(QStringLiteral("body"), terms.first()));
    wizard.refresh();

    // Peak memory now, before the peers below add their own copies of the text.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakBytes = double(usage.ru_maxrss) * 1024;
    Sqlite sqlite(path);
    const std::string bodies = sqlite.bodies();

    const double memchrTime = medianOf(7, [&] {
        const void* volatile hit = std::memchr(bodies.data(), '\x01', bodies.size());
        (void)hit;
    });
    for (size_t i = 0; i < finds.size(); ++i) {
        const Find& find = finds[i];
        row(find.name + " first", timeText(find.first), QStringLiteral("same find, warm"),
            timeText(find.warm), find.first / find.warm);
        row(find.name + " warm", timeText(find.warm), QStringLiteral("memchr, UTF-8 text"),
            timeText(memchrTime), find.warm / memchrTime);
        const QByteArray sql = "SELECT ID FROM tblMain WHERE body LIKE '%" +
                               QByteArray(kWords[i].text) + "%' ORDER BY ID LIMIT 1";
        const double sqliteFind = medianOf(3, [&] { sqlite.count(sql); });
        row(find.name + " warm", timeText(find.warm), QStringLiteral("SQLite LIKE"),
            timeText(sqliteFind), find.warm / sqliteFind);
    }
    const QByteArray orSql =
        (QStringLiteral("SELECT ID FROM tblMain WHERE ") + theirs.join(QStringLiteral(" OR ")))
            .toUtf8();
    const double sqliteQuery = medianOf(3, [&] { sqlite.count(orSql); });
    row(QStringLiteral("7-term OR query (%1 sections)").arg(selected), timeText(engineQuery),
        QStringLiteral("SQLite"), timeText(sqliteQuery), engineQuery / sqliteQuery);

    qint64 textBytes = 0;
    for (int i = 0; i < table.size(); ++i) {
        const engine::Section& section = table.at(i);
        const std::optional<QString> body = section.body;
        for (const auto* text : {&body, &section.roman, &section.note}) {
            textBytes += text->has_value() ? (*text)->toUtf8().size() : 0;
        }
    }
    const auto mebibytes = [](double bytes) {
        return QString::number(bytes / (1 << 20), 'f', 0) + " MiB";
    };
    row(QStringLiteral("feast wizard opened over the book"), timeText(wizardOpening),
        QStringLiteral("the book's own load"), timeText(rest), wizardOpening / rest);
    row(QStringLiteral("peak memory once loaded (VmHWM)"), mebibytes(loadedPeak),
        QStringLiteral("text, UTF-8"), mebibytes(double(textBytes)),
        loadedPeak / double(textBytes));
    row(QStringLiteral("peak memory after finds, queries and the wizard's search"),
        mebibytes(peakBytes), QStringLiteral("text, UTF-8"), mebibytes(double(textBytes)),
        peakBytes / double(textBytes));

    // Page composition from the middle of the book, against joining the same texts.
    records.moveFirst();
    for (int i = 0; i < table.size() / 2; ++i) {
        records.moveNext();
    }
    for (int sections : {4, 10}) {
        std::vector<QString> texts;
        for (int i = 0; i < sections; ++i) {
            texts.push_back(table.at(records.currentRow() + i).body.value_or(QString()));
        }
        QString sink;
        const double compose = medianOf(201, [&] { sink = composePage(records, sections); });
        const double join = medianOf(201, [&] {
            QString page;
            for (const QString& text : texts) {
                page += text + QStringLiteral("\r\n\r\n");
            }
            sink = page;
        });
        row(QStringLiteral("page composition, %1 sections").arg(sections), timeText(compose),
            QStringLiteral("joining the texts"), timeText(join), compose / join);
    }
    data.reset();
    measureWholeLoad(path, QStringLiteral("the whole book read and folded"));
    const qint64 farOff = resumedSection(path);
    measureWholeLoad(
        path, QStringLiteral("the whole book read and folded, opened at section %1").arg(farOff),
        resumedAt(path, farOff));
    measureNoteSearch(path);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    bench::BenchOptions options(argc, argv, {1, 10, 49});
    if (const int oneScale = options.number("--one", 0); oneScale > 0) {
        return measureOneScale(argc, argv, options.value("--book"), oneScale);
    }
    return options.forEachSampleBook([&](int scale, const QString& path) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(
            QString::fromLocal8Bit(argv[0]),
            {QStringLiteral("--one"), QString::number(scale), QStringLiteral("--book"), path});
        return child.waitForFinished(-1) && child.exitCode() == 0 ? 0 : 1;
    });
}
