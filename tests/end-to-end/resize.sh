#!/usr/bin/env bash
# A size given to the window from outside while it is not maximised, as
# dragging its border does, is taken back: the window keeps its own size
# and goes on working.
source "$(dirname "$0")/driver.sh"
start "$1" LC_ALL=C.UTF-8

size() {
    local X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    echo "${WIDTH}x$HEIGHT"
}
normal=$(size)
for other in "500 400" "200 150"; do
    read -r width height <<<"$other"
    xdotool windowsize "$WINDOW" "$width" "$height"
    poll 200 bash -c '[ "$(xdotool getwindowgeometry "$1" | grep -o "[0-9]*x[0-9]*")" = "$2" ]' \
        _ "$WINDOW" "$normal" || fail "dragged to ${width}x$height, the window stayed $(size)"
done
click 7 + 5 =
expect "12 " "7 + 5 = after the size was taken back"
stop
