#!/usr/bin/env bash
# The about box: opened with Alt+A, a dialog of the main window, centred at
# its first showing, modal (the main window takes no keys, clicks or Exit
# meanwhile), deaf to Escape, closed by Enter, Space or a click on OK, after
# which the main window has the keyboard again, and back where it was left
# when opened again.
source "$(dirname "$0")/driver.sh"
start "$1" LC_ALL=C.UTF-8
expect "0 " "start"

# openabout: Alt+A in the main window; sets ABOUT.
openabout() {
    focusmain
    keys alt+a
    ABOUT=$(findwindow '^About Kalvex$')
    [ -n "$ABOUT" ] || fail "Alt+A did not open the about box"
    xdotool windowfocus --sync "$ABOUT"
}

# closeabout KEY: the key closes the box and the main window goes on.
closeabout() {
    xdotool windowfocus --sync "$ABOUT"
    keys "$1"
    poll 200 bash -c '! xdotool search --onlyvisible --name "^About Kalvex\$" >/dev/null 2>&1' ||
        fail "$1 did not close the about box"
}

position() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

openabout
# A dialog of the main window, which window managers and compositors keep
# above it and give no minimise button.
transient=$(xprop -id "$ABOUT" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*$') || true
[ "$((transient))" = "$WINDOW" ] ||
    fail "the about box belongs to window ${transient:-none}, not to the main window $WINDOW"
read -r x y width height <<<"$(position "$ABOUT")"
[ "$width $height" = "272 356" ] || fail "about box is ${width}x$height"
eval "$(xdotool getdisplaygeometry --shell)"
[ "$x $y" = "$(((WIDTH - width) / 2)) $(((HEIGHT - height) / 2))" ] ||
    fail "about box at $x,$y is not centred on the ${WIDTH}x$HEIGHT screen"

# Keys, clicks and Exit aimed at the main window do nothing.
focusmain
keys 5 alt+x
click 7 CL
xdotool windowfocus --sync "$ABOUT"
keys Escape
settle
running || fail "Alt+X ended the program while the about box was shown"
visible '^About Kalvex$' || fail "the about box closed by itself"
closeabout Return
expect "0 " "the main window after the about box"

# Moved away, closed with Space, opened again: where it was left.
openabout
xdotool windowmove --sync "$ABOUT" 100 120
closeabout space
openabout
read -r x y _ <<<"$(position "$ABOUT")"
[ "$x $y" = "100 120" ] || fail "the about box came back at $x,$y, not where it was left"
closeabout Return

# Whichever way the box is closed, and wherever the pointer stands, the
# main window has the keyboard again: the digit typed next is entered
# without the main window being clicked or focused first.
for way in Return space click; do
    openabout
    xdotool mousemove 0 0
    case $way in
    click) xdotool mousemove --window "$ABOUT" 136 334 click 1 ;;
    *) keys "$way" ;;
    esac
    poll 200 bash -c '! xdotool search --onlyvisible --name "^About Kalvex\$" >/dev/null 2>&1' ||
        fail "$way did not close the about box"
    xdotool mousemove 0 0
    keys 4
    settle
    expect "4 " "typing after closing the about box with $way"
    keys Escape
done
keys alt+x
finish
[ "$EXITCODE" = 0 ] || fail "Exit ended the program with exit code $EXITCODE"
