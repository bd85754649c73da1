#!/usr/bin/env bash
# Right after start the display reads «0 », blank included; Exit (Alt+X)
# ends the program with exit code 0. The window carries the program's icon
# for the taskbar and the window list at 16, 32 and 48 pixels, and no
# larger: docks take those from the installed icons. The sizes beside 32
# may follow the window's first picture.
source "$(dirname "$0")/driver.sh"
start "$1" LC_ALL=C.UTF-8

icons() {
    xprop -id "$WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '
}
hasicons() {
    local shown size
    shown=$(icons)
    for size in 16 32 48; do
        [[ $shown == *"Icon ($size x $size)"* ]] || return 1
    done
}
poll 200 hasicons || fail "the window lacks an icon of 16, 32 or 48 pixels, having only: $(icons)"
[ "$(icons)" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) " ] ||
    fail "the window hands over other icon sizes than 16, 32 and 48: $(icons)"

# Only the plugins the program needs are loaded: no image format (Qt
# decodes the program's pictures itself) and no input method (no key the
# calculator takes is composed).
loaded=$(grep -o '/[^ ]*/\(imageformats\|platforminputcontexts\)/[^ ]*' "/proc/$KALVEX/maps" | sort -u) || true
[ -z "$loaded" ] || fail "the program loaded plugins it does not need: $loaded"

expect "0 " "Copy right after start"
keys alt+x
finish
[ "$EXITCODE" = 0 ] || fail "Exit ended the program with exit code $EXITCODE"
