#pragma once

namespace orlenta::walk {

// One whole walk from its seed, in this process: the program started on the run's book,
// the actions done, the program started again whenever an action closed it, and at the end
// every note the walk typed looked for on disk. Gives 0 when nothing was wrong.
int runWalk(int seed, int actions);

}  // namespace orlenta::walk
