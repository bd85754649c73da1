#!/usr/bin/env bash
# The close box: it closes the about box, is ignored by the main window
# while the about box is shown, and on the main window ends the program
# with exit code 0. Usage: closebox.sh PROGRAM SENDCLOSE
source "$(dirname "$0")/driver.sh"
sendclose=$2
start "$1" LC_ALL=C.UTF-8
expect "0 " "start"

focusmain
keys alt+a
about=$(findwindow '^About Kalvex$')
[ -n "$about" ] || fail "Alt+A did not open the about box"

"$sendclose" "$WINDOW"
settle
running || fail "the main window closed while the about box was shown"

# With the pointer away from both windows, so that only the program can
# hand the keyboard back to the main window.
xdotool mousemove 0 0
"$sendclose" "$about"
poll 200 bash -c '! xdotool search --onlyvisible --name "^About Kalvex\$" >/dev/null 2>&1' ||
    fail "the close box did not close the about box"
keys 9
settle
expect "9 " "the main window after the about box"

"$sendclose" "$WINDOW"
finish
[ "$EXITCODE" = 0 ] || fail "closing the main window ended the program with exit code $EXITCODE"
