/*
 * Turns the environment into the walk's seeds and action count, and works out from these the time
 * limit and a shell command that repeats one run.
 */
#include "walk/WalkSeeds.h"

#include <QProcessEnvironment>
#include <QStringList>

namespace orlenta::walk {

QList<int> walkSeeds() {
    const QString text = qEnvironmentVariable("ORLENTA_WALK_SEEDS", QStringLiteral("1-3"));
    QList<int> seeds;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        bool firstOk = false;
        bool lastOk = false;
        const int first = ends.first().toInt(&firstOk);
        const int last = ends.size() == 2 ? ends.last().toInt(&lastOk) : first;
        // "10-12" has two ends and "3" has one, used for both. "5-3" is refused, and so is "-5",
        // whose first end is empty. A bad part is skipped with a warning and the others still
        // count.
        if (!firstOk || (ends.size() == 2 && !lastOk) || ends.size() > 2 || last < first) {
            qWarning("ORLENTA_WALK_SEEDS: \"%s\" is not a seed or a range like 1-5",
                     qPrintable(part));
            continue;
        }
        for (int seed = first; seed <= last; ++seed) {
            seeds << seed;
        }
    }
    return seeds;
}

int walkActions() {
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("ORLENTA_WALK_ACTIONS", &ok);
    // Unset, not a number, zero or negative all give 100.
    return ok && actions > 0 ? actions : 100;
}

int walkTimeLimit(int actions) {
    // A fixed 45 seconds plus two for each action: 245 seconds for 100 actions.
    return 45 + 2 * actions;
}

QString rerunCommand(const QString& program, int seed, int actions) {
    QStringList words;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const QString value = environment.value(QString::fromLatin1(name));
        if (!value.isEmpty()) {
            // The quotes keep the shell from splitting the value. One arg call fills both places,
            // so a "%1" inside the value is left alone.
            words << QStringLiteral("%1='%2'").arg(QString::fromLatin1(name), value);
        }
    }
    words << QStringLiteral("QT_QPA_PLATFORM=offscreen")
          << QStringLiteral("ORLENTA_WALK_SEEDS=%1").arg(seed)
          << QStringLiteral("ORLENTA_WALK_ACTIONS=%1").arg(actions) << program;
    return words.join(QLatin1Char(' '));
}

}  // namespace orlenta::walk
