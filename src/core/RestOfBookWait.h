#pragma once

namespace orlenta::engine {
class PendingBook;
}

namespace orlenta::core {

// Waits for the rest of a book that is still loading without freezing the windows: they
// keep painting, and the program's own timers and queued calls run. The reader's keys,
// clicks, wheel turns and close requests stay in the window system's queue until the
// operation that needed the whole book has run; the widgets' own timers (a held scroll
// arrow's repeat, a cursor's blink) wait with them, a window closed from within (at the
// end of the desktop's session) closes after it, and drops are refused meanwhile.
// Returns early only when the program is ending: the book then blocks until it is in.
void WaitForRestOfBook(engine::PendingBook& rest);
// Whether an operation is waiting in WaitForRestOfBook now.
bool IsWaitingForRestOfBook();

}  // namespace orlenta::core
