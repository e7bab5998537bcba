// The child the kill tests start and kill at random moments. It writes without end and
// reports on stdout each write that has been committed, so the parent knows what must
// survive:
//   KillChild notes <book>     "<row> <seq>" after each committed note "seq <seq>"
//   KillChild settings <ini>   "<seq>" after each settings file saved with every key = seq
// and one that kills itself where it is told:
//   KillChild convert <old> <new> <step>   converts, and is killed (SIGKILL) just before
//                                          that step (a MoveStep, by number) of the move
#include "engine/book/BookFile.h"
#include "engine/oldformat/BookConversion.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <csignal>
#include <cstdio>

using namespace orlenta;

namespace {

constexpr int kSettingsKeys = 40;

int writeNotes(const QString& path) {
    auto opened = engine::BookFile::open(path);
    auto* book = std::get_if<std::unique_ptr<engine::BookFile>>(&opened);
    if (!book || (*book)->isReadOnly()) {
        return 2;
    }
    // The sequence goes on from the last run's, so that later always means larger.
    qint64 start = 1;
    for (int row = 0; row < (*book)->table().size(); ++row) {
        const std::optional<QString>& note = (*book)->table().at(row).note;
        start = std::max(start, note ? note->mid(4).toLongLong() + 1 : 1);
    }
    std::puts("ready");
    std::fflush(stdout);
    const int rows = (*book)->table().size();
    for (qint64 seq = start;; ++seq) {
        const int row = static_cast<int>(seq % rows);
        if (!(*book)->writeNote(row, QStringLiteral("seq %1").arg(seq))) {
            return 3;
        }
        std::printf("%d %lld\n", row, static_cast<long long>(seq));
        std::fflush(stdout);
    }
}

int writeSettings(const QString& path) {
    const qint64 start = platform::IniSettingsStore(path)
                             .value(QStringLiteral("Key0"), QStringLiteral("0"))
                             .section(QLatin1Char(' '), 0, 0)
                             .toLongLong() +
                         1;
    std::puts("ready");
    std::fflush(stdout);
    for (qint64 seq = start;; ++seq) {
        platform::IniSettingsStore store(path);
        store.beginBatch();
        for (int key = 0; key < kSettingsKeys; ++key) {
            // Long enough that a save takes several writes' time.
            store.setValue(QStringLiteral("Key%1").arg(key),
                           QStringLiteral("%1 ").arg(seq) + QString(200, QLatin1Char('x')));
        }
        if (!store.endBatch()) {
            return 3;
        }
        std::printf("%lld\n", static_cast<long long>(seq));
        std::fflush(stdout);
    }
}

int convertAndDie(const QString& old, const QString& book, int step) {
    engine::ConversionOptions options;
    options.beforeMoveStep = [step](engine::MoveStep next) {
        if (static_cast<int>(next) == step) {
            std::raise(SIGKILL);
        }
    };
    const engine::Result<void> converted = engine::convertAccessBook(old, book, options);
    std::fprintf(stderr, "%s\n", qPrintable(converted.message()));
    return converted ? 0 : 3;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc == 5 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("convert")) {
        return convertAndDie(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                             QString::fromLocal8Bit(argv[4]).toInt());
    }
    if (argc != 3) {
        return 1;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (mode == QStringLiteral("notes")) {
        return writeNotes(path);
    }
    if (mode == QStringLiteral("settings")) {
        return writeSettings(path);
    }
    return 1;
}
