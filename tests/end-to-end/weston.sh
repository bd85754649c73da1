# A real Wayland compositor, weston, for a script that has sourced
# driver.sh: it runs in the script's private runtime folder ($SCRATCH, mode
# 700) and is stopped by its process id when the script ends. The program
# is started without DISPLAY, so that it cannot fall back on X11.

# weston BACKEND [OPTION...]: starts weston with the backend ("headless",
# or "x11", a window on the X server in $DISPLAY that passes that server's
# keys and pointer on), no panel and a plain background in BACKGROUND, and
# sets WAYLAND_DISPLAY once its socket is there. --debug lets clients take
# screenshots and read the protocol dump.
BACKGROUND=102030
weston() {
    local backend=$1
    shift
    cat >"$SCRATCH/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xff$BACKGROUND
panel-position=none
locking=false
[keyboard]
keymap_layout=us
INI
    command weston --config="$SCRATCH/weston.ini" --backend="$backend-backend.so" --socket=kalvex-wayland \
        --use-pixman --debug "$@" >"$SCRATCH/weston.log" 2>&1 &
    HELPERS+=($!)
    poll 200 test -S "$SCRATCH/kalvex-wayland" || fail "weston did not start: $(cat "$SCRATCH/weston.log")"
    export WAYLAND_DISPLAY=kalvex-wayland
}

# startwayland PROGRAM [ENV=VALUE...]: starts the program on the compositor.
# Sets KALVEX.
startwayland() {
    local program=$1
    shift
    env -u DISPLAY QT_QPA_PLATFORM=wayland "$@" "$program" &
    KALVEX=$!
}

# screenshot FILE: the compositor's whole output, as it shows it.
screenshot() {
    rm -rf "$SCRATCH/shots"
    mkdir "$SCRATCH/shots"
    (cd "$SCRATCH/shots" && weston-screenshooter) || fail "weston-screenshooter failed"
    mv "$SCRATCH"/shots/*.png "$1"
}

# windowpicture FILE: the one window on the screen, cut from the background.
windowpicture() {
    screenshot "$SCRATCH/screen.png"
    convert "$SCRATCH/screen.png" -bordercolor "#$BACKGROUND" -border 1 -trim +repage "$1"
}
