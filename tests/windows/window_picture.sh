#!/usr/bin/env bash
# The main window as it first appears, drawn on the offscreen platform with
# the fonts scripts/install-deps installs, is docs/window.png pixel for
# pixel. After a deliberate change of the window's look, redraw the picture:
#   build/release/tests/windows/render_window docs/window.png
# window_picture.sh RENDER_WINDOW EXPECTED.png
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" "$scratch/window.png"
different=$(compare -metric AE "$scratch/window.png" "$2" null: 2>&1) || {
    echo "FAIL: the window differs from $2 in ${different} pixels" >&2
    exit 1
}
