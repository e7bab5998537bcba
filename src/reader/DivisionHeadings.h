#pragma once

#include <QString>

#include <array>

namespace orlenta::reader {

// The division list's entries, indexed from 1 as the list is built from them; entry 0 is
// unused. Fixed for the run.
const std::array<QString, 12>& DivisionHeadings();

}  // namespace orlenta::reader
