#pragma once

#include <QString>

namespace orlenta::core {
class AppCore;
}
namespace orlenta::engine {
class DataControl;
}

namespace orlenta::app {

// When the book found is in the old Access format, asks the reader: Yes converts it into
// ~/tavi/tavi.mdb and the data control opens the copy; No opens the original read-only.
// Either shows its progress with a Cancel button; a cancel writes nothing and ends the
// program. Returns false when the program must end (the reader has been told why).
bool HandleOldFormatBook(core::AppCore& core, engine::DataControl& data);

// Finishes a conversion into ~/tavi/tavi.mdb that was stopped between its renames, so that
// the book is found there again; the reader is told only when that cannot be done.
void FinishInterruptedConversion(core::AppCore& core);

// How long the progress waits before it shows, so that a small book never flashes a
// dialog; tests make it show at once.
void SetOldFormatProgressDelay(int milliseconds);

}  // namespace orlenta::app
