#!/usr/bin/env bash
# The frames as a window manager (openbox) sees them on the X server: the
# main window has one size in its hints, so no border drags it to another;
# the about box is a fixed dialog of the main window without an icon, a
# minimise or a maximise box, and goes down and up with it; both windows
# are centred by their outer frame, as the window manager reports it.
source "$(dirname "$0")/driver.sh"
windowmanager
start "$1" LC_ALL=C.UTF-8

# property WINDOW NAME: the value of an X property, as xprop prints it.
property() {
    xprop -id "$1" "$2" | sed 's/^[^=]*= //'
}

# fixedsize WINDOW WIDTH HEIGHT: the size hints give exactly that size.
fixedsize() {
    local hints
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    grep -q "program specified minimum size: $2 by $3" <<<"$hints" &&
        grep -q "program specified maximum size: $2 by $3" <<<"$hints" ||
        fail "window $1 is not fixed at $2x$3: $hints"
}

# centred WINDOW: the window's frame (its client area and the window
# manager's _NET_FRAME_EXTENTS) stands in the middle of the screen; FRAME
# tells where it stands.
centred() {
    local left right top bottom X Y WIDTH HEIGHT SCREEN info x y w h
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    IFS=', ' read -r left right top bottom <<<"$(property "$1" _NET_FRAME_EXTENTS)"
    eval "$(xdotool getdisplaygeometry --shell)"
    w=$((left + w + right))
    h=$((top + h + bottom))
    FRAME="${w}x$h at $((x - left)),$((y - top)) with a title bar of $top on the ${WIDTH}x$HEIGHT screen"
    [ "$top" -gt 0 ] && [ "$((x - left)) $((y - top))" = "$(((WIDTH - w) / 2)) $(((HEIGHT - h) / 2))" ]
}

size() {
    local X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    echo "$WIDTH $HEIGHT"
}

read -r width height <<<"$(size)"
[ "$width" = 368 ] && [ "$height" -gt 262 ] || fail "the main window is ${width}x$height"
fixedsize "$WINDOW" "$width" "$height"
poll 200 centred "$WINDOW" || fail "the main window's frame is not centred: $FRAME"
# Asked from outside for another size, as dragging a border does, the
# window manager keeps the one size.
for other in "500 400" "200 150"; do
    xdotool windowsize "$WINDOW" $other
    ! poll 20 bash -c '! xdotool getwindowgeometry "$1" | grep -q "Geometry: $2x$3\$"' _ "$WINDOW" "$width" "$height" ||
        fail "asked for $other, the window became $(size)"
done
xdotool windowactivate --sync "$WINDOW"
expect "0 " "after the size was refused"
click 7 + 5 =
expect "12 " "7 + 5 = after the size was refused"

xdotool windowactivate --sync "$WINDOW"
keys alt+a
ABOUT=$(findwindow '^About Kalvex$') || true
[ -n "$ABOUT" ] || fail "Alt+A did not open the about box"
types=$(property "$ABOUT" _NET_WM_WINDOW_TYPE)
[ "${types%%,*}" = _NET_WM_WINDOW_TYPE_DIALOG ] || fail "the about box is of type $types"
transient=$(xprop -id "$ABOUT" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*$') || true
[ "$((transient))" = "$WINDOW" ] || fail "the about box belongs to ${transient:-no window}"
fixedsize "$ABOUT" 272 356
! xprop -id "$ABOUT" _NET_WM_ICON | grep -q = || fail "the about box carries an icon"
# _MOTIF_WM_HINTS: flags, functions, decorations; 8 and 0x20 are minimise,
# 0x10 and 0x40 maximise.
IFS=', ' read -r flags functions decorations _ <<<"$(property "$ABOUT" _MOTIF_WM_HINTS)"
[ $((flags & 3)) = 3 ] && [ $((functions & 0x18)) = 0 ] && [ $((decorations & 0x60)) = 0 ] ||
    fail "the about box asks for a minimise or maximise box: $(property "$ABOUT" _MOTIF_WM_HINTS)"
! grep -q MAXIMIZE <<<"$(property "$ABOUT" _NET_WM_ALLOWED_ACTIONS)" ||
    fail "openbox offers to maximise the about box: $(property "$ABOUT" _NET_WM_ALLOWED_ACTIONS)"
poll 200 centred "$ABOUT" || fail "the about box's frame is not centred: $FRAME"

# Iconifying the main window takes the box with it; restoring brings both
# back, the box on top and active.
iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
xdotool windowminimize "$WINDOW"
poll 200 iconic "$WINDOW" || fail "the main window was not iconified"
poll 200 iconic "$ABOUT" || fail "the about box stayed up while the main window was iconified"
xdotool windowactivate "$WINDOW"
poll 200 bash -c '! xprop -id "$1" WM_STATE | grep -q Iconic && ! xprop -id "$2" WM_STATE | grep -q Iconic' _ "$WINDOW" "$ABOUT" ||
    fail "the windows did not come back"
poll 200 bash -c '[ "$(($(xprop -root _NET_ACTIVE_WINDOW | grep -o "0x[0-9a-f]*$")))" = "$1" ]' _ "$ABOUT" ||
    fail "the about box is not the active window after restoring"
keys Return
poll 200 bash -c '! xdotool search --onlyvisible --name "^About Kalvex\$" >/dev/null 2>&1' ||
    fail "Enter did not close the about box"
keys alt+x
finish
[ "$EXITCODE" = 0 ] || fail "Exit ended the program with exit code $EXITCODE"
