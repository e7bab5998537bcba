#!/usr/bin/env bash
# Fails when a translations/*.ts file is out of date with the sources (a text added, changed
# or removed since it was last brought up to date) or holds a text not yet translated.
# lupdate runs into a copy of each file, which must come out the same as the one kept here.
#   scripts/check_translations.sh           check
#   scripts/check_translations.sh --update  bring every .ts up to date; new texts come in
#                                           unfinished, to be translated before committing
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate) || {
    echo "lupdate not found (Debian package qt6-l10n-tools)" >&2
    exit 1
}
# No source locations: a line moved in the code is no change to a translation.
options=(-silent -locations none -extensions cpp,h)

if [ "${1:-}" = "--update" ]; then
    for ts in translations/*.ts; do
        # Texts gone from the sources go from the file too.
        "$lupdate" "${options[@]}" -no-obsolete src -ts "$ts"
    done
    exit 0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in translations/*.ts; do
    copy="$scratch/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" "${options[@]}" src -ts "$copy" >/dev/null
    if ! cmp -s "$ts" "$copy"; then
        echo "$ts is out of date with the sources; run scripts/check_translations.sh --update" \
             "and translate what comes in unfinished:" >&2
        diff -u "$ts" "$copy" >&2 || true
        status=1
    fi
    if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" >&2; then
        echo "$ts holds texts not translated, or no longer in the sources (above)." >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "Translations up to date: $(ls translations/*.ts | tr '\n' ' ')"
exit $status
