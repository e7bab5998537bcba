/*
 * Answers whether scans may use vector instructions, from a run-time switch and a processor check
 * made once, on first use.
 */
#include "engine/text/VectorScan.h"

#include <atomic>

namespace orlenta::engine {
namespace {

std::atomic<bool> allowed{true};

bool hasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
#else
    return false;
#endif
}

}  // namespace

bool avx2Allowed() {
    return hasAvx2() && vectorScansAllowed();
}

bool vectorScansAllowed() {
    // Relaxed order is enough: the flag guards no other data.
    return allowed.load(std::memory_order_relaxed);
}

void allowVectorScans(bool allowedNow) {
    allowed.store(allowedNow, std::memory_order_relaxed);
}

}  // namespace orlenta::engine
