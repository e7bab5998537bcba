#pragma once

namespace orlenta::engine {

// Whether the scans may use the processor's vector instructions (where it has them): on,
// unless turned off, as the tests do to run the plain loops that other processors take.
bool vectorScansAllowed();
void allowVectorScans(bool allowed);
// Whether the processor has AVX2 (and scans may use it).
bool avx2Allowed();

}  // namespace orlenta::engine
