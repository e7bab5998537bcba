#!/usr/bin/env bash
# Builds Orlenta from scratch and runs the whole test suite twice: a normal build, then
# a build with AddressSanitizer and UndefinedBehaviorSanitizer; then runs each fuzz target
# for 20 seconds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
. scripts/packages.sh
orlenta_install_packages $ORLENTA_BUILD_PACKAGES

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_suite() {
    local name=$1
    shift
    local dir="build/test-$name"
    echo "== $name build =="
    rm -rf "$dir"
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    echo "== $name tests =="
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite normal
run_suite sanitized -DORLENTA_SANITIZE=ON
echo "All tests passed in both builds."

# Each fuzz target for 20 seconds, in a clang build of its own.
echo "== fuzz targets =="
scripts/fuzz.sh 20
