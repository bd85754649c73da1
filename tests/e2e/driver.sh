# Drives the real program on the X server in $DISPLAY, as a user would:
# keys through the X test extension, clicks on the key-pad buttons at their
# places, the display read back through the clipboard. Sourced by the
# end-to-end scripts; every wait is a poll with a bounded total.

set -euo pipefail
export QT_QPA_PLATFORM=xcb
# Scratch space for one script, removed when it ends.
SCRATCH=$(mktemp -d)
export XDG_RUNTIME_DIR=$SCRATCH

# Left, top and width of each key-pad button, from the key pad's top-left
# corner inside its client edge.
declare -A BUTTON=(
    [MC]="16 18 30" [7]="56 18 30" [8]="96 18 30" [9]="136 18 30" [/]="176 18 30"
    [sqrt]="216 18 30" [DM=\>EURO]="256 18 95"
    [MR]="16 58 30" [4]="56 58 30" [5]="96 58 30" [6]="136 58 30" [*]="176 58 30"
    [%]="216 58 30" [EURO=\>DM]="256 58 95"
    [MS]="16 98 30" [1]="56 98 30" [2]="96 98 30" [3]="136 98 30" [-]="176 98 30"
    [CL]="216 98 30" [BS]="256 98 25" [=]="291 98 60"
    [M+]="16 138 30" [0]="56 138 30" [,]="96 138 30" [+/-]="136 138 30" [+]="176 138 30"
    [CE]="216 138 30" [..x,xx]="256 138 50" [..x]="311 138 40"
)
readonly CLIENT_HEIGHT=262 KEYPAD_TOP=81 KEYPAD_EDGE=2 BUTTON_HEIGHT=25

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# poll TRIES COMMAND...: runs COMMAND every 50 ms until it succeeds.
poll() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# findwindow NAME-REGEX: prints the id of the visible window whose title
# matches, waiting up to 20 s for it.
findwindow() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

visible() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# start PROGRAM [ENV=VALUE...] [-- ARG...]: starts the program and waits for
# its main window, which gets the keyboard focus. Sets KALVEX and WINDOW.
start() {
    local program=$1
    local -a environment=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    env "${environment[@]}" "$program" "$@" &
    KALVEX=$!
    WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --class kalvex | head -n 1) || true
    [ -n "$WINDOW" ] || fail "the main window did not appear"
    xdotool windowfocus --sync "$WINDOW"
}

focusmain() {
    xdotool windowfocus --sync "$WINDOW"
}

keys() {
    xdotool key --clearmodifiers "$@"
}

# click BUTTON...: left-clicks each key-pad button in the middle.
click() {
    local name left top width X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    local menubar=$((HEIGHT - CLIENT_HEIGHT))
    for name in "$@"; do
        [ -n "${BUTTON[$name]:-}" ] || fail "no button $name"
        read -r left top width <<<"${BUTTON[$name]}"
        xdotool mousemove --window "$WINDOW" \
            $((KEYPAD_EDGE + left + width / 2)) \
            $((menubar + KEYPAD_TOP + KEYPAD_EDGE + top + BUTTON_HEIGHT / 2)) click --delay 0 1
    done
}

clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}

# copy: Ctrl+C in the main window; prints what it put on the clipboard.
# A marker put there first tells the new text from an older one.
copy() {
    local marker="kalvex-e2e-$RANDOM$RANDOM"
    # xclip stays behind to serve the marker: it must not hold the test's
    # output open.
    printf '%s' "$marker" | xclip -i -selection clipboard >/dev/null 2>&1
    poll 200 bash -c '[ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]' _ "$marker" ||
        fail "could not take the clipboard"
    focusmain
    keys ctrl+c
    poll 200 bash -c '[ "$(xclip -o -selection clipboard 2>/dev/null)" != "$1" ]' _ "$marker" ||
        fail "Copy put nothing on the clipboard"
    clipboard
}

# expect TEXT WHAT: the display, copied, reads TEXT exactly.
expect() {
    local shown
    shown=$(copy)
    [ "$shown" = "$1" ] || fail "$2: display «$shown», expected «$1»"
}

# settle: returns once the program has handled every event sent so far.
# It answers for the clipboard it holds, and it answers in event order.
settle() {
    clipboard >/dev/null
}

running() {
    kill -0 "$KALVEX" 2>/dev/null
}

# finish: waits up to 10 s for the program to end; sets EXITCODE.
finish() {
    poll 200 bash -c '! kill -0 "$1" 2>/dev/null' _ "$KALVEX" || fail "the program did not end"
    EXITCODE=0
    wait "$KALVEX" || EXITCODE=$?
    KALVEX=
}

# stop: ends the program at the end of a script that does not exit it.
stop() {
    if [ -n "${KALVEX:-}" ] && running; then
        kill "$KALVEX"
        wait "$KALVEX" 2>/dev/null || true
    fi
    KALVEX=
}
trap 'stop; rm -rf "$SCRATCH"' EXIT
