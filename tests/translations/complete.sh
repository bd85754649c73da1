#!/usr/bin/env bash
# The translations are complete and up to date with the code: lupdate, run
# over the sources into copies of the .ts files, changes nothing in them, and
# lrelease finds every text translated.
# Usage: complete.sh LUPDATE LRELEASE TS-FILE... -- LUPDATE-ARGUMENT...
set -euo pipefail
lupdate=$1
lrelease=$2
shift 2
tsfiles=()
while [ "$1" != -- ]; do
    tsfiles+=("$1")
    shift
done
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=0
for file in "${tsfiles[@]}"; do
    name=$(basename "$file")
    copy=$scratch/$name
    cp "$file" "$copy"
    "$lupdate" -silent "$@" -ts "$copy"
    if ! diff -u "$file" "$copy"; then
        echo "FAIL: $name is not up to date with the code;" \
            "cmake --build build/release --target update_translations brings it up to date" >&2
        failed=1
    fi
    report=$("$lrelease" "$copy" -qm "$scratch/${name%.ts}.qm")
    echo "$name: $report"
    if ! grep -q ' 0 unfinished)' <<<"$report" || grep -q untranslated <<<"$report"; then
        echo "FAIL: $name has texts without a finished translation:" >&2
        grep -B2 'type="unfinished"\|<translation></translation>' "$copy" | grep '<source>' >&2 || true
        failed=1
    fi
done
exit "$failed"
