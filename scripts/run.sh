#!/usr/bin/env bash
# Builds Orlenta and starts it on the sample book. Without a display it runs under a
# virtual one, saves a screenshot of the first page and closes the program again.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
. scripts/packages.sh
headless=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    headless=1
    orlenta_install_packages $ORLENTA_BUILD_PACKAGES $ORLENTA_RUN_PACKAGES python3
else
    orlenta_install_packages $ORLENTA_BUILD_PACKAGES
fi

build="$top/build/run"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target orlenta make_sample_book

book_dir="$top/sample"
mkdir -p "$book_dir"
if [ ! -f "$book_dir/tavi.mdb" ]; then
    "$build/tools/make_sample_book" "$book_dir/tavi.mdb"
fi

# From here the book is found as "tavi.mdb" in the current folder, unless a book of your
# own sits in one of the places looked at first (~/tavi/tavi.mdb, the installed data folder).
cd "$book_dir"
if [ "$headless" -eq 0 ]; then
    exec "$build/src/orlenta"
fi

shot="$top/build/orlenta-first-page.png"
export ORLENTA_BIN="$build/src/orlenta" ORLENTA_SHOT="$shot" ORLENTA_CLOSE="$top/scripts/close_window.py"
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    set -euo pipefail
    "$ORLENTA_BIN" &
    pid=$!
    window=""
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --name "^Orlenta" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "Orlenta did not show its main window." >&2
        kill "$pid" 2>/dev/null || true
        exit 1
    fi
    sleep 1
    echo "Window caption: $(xdotool getwindowname "$window")"
    import -window root "$ORLENTA_SHOT"
    python3 "$ORLENTA_CLOSE" "$window"
    wait "$pid"
'
echo "Screenshot of the first page: $shot"
