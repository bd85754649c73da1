# The program's main window on weston's x11 backend, for a script that has
# sourced driver.sh and weston.sh and started weston with the protocol dump
# in $SCRATCH/protocol: weston's window on the X server, in COMPOSITOR,
# passes the keys on to the Wayland window that has the focus, and the
# clipboard is the Wayland one.

# mainview: where weston shows the main window, as its scene graph tells:
# "LEFT TOP RIGHT BOTTOM" of the whole surface, Qt's decoration included.
mainview() {
    timeout 5 weston-debug scene-graph 2>/dev/null |
        grep -A1 "top-level window 'Kalvex  EURO-DM" | sed -n 's/.*position: (\(-*[0-9]*\), \(-*[0-9]*\)) -> (\(-*[0-9]*\), \(-*[0-9]*\)).*/\1 \2 \3 \4/p'
}

# hasfocus: the keyboard was last seen entering the main window's surface,
# as the protocol dump tells: the toplevel that has the main window's
# title, its xdg_surface and that one's wl_surface.
hasfocus() {
    local log=$SCRATCH/protocol client toplevel xdgsurface surface
    read -r client toplevel < <(sed -n 's/.*client \(0x[0-9a-f]*\) rq \(xdg_toplevel@[0-9]*\)\.set_title("Kalvex  EURO-DM.*/\1 \2/p' "$log" | head -n 1)
    [ -n "${toplevel:-}" ] || return 1
    xdgsurface=$(grep -m 1 "client $client rq xdg_surface@[0-9]*\.get_toplevel(new id $toplevel)" "$log" | grep -o 'xdg_surface@[0-9]*' | head -n 1)
    surface=$(grep -m 1 "client $client rq .*get_xdg_surface(new id $xdgsurface, " "$log" | grep -o 'wl_surface@[0-9]*')
    grep -E "client $client ev wl_keyboard@[0-9]+\.(enter|leave)" "$log" | tail -n 1 | grep -q "\.enter([0-9]*, $surface,"
}

# drawnactive LEFT TOP RIGHT: the main window's title, between its icon and
# its buttons, is drawn in black, as Qt draws it once the window is active
# (and the menu shortcuts work); grey while it is not.
drawnactive() {
    screenshot "$SCRATCH/screen.png"
    [ "$(convert "$SCRATCH/screen.png" -crop $(($3 - $1 - 120))x20+$(($1 + 40))+$(($2 + 5)) \
        -format '%[fx:minima.intensity]' info:)" = 0 ]
}

# focusmain: waits until the main window has the keyboard again and is
# drawn active, clicking its title bar while it has not. wl-copy and
# wl-paste each take the focus for a moment to reach the clipboard (weston
# offers them no other way).
focusmain() {
    local left top right bottom
    for _ in $(seq 20); do
        read -r left top right bottom <<<"$(mainview)"
        [ -n "$bottom" ] || fail "weston shows no main window"
        if ! hasfocus; then
            xdotool mousemove --window "$COMPOSITOR" $((left + (right - left) / 3)) $((top + 10))
            xdotool mousemove_relative 1 0 click 1
        fi
        poll 20 hasfocus && poll 20 drawnactive "$left" "$top" "$right" && return 0
    done
    fail "a click on the main window's title bar did not make it the active window"
}

# The Wayland clipboard, in place of the X server's.
clipboard() {
    timeout 5 wl-paste --no-newline 2>/dev/null
}

putclipboard() {
    wl-copy "$1"
}

