#!/usr/bin/env bash
# The program reads no command line: options that Qt would otherwise take
# for itself change neither its window, its look nor where it runs.
source "$(dirname "$0")/driver.sh"
printf 'QWidget { background: red; }\n' >"$SCRATCH/red.qss"

start "$1" LC_ALL=C.UTF-8 -- -platform offscreen -qwindowtitle Other -reverse \
    -stylesheet "$SCRATCH/red.qss" -style fusion
name=$(xdotool getwindowname "$WINDOW")
[ "$name" = "Kalvex  EURO-DM    freeware" ] || fail "the window is titled «$name»"
expect "0 " "start with options"

eval "$(xdotool getwindowgeometry --shell "$WINDOW")"

# The key pad keeps its grey, untouched by the style sheet.
colour=$(import -window "$WINDOW" -crop "1x1+$((KEYPAD_LEFT + 8))+$((HEIGHT - CLIENT_HEIGHT + KEYPAD_TOP + 8))" \
    -depth 8 txt:- | tail -n 1)
case $colour in
*"#FF0000"*) fail "the style sheet named on the command line was read: $colour" ;;
esac

# Left to right as ever: the entry at the left end of the menu bar is Exit.
xdotool mousemove --window "$WINDOW" 20 $(((HEIGHT - CLIENT_HEIGHT) / 2)) click 1
finish
[ "$EXITCODE" = 0 ] || fail "Exit ended the program with exit code $EXITCODE"
