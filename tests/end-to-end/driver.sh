# Drives the real program on the X server in $DISPLAY, as a user would:
# keys through the X test extension, clicks on the key-pad buttons at their
# places, the display read back through the clipboard. Sourced by the
# end-to-end scripts; every wait is a poll with a bounded total.

set -euo pipefail
export QT_QPA_PLATFORM=xcb
# Scratch space for one script, removed when it ends.
SCRATCH=$(mktemp -d)
export XDG_RUNTIME_DIR=$SCRATCH
# The tape the program keeps goes here, not into the user's own.
export XDG_STATE_HOME=$SCRATCH/state
# And the settings, the chosen currency among them.
export XDG_CONFIG_HOME=$SCRATCH/config

# The key pad as the program lays it out (see keypadplaces.cpp), measured
# from the top-left of the client area: BUTTON maps a button's name, and
# its caption without blanks, to the button's centre.
declare -A BUTTON=()
while read -r name caption x y; do
    case $name in
    client) CLIENT_HEIGHT=$x ;;
    *)
        BUTTON[$name]="$x $y"
        BUTTON[$caption]="$x $y"
        ;;
    esac
done < <(env -u DISPLAY "$KALVEX_KEYPADPLACES")
readonly CLIENT_HEIGHT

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

# Helpers a script starts (a window manager, a compositor, a clipboard
# server), stopped by their process ids when it ends, after the program.
HELPERS=()

# windowmanager [NAME]: starts a window manager (openbox unless named:
# openbox or metacity) on the display and waits until it has set itself up.
# Sets WM to its process id.
windowmanager() {
    local name=${1:-openbox}
    rm -f "$SCRATCH/wm-ready"
    case $name in
    openbox) HOME=$SCRATCH openbox --sm-disable --startup "touch $SCRATCH/wm-ready" >/dev/null 2>&1 & ;;
    metacity) HOME=$SCRATCH metacity --compositor=none >/dev/null 2>&1 & ;;
    *) fail "no window manager $name" ;;
    esac
    WM=$!
    HELPERS+=("$WM")
    case $name in
    openbox) poll 400 test -e "$SCRATCH/wm-ready" ;;
    # It has taken the screen once it names its check window on the root.
    *) poll 400 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ;;
    esac || fail "$name did not start"
}

# stopwindowmanager: stops the window manager windowmanager started.
stopwindowmanager() {
    { kill "$WM" && wait "$WM"; } 2>/dev/null || true
    xprop -root -remove _NET_SUPPORTING_WM_CHECK
}

# germanlocale: builds de_DE.UTF-8 in the scratch space, where the program
# finds it with LC_ALL=de_DE.UTF-8 LOCPATH=$LOCALES.
germanlocale() {
    LOCALES=$SCRATCH/locales
    mkdir -p "$LOCALES"
    localedef -i de_DE -f UTF-8 "$LOCALES/de_DE.UTF-8" >/dev/null 2>&1 ||
        [ -f "$LOCALES/de_DE.UTF-8/LC_NUMERIC" ] || fail "could not build a German locale"
}

focusmain() {
    xdotool windowfocus --sync "$WINDOW"
}

keys() {
    xdotool key --clearmodifiers "$@"
}

# click BUTTON...: left-clicks each key-pad button, named or by caption, in
# the middle.
click() {
    local name x y X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    local menubar=$((HEIGHT - CLIENT_HEIGHT))
    for name in "$@"; do
        [ -n "${BUTTON[$name]:-}" ] || fail "no button $name"
        read -r x y <<<"${BUTTON[$name]}"
        xdotool mousemove --window "$WINDOW" "$x" $((menubar + y)) click --delay 0 1
    done
}

# clipboard: prints the text on the clipboard.
clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}

# putclipboard TEXT: puts TEXT on the clipboard. xclip stays behind to
# serve it: it must not hold the test's output open.
putclipboard() {
    printf '%s' "$1" | xclip -i -selection clipboard >/dev/null 2>&1
}

clipboardholds() {
    [ "$(clipboard)" = "$1" ]
}

clipboardchanged() {
    ! clipboardholds "$1"
}

# copywith KEYS...: presses KEYS in the main window and waits until they
# have put something on the clipboard. A marker put there first tells the
# new text from an older one.
copywith() {
    local marker="kalvex-e2e-$RANDOM$RANDOM"
    putclipboard "$marker"
    poll 200 clipboardholds "$marker" || fail "could not take the clipboard"
    focusmain
    keys "$@"
    poll 200 clipboardchanged "$marker" || fail "$* put nothing on the clipboard"
}

# copy: Ctrl+C in the main window; prints what it put on the clipboard.
copy() {
    copywith ctrl+c
    clipboard
}

# copytape: the main window's whole tape, copied from its list, into
# $SCRATCH/copied; expecttape WHAT < TAPE: fails unless it reads TAPE.
copytape() {
    copywith ctrl+t Tab ctrl+a ctrl+c
    keys ctrl+t
    clipboard >"$SCRATCH/copied"
}
expecttape() {
    cat >"$SCRATCH/expected"
    copytape
    cmp -s "$SCRATCH/copied" "$SCRATCH/expected" ||
        fail "$1: the tape reads «$(tail -c 300 "$SCRATCH/copied" | cat -A)», expected «$(tail -c 300 "$SCRATCH/expected" | cat -A)»"
}

OFFERED=$SCRATCH/offered

# offer [XCLIP-OPTION...] < CONTENT: puts CONTENT on the clipboard, served
# by xclip until the program takes the clipboard over.
offer() {
    cat >"$OFFERED"
    xclip -i -selection clipboard "$@" "$OFFERED" >/dev/null 2>&1
    poll 200 bash -c 'xclip -o -selection clipboard "${@:2}" >"$1.read" 2>/dev/null &&
                      cmp -s "$1.read" "$1"' _ "$OFFERED" "$@" ||
        fail "could not put the offer on the clipboard"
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
cleanup() {
    local pid
    stop
    for pid in "${HELPERS[@]}"; do
        { kill "$pid" && wait "$pid"; } 2>/dev/null || true
    done
    rm -rf "$SCRATCH"
}
trap cleanup EXIT
