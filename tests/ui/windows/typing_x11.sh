#!/usr/bin/env bash
# Starts the real program on an X server, types into its window with the
# keyboard as a user would, and reads the display back through the
# clipboard. Run under tests/xserver/with-xvfb: typing_x11.sh PROGRAM
set -euo pipefail
program=$1

export LC_ALL=C.UTF-8 # "." is the decimal separator
# The tape the program keeps goes here, not into the user's own.
state=$(mktemp -d)
export XDG_STATE_HOME=$state
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; rm -rf "$state"' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --class kalvex | head -n 1)
[ -n "$window" ] || { echo "no kalvex window appeared" >&2; exit 1; }
xdotool windowfocus --sync "$window"

# Copies the display with Ctrl+C and waits until the clipboard holds the
# expected text; the program takes the keys in its own time.
expect_display() {
    local expected=$1 got=""
    xdotool key --clearmodifiers ctrl+c
    for _ in $(seq 200); do
        got=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ "$got" = "$expected" ] && return 0
        sleep 0.05
    done
    echo "after $2: expected «$expected», the clipboard holds «$got»" >&2
    exit 1
}

expect_display "0 " "start-up"

xdotool type --delay 30 "12+3="
expect_display "15 " "12+3="

xdotool type --delay 30 "7.25*4"
xdotool key Return
expect_display "29 " "7.25*4 Return"

xdotool type --delay 30 "2,5"
xdotool key BackSpace
expect_display "2 " "2,5 BackSpace: the comma key types the locale's period"

xdotool key Escape
xdotool type --delay 30 "81@"
expect_display "9 " "81@"

xdotool type --delay 30 "4"
xdotool key shift+Delete
expect_display "0 " "shift+Delete"

xdotool type --delay 30 "1a b"
xdotool key Tab
xdotool type --delay 30 "2"
expect_display "12 " "letters, a blank and Tab between digits"

xdotool key Escape
xdotool type --delay 30 "/="
expect_display "error " "0/0"

# Alt+X chooses Exit: the program ends by itself, successfully.
xdotool key alt+x
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then
    echo "Alt+X did not end the program" >&2
    exit 1
fi
trap - EXIT
wait "$pid"
