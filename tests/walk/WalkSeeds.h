#pragma once

#include <QList>
#include <QString>

namespace orlenta::walk {

// ORLENTA_WALK_SEEDS: seeds and ranges, "1-5" or "3,8,10-12"; 1 to 3 by default.
QList<int> walkSeeds();
// ORLENTA_WALK_ACTIONS: actions per run, 100 by default.
int walkActions();
// How long a run may take before it counts as hung, in seconds.
int walkTimeLimit(int actions);
// The command that runs this one seed again, with the sanitizer settings of this run.
QString rerunCommand(const QString& program, int seed, int actions);

}  // namespace orlenta::walk
