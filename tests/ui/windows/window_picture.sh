#!/usr/bin/env bash
# The main window as it first appears, drawn on the offscreen platform with
# the fonts scripts/install-deps installs, is docs/window.png pixel for
# pixel, and so is the window with the tape open, docs/tape.png. After a
# deliberate change of the window's look, redraw the pictures:
#   build/release/tests/ui/windows/render_window docs/window.png
#   build/release/tests/ui/windows/render_window --tape docs/tape.png
#   build/release/tests/ui/windows/render_window --tape --currency ATS docs/schilling.png
#   build/release/tests/ui/windows/render_window --tape --currency BGN --language bg_BG docs/bulgarian.png
# window_picture.sh RENDER_WINDOW EXPECTED.png [--tape]
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" "${@:3}" "$scratch/window.png"
different=$(compare -metric AE "$scratch/window.png" "$2" null: 2>&1) || {
    echo "FAIL: the window differs from $2 in ${different} pixels" >&2
    exit 1
}
