#!/usr/bin/env bash
# Checks that the translations are up to date and complete, builds Orlenta from scratch
# and runs the whole test suite in three builds: Debug, Release
# (which also builds the benchmarks, never run here) and Debug with AddressSanitizer and
# UndefinedBehaviorSanitizer; then checks the install and the Debian package made from the
# Release build, and runs each fuzz target for 20 seconds. Each build is one run_suite line;
# add a step as a function and call it below.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
. scripts/packages.sh
orlenta_install_packages $ORLENTA_BUILD_PACKAGES
# Before the long builds: every translation up to date with the sources and complete.
scripts/check_translations.sh

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
. scripts/sanitizer-options.sh

# build <name> <build type> [cmake options...]: a clean build of every target in build/test-<name>.
build() {
    local name=$1 type=$2
    shift 2
    local dir="build/test-$name"
    echo "== $name build ($type) =="
    rm -rf "$dir"
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

# run_suite <name> <build type> [cmake options...]: builds, then runs the whole suite.
run_suite() {
    local name=$1
    build "$@"
    echo "== $name tests =="
    ctest --test-dir "build/test-$name" --output-on-failure -j "$jobs"
}

run_suite debug Debug
run_suite release Release
# The random walk (tests/walk) does three short runs in the other builds; here it walks 30
# seeds of 150 actions, under a minute. A failing seed is printed with the command that runs
# it again; scripts/walk.sh walks more seeds.
ORLENTA_WALK_SEEDS=1-30 ORLENTA_WALK_ACTIONS=150 run_suite sanitized Debug -DORLENTA_SANITIZE=ON
"$top/scripts/check_install.sh" build/test-release
echo "All tests passed in every build, and the install checks."

# fuzz <seconds>: each fuzz target for that long, in a clang build of its own.
fuzz() {
    echo "== fuzz targets =="
    scripts/fuzz.sh "$1"
}

fuzz 20
