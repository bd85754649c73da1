#!/usr/bin/env bash
# A failure no operation catches shows a stop box titled after the program
# file; after OK the calculator goes on with the registers it had.
source "$(dirname "$0")/driver.sh"
program=$1

# failurebox TITLE: the box is up with exactly that title; Enter closes it.
# The pointer is moved off the windows first, so that what gets the
# keyboard afterwards is the program's choice alone.
failurebox() {
    local box name
    box=$(findwindow "^$1\$")
    [ -n "$box" ] || fail "no message box titled $1"
    name=$(xdotool getwindowname "$box")
    [ "$name" = "$1" ] || fail "message box titled «$name», expected «$1»"
    xdotool windowfocus --sync "$box"
    xdotool mousemove 0 0
    keys Return
    poll 200 bash -c '! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1' _ "$1" ||
        fail "Enter did not close the message box"
}

start "$program" LC_ALL=C.UTF-8
expect "0 " "start"

# An empty memory recalled, then the sign changed.
click MR +/-
failurebox kalvex
expect " " "after the failed sign change of the recalled empty memory"

# A lone minus sign left by backspace, then the sign changed: the entry
# goes on where it was.
keys Escape 5
click +/- backspace
expect "- " "5 +/- BS"
click +/-
failurebox kalvex
expect "- " "after the failed sign change"
keys 7
expect "-7 " "entry after the failure"

# The same lone minus sign converted; CE then clears it. Delete, typed
# straight after the box closes, finds the main window with the keyboard.
click CE
keys 5
click +/- backspace DM=\>EURO
failurebox kalvex
keys Delete
expect "0 " "CE after the failed conversion"
stop

# The title comes from the program file's name, whatever it is called.
renamed=$SCRATCH/renamed
mkdir "$renamed"
cp "$program" "$renamed/KALVEX.e2e"
start "$renamed/KALVEX.e2e" LC_ALL=C.UTF-8
click MR +/-
failurebox Kalvex
expect " " "after the failure in the renamed program"
stop
