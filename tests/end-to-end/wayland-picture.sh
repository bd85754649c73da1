#!/usr/bin/env bash
# On weston's headless backend, at scales of 1 and 2, the main window
# appears at its size with the same picture, pixel for pixel, as
# docs/window.png and docs/window-2x.png show (the pictures the tests on
# X11 and offscreen are held to). The compositor's frame is left out: Qt's
# own decoration stands where a desktop would draw its title bar.
# wayland-picture.sh PROGRAM DOCS-DIR
source "$(dirname "$0")/driver.sh"
source "$(dirname "$0")/weston.sh"
program=$1
docs=$2

same() {
    windowpicture "$SCRATCH/window.png"
    compare -metric AE "$SCRATCH/window.png" "$1" null: >/dev/null 2>&1
}

for scale in 1 2; do
    expected=$docs/window.png
    [ "$scale" = 1 ] || expected=$docs/window-${scale}x.png
    weston headless --width=1024 --height=768 --scale="$scale"
    startwayland "$program" LC_ALL=C.UTF-8 QT_WAYLAND_DISABLE_WINDOWDECORATION=1
    poll 100 same "$expected" ||
        fail "at scale $scale the window ($(identify -format %wx%h "$SCRATCH/window.png")) differs from $expected in $(compare -metric AE "$SCRATCH/window.png" "$expected" null: 2>&1) pixels"
    stop
    kill "${HELPERS[-1]}"
    wait "${HELPERS[-1]}" 2>/dev/null || true
    unset 'HELPERS[-1]'
done
