#!/usr/bin/env bash
# Right after start the display reads «0 », blank included; Exit (Alt+X)
# ends the program with exit code 0. The window carries the program's icon
# for the taskbar and the window list, in the window icon's size and up.
source "$(dirname "$0")/driver.sh"
start "$1" LC_ALL=C.UTF-8

icons=$(xprop -id "$WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for size in 32 48 64; do
    [[ $icons == *"Icon ($size x $size)"* ]] || fail "the window has no ${size}x$size icon, only: $icons"
done

expect "0 " "Copy right after start"
keys alt+x
finish
[ "$EXITCODE" = 0 ] || fail "Exit ended the program with exit code $EXITCODE"
