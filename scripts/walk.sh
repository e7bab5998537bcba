#!/usr/bin/env bash
# The random walk for longer, in the sanitizer build: scripts/walk.sh [SEEDS] [ACTIONS],
# e.g. scripts/walk.sh 1-200 300 (the default is 1-100 150). SEEDS takes ranges and lists:
# 1-30, 7,12,40-45.
# Each failing seed is printed with the tail of its action log and the command that runs it
# again on its own.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
seeds=${1:-1-100}
actions=${2:-150}
dir=build/walk-sanitized

cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DORLENTA_SANITIZE=ON >/dev/null
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)" --target walk_tst_walk
. scripts/sanitizer-options.sh
export QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts/truetype
ORLENTA_WALK_SEEDS=$seeds ORLENTA_WALK_ACTIONS=$actions "$dir/tests/walk_tst_walk"
