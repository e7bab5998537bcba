#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for the given number of seconds (default 60). Each keeps its corpus in
# build/fuzz/corpus/<target>, seeded from fuzz/corpus/<target>; a crash or a failed
# reference check stops with the input saved in build/fuzz/.
set -euo pipefail
seconds=${1:-60}
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
. scripts/packages.sh
orlenta_install_packages $ORLENTA_BUILD_PACKAGES $ORLENTA_FUZZ_PACKAGES

jobs=$(nproc 2>/dev/null || echo 2)
dir=build/fuzz
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DORLENTA_FUZZ=ON >/dev/null
cmake --build "$dir" -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in "$dir"/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus="$dir/corpus/${name#fuzz_}"
    mkdir -p "$corpus"
    cp -n fuzz/corpus/"${name#fuzz_}"/* "$corpus"/ 2>/dev/null || true
    if [ "$name" = fuzz_bookfile ] && [ ! -e "$corpus/seed-book" ]; then
        # A small real book to start from; built here rather than kept as a binary file.
        sqlite3 "$corpus/seed-book" "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, page INTEGER,
            roman TEXT, body TEXT, note TEXT); INSERT INTO tblMain VALUES
            (1, 3, 'I. DAWN', 'It''s a fine day.', NULL), (2, 4, NULL, 'Second.', 'a note');"
    fi
    echo "== $name for ${seconds}s =="
    # A fixed seed makes a run repeatable: what fails here fails again for whoever looks.
    "$target" -seed="${ORLENTA_FUZZ_SEED:-1}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$dir/$name-" -print_final_stats=1 "$corpus" 2>"$dir/$name.log" ||
        { tail -40 "$dir/$name.log"; echo "$name failed; the input is in $dir/"; exit 1; }
    grep -E "stat::number_of_executed_units" "$dir/$name.log" | sed "s/^/$name: /"
done
echo "All fuzz targets ran ${seconds}s without a crash or a failed check."
