#!/usr/bin/env bash
# The frames as window managers see them on the X server, under openbox and
# metacity: the main window is maximised and restored by every route the
# window manager offers, and comes back to the size and the place it had; a
# drag of its frame or another program's resize never leaves another size;
# maximised, the display stretches and the key pad stays where it was.
# The about box is a fixed dialog of the main window without an icon, a
# minimise or a maximise box, and goes down and up with it; both windows
# are centred by their outer frame, as the window manager reports it.
# Usage: frame.sh KALVEX WINDOW-PICTURE
source "$(dirname "$0")/driver.sh"
PICTURE=$2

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

# geometry: the main window's size and place on the X server, as
# "WIDTHxHEIGHT+X+Y" (the client area, without the frame).
geometry() {
    local info
    info=$(xwininfo -id "$WINDOW")
    printf '%sx%s+%s+%s\n' "$(sed -n 's/.*Width: *//p' <<<"$info")" "$(sed -n 's/.*Height: *//p' <<<"$info")" \
        "$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")" "$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
}

size() {
    local g
    g=$(geometry)
    echo "${g%%+*}"
}

maximisedstate() {
    local states
    states=$(property "$WINDOW" _NET_WM_STATE)
    [[ $states == *_NET_WM_STATE_MAXIMIZED_HORZ* && $states == *_NET_WM_STATE_MAXIMIZED_VERT* ]]
}

# maximised: the window manager says so and the window fills the screen's
# width (less its frame).
maximised() {
    local w=$(size)
    maximisedstate && [ "${w%x*}" -gt 1000 ]
}

# normal: the window is back at its one size, where it stood.
normal() {
    ! maximisedstate && [ "$(geometry)" = "$NORMAL" ]
}

# picture FILE: the main window's client area as the X server holds it.
picture() {
    import -window "$WINDOW" "$1"
}

# differs A B: the number of pixels in which two pictures differ.
differs() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

same() {
    [ "$(differs "$1" "$2")" = 0 ]
}

# looksnormal WHAT: the window shows what docs/window.png shows, waiting
# for the last paint.
looksnormal() {
    poll 100 bash -c 'import -window "$1" "$2" && [ "$(compare -metric AE "$2" "$3" null: 2>&1)" = 0 ]' \
        _ "$WINDOW" "$SCRATCH/now.png" "$PICTURE" ||
        fail "$wm, $1: the window differs from $PICTURE in $(differs "$SCRATCH/now.png" "$PICTURE") pixels"
}

# crop FILE WIDTH HEIGHT X Y PART: that part of a picture, as PART.
crop() {
    convert "$1" -crop "${2}x$3+$4+$5" +repage "$6"
}

# maximisedlayout: the maximised picture against the normal one: the
# display keeps its height and its caption's distance from the right edge;
# the key pad starts below it and its buttons keep their places.
maximisedlayout() {
    local max=$SCRATCH/max.png width menubar=$((NORMALHEIGHT - CLIENT_HEIGHT))
    poll 100 bash -c 'import -window "$1" "$2" && [ "$(identify -format %w "$2")" -gt 1000 ]' _ "$WINDOW" "$max" ||
        fail "$wm: no maximised picture"
    width=$(identify -format %w "$max")
    crop "$PICTURE" 200 81 168 "$menubar" "$SCRATCH/a.png"
    crop "$max" 200 81 $((width - 200)) "$menubar" "$SCRATCH/b.png"
    same "$SCRATCH/a.png" "$SCRATCH/b.png" ||
        fail "$wm: the maximised display's right end differs from the normal one's"
    crop "$PICTURE" 358 170 0 $((menubar + 81)) "$SCRATCH/a.png"
    crop "$max" 358 170 0 $((menubar + 81)) "$SCRATCH/b.png"
    same "$SCRATCH/a.png" "$SCRATCH/b.png" ||
        fail "$wm: the maximised key pad's top left differs from the normal one's"
}

# The routes to the maximised state and back: the window manager's
# _NET_WM_STATE (as a pager asks for it), a double-click on the title bar,
# the maximise box and the window manager's key where the test finds them.
bystate() { wmctrl -i -r "$WINDOW" -b "$1,maximized_vert,maximized_horz"; }
bytitle() {
    local left right top bottom g x y
    IFS=', ' read -r left right top bottom <<<"$(property "$WINDOW" _NET_FRAME_EXTENTS)"
    g=$(geometry)
    x=${g#*+}
    y=${x#*+}
    x=${x%+*}
    xdotool mousemove $((x + 100)) $((y - top / 2)) click --repeat 2 --delay 100 1
}
# openbox makes each title-bar button a window of its own; in its default
# layout the last three are iconify, maximise and close.
bybox() {
    local frame=$WINDOW parent root box
    root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    while parent=$(xwininfo -id "$frame" -children | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
        [ "$((parent))" != "$((root))" ]; do
        frame=$parent
    done
    box=$(xwininfo -id "$frame" -tree | sed -n 's/.* \([0-9]*\)x\1+[1-9][0-9]*+[0-9]*  +\([0-9]*\)+\([0-9]*\)$/\2 \3 \1/p' |
        sort -n | tail -n 2 | head -n 1)
    read -r x y side <<<"$box"
    [ -n "${side:-}" ] || fail "$wm: no maximise box in the frame $frame"
    xdotool mousemove $((x + side / 2)) $((y + side / 2)) click 1
}
bykey() {
    xdotool windowactivate --sync "$WINDOW"
    keys alt+F10
}

# route NAME: maximises by the route and restores by it.
route() {
    "by$1" add
    poll 100 maximised || fail "$wm, $1: not maximised, the window is $(geometry), state $(property "$WINDOW" _NET_WM_STATE)"
    [ -n "$LAIDOUT" ] || {
        maximisedlayout
        LAIDOUT=yes
    }
    "by$1" remove
    poll 100 normal || fail "$wm, $1: restored to $(geometry), not $NORMAL"
    looksnormal "restored by $1"
}

# drag X Y DX DY [BUTTON [KEY]]: presses the button (with KEY held) at X,Y,
# moves by DX,DY in six steps, and lets go; the window must be its one size
# again at once, and look it.
drag() {
    local button=${5:-1} key=${6:-}
    xdotool mousemove "$1" "$2"
    [ -z "$key" ] || xdotool keydown "$key"
    xdotool mousedown "$button"
    for _ in 1 2 3 4 5 6; do
        xdotool mousemove_relative -- "$3" "$4"
        sleep 0.05
    done
    xdotool mouseup "$button"
    [ -z "$key" ] || xdotool keyup "$key"
    poll 40 normal || fail "$wm: a drag from $1,$2 left the window at $(geometry), not $NORMAL"
    looksnormal "after a drag from $1,$2"
}

drags() {
    local left right top bottom g x y w h
    IFS=', ' read -r left right top bottom <<<"$(property "$WINDOW" _NET_FRAME_EXTENTS)"
    g=$(geometry)
    w=${g%%x*}
    h=${g#*x}
    h=${h%%+*}
    x=${g#*+}
    y=${x#*+}
    x=${x%+*}
    # The bottom-right corner, the right edge, and Alt with the right button
    # inside the window.
    drag $((x + w + right - 1)) $((y + h + bottom - 1)) 25 15
    drag $((x + w + right - 1)) $((y + h / 2)) 25 0
    drag $((x + w * 3 / 4)) $((y + h * 3 / 4)) 25 15 3 alt
    # Another program asks for other sizes.
    for other in "500 400" "200 150"; do
        xdotool windowsize "$WINDOW" $other
        poll 40 normal || fail "$wm: asked for $other, the window stayed $(geometry)"
    done
}

# mainwindow WM ROUTE...: the main window under one window manager.
mainwindow() {
    wm=$1
    shift
    windowmanager "$wm"
    start "$KALVEXPROGRAM" LC_ALL=C.UTF-8
    read -r width NORMALHEIGHT <<<"$(size | tr x ' ')"
    [ "$width" = 368 ] && [ "$NORMALHEIGHT" -gt 262 ] || fail "$wm: the main window is $(size)"
    grep -q "program specified minimum size: 368 by $NORMALHEIGHT" <<<"$(xprop -id "$WINDOW" WM_NORMAL_HINTS)" ||
        fail "$wm: the minimum size is not the window's: $(xprop -id "$WINDOW" WM_NORMAL_HINTS)"
    # _MOTIF_WM_HINTS: flags, functions, decorations; functions with 1
    # (all) take away what they list, 2 being resize.
    IFS=', ' read -r flags functions _ <<<"$(property "$WINDOW" _MOTIF_WM_HINTS)"
    [ $((flags & 1)) = 1 ] && [ $((functions & 3)) = 3 ] ||
        fail "$wm: the main window's Motif hints let its frame be resized: $(property "$WINDOW" _MOTIF_WM_HINTS)"
    poll 200 centred "$WINDOW" || fail "$wm: the main window's frame is not centred: $FRAME"
    looksnormal "at start"
    NORMAL=$(geometry)
    LAIDOUT=
    for route in "$@"; do
        route "$route"
    done
    drags
    xdotool windowactivate --sync "$WINDOW"
    expect "0 " "$wm: after the maximising and the drags"
    click 7 + 5 =
    expect "12 " "$wm: 7 + 5 = after the maximising and the drags"
}
KALVEXPROGRAM=$1

# openbox binds no key to maximising.
mainwindow openbox state title box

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
stopwindowmanager

# metacity lets the frame follow the mouse while the button is held.
mainwindow metacity state title key
keys alt+x
finish
[ "$EXITCODE" = 0 ] || fail "under metacity, Exit ended the program with exit code $EXITCODE"
