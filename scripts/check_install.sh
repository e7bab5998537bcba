#!/usr/bin/env bash
# Checks Orlenta as a user gets it: installs a Release build into a temporary prefix,
# validates the menu entry, the AppStream file and the manual pages there, checks that the
# programs are hardened and answer --version without a display, starts the installed
# program on a small book it finds in <prefix>/share/tavi, closes it through its close box,
# and builds the Debian package, checks what it holds and depends on, and runs lintian on it.
#
# Usage: check_install.sh [RELEASE_BUILD_DIR]   (an already built Release build, or one is
# made in build/test-install)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
. scripts/packages.sh
orlenta_install_packages $ORLENTA_BUILD_PACKAGES $ORLENTA_INSTALL_CHECK_PACKAGES

if [ $# -ge 1 ]; then
    build=$(cd "$1" && pwd)
else
    build="$top/build/test-install"
    echo "== install build =="
    rm -rf "$build"
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() {
    echo "check_install: $*" >&2
    exit 1
}

echo "== install into a temporary prefix =="
cmake --install "$build" --prefix "$prefix" >/dev/null
app_id=org.orlenta.Orlenta
installed=(
    bin/orlenta
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/icons/hicolor/scalable/apps/$app_id.svg
    share/man/man1/orlenta.1.gz
    share/doc/orlenta/copyright
    share/doc/orlenta/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
    installed+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
if [ -x "$build/tools/orlenta-convert-book" ]; then
    installed+=(bin/orlenta-convert-book share/man/man1/orlenta-convert-book.1.gz)
fi
for file in "${installed[@]}"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/orlenta" ] || fail "bin/orlenta is not executable"
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net --strict --explain "$prefix/share/metainfo/$app_id.metainfo.xml"

echo "== manual pages =="
# As lintian reads them: any warning from man or groff fails.
for page in "$prefix"/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    echo "$(basename "$page"): no warnings"
done

echo "== the installed programs: hardening, --version without a display =="
# Control-flow marking is left out: Debian's own C start files do not carry it, so no
# program on Debian 12 has it.
hardening-check --nocfprotection "$prefix"/bin/*
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
for program in "$prefix"/bin/*; do
    name=$(basename "$program")
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) ||
        fail "$name --version failed"
    [ "$(head -n 1 <<<"$answer")" = "$name $version" ] || fail "$name --version said: $answer"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help >/dev/null ||
        fail "$name --help failed"
done
# The licence the program states is the one the AppStream file and the copyright file give.
license=$(sed -n 's/^License \([^:]*\):.*/\1/p' <<<"$answer")
grep -q "<project_license>$license</project_license>" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the AppStream file does not give the licence $license"
copyright="$prefix/share/doc/orlenta/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable"
grep -q '^License: GPL-3+$' "$copyright" || fail "the copyright file does not name GPL-3+"
echo "Version $version, licence $license"

echo "== the installed program on a book in <prefix>/share/tavi =="
# Home, settings and the current folder are empty, so the data folder is the only place
# that holds a book.
mkdir -p "$prefix/share/tavi" "$work/home" "$work/config" "$work/elsewhere"
mkdir -m 700 "$work/runtime"
book="$prefix/share/tavi/tavi.mdb"
sqlite3 "$book" "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, page INTEGER, roman TEXT,
    body TEXT, note TEXT);
    INSERT INTO tblMain VALUES (1, 3, 'THE OPENING OF THE WAY', 'Installed first.', NULL);
    INSERT INTO tblMain VALUES (2, 4, NULL, 'Installed second.', 'a note');"
export ORLENTA_BIN="$prefix/bin/orlenta" ORLENTA_BOOK="$book" ORLENTA_CLOSE="$top/scripts/close_window.py"
# run_installed <LANG> <caption>: starts it in that language, waits for the first page's
# caption and closes it through its close box. The Spanish run shows that the installed
# program carries its translation.
run_installed() (
    cd "$work/elsewhere"
    unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY LC_ALL LC_MESSAGES LANGUAGE
    LANG="$1" ORLENTA_EXPECTED="$2" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
        XDG_RUNTIME_DIR="$work/runtime" xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
        set -euo pipefail
        "$ORLENTA_BIN" &
        pid=$!
        expected=$ORLENTA_EXPECTED
        window=""
        caption=""
        for _ in $(seq 1 100); do
            window=$(xdotool search --onlyvisible --name "^Orlenta" 2>/dev/null | head -n 1 || true)
            [ -n "$window" ] && caption=$(xdotool getwindowname "$window" 2>/dev/null || true)
            [ "$caption" = "$expected" ] && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        echo "Window caption: $caption"
        if [ "$caption" != "$expected" ]; then
            echo "check_install: the installed orlenta did not show the first page" >&2
            kill "$pid" 2>/dev/null || true
            exit 1
        fi
        opened=$(readlink -f /proc/"$pid"/fd/* 2>/dev/null | grep -Fx "$(readlink -f "$ORLENTA_BOOK")" || true)
        python3 "$ORLENTA_CLOSE" "$window"
        status=0
        wait "$pid" || status=$?
        [ -n "$opened" ] || { echo "check_install: the book in <prefix>/share/tavi was not opened" >&2; exit 1; }
        [ "$status" -eq 0 ] || { echo "check_install: orlenta exited with $status" >&2; exit 1; }
    '
)
run_installed C "Orlenta - Section: THE OPENING OF THE WAY  pp.3-4"
run_installed es_ES.UTF-8 "Orlenta - Sección: THE OPENING OF THE WAY  pp. 3-4"
# A clean close writes the settings; a crash or a kill would not.
[ -f "$work/config/tavi/tavi.ini" ] || fail "closing the installed orlenta saved no settings"

echo "== Debian package =="
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
debs=("$work"/package/orlenta_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no package"
deb=${debs[0]}
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in "${installed[@]}"; do
    grep -qx "./usr/$file" <<<"$contents" || fail "package lacks /usr/$file"
done
outside=$(grep -v '^\./usr/\(bin\|share\)\(/\|$\)' <<<"$contents" | grep -vx '\./usr/' || true)
[ -z "$outside" ] || fail "package puts files elsewhere: $outside"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
wanted=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libsqlite3-0 fonts-liberation)
# The Access reader, where it is built in, brings its library.
for program in "$prefix"/bin/*; do
    if readelf -d "$program" | grep -q 'NEEDED.*libmdb\.so'; then
        wanted+=(libmdb3)
        break
    fi
done
for pkg in "${wanted[@]}"; do
    grep -Eq "(^|, )$pkg( |,|$)" <<<"$depends" || fail "package does not depend on $pkg"
done

echo "== lintian =="
# Errors and warnings fail; information and pedantic tags are shown, not held against it.
status=0
report=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1) || status=$?
report=$(grep -v '^running with root privileges' <<<"$report" || true)
echo "${report:-lintian: nothing to report}"
[ "$status" -eq 0 ] && ! grep -q '^[EW]: ' <<<"$report" ||
    fail "lintian finds errors or warnings in $(basename "$deb") (status $status)"
echo "Install checks passed: $(basename "$deb")"
