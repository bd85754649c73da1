#!/usr/bin/env bash
# What a hostile clipboard costs a paste, on X11 (a private Xvfb) and on
# Wayland (weston nested on it): for each clipboard, the time from Ctrl+V to
# the beep that refuses it, and the program's peak memory (VmHWM) a second
# after the paste, against a normal paste and a short text that is no
# amount. A fresh program for each run, RUNS runs each (3 unless told); the
# table gives the median and the range. The X11 holders are the end-to-end
# tests' heldclipboard; on Wayland, wl-copy, stopped with SIGSTOP for the
# stalled transfer. The beep is timed by libbeepwatch.so, preloaded.
# Usage: paste_bench.sh BUILD-FOLDER [RUNS]
set -euo pipefail
build=$(realpath "$1")
runs=${2:-3}
here=$(dirname "$(realpath "$0")")
e2e=$here/../tests/end-to-end
if [ -z "${PASTE_BENCH_DISPLAY:-}" ]; then
    PASTE_BENCH_DISPLAY=1 exec "$here/../tests/xserver/with-xvfb" bash "$0" "$@"
fi
export KALVEX_KEYPADPLACES=$build/tests/end-to-end/keypadplaces
kalvex=$build/app/kalvex
held=$build/tests/end-to-end/heldclipboard
hook=$build/bench/libbeepwatch.so
source "$e2e/driver.sh"
source "$e2e/weston.sh"
source "$e2e/westonx11.sh"
BEEPS=$SCRATCH/beeps
RESULTS=$SCRATCH/results
HOLDER=

now() { date +%s%N; }

# measured SYSTEM CASE T0: after Ctrl+V at T0 (ns), notes the time to the
# beep (or "-" for none) and the peak memory a second later.
measured() {
    local system=$1 case=$2 t0=$3 beep="-"
    if poll 60 test -s "$BEEPS"; then
        beep=$((($(head -n 1 "$BEEPS") - t0) / 1000000))
    fi
    sleep 1
    echo "$system|$case|$beep|$(awk '/^VmHWM/ { print $2 }' "/proc/$KALVEX/status")" >>"$RESULTS"
}

release() {
    if [ -n "$HOLDER" ]; then
        kill -CONT "$HOLDER" 2>/dev/null || true
        kill "$HOLDER" 2>/dev/null || true
        wait "$HOLDER" 2>/dev/null || true
    fi
    HOLDER=
}
trap 'release; cleanup' EXIT

# x11 CASE HOLDER...: one run on X11 with HOLDER holding the clipboard
# ("xclip TEXT" for xclip serving TEXT).
x11() {
    local case=$1 t0
    shift
    rm -f "$BEEPS"
    start "$kalvex" LC_ALL=C.UTF-8 LD_PRELOAD="$hook" KALVEX_BEEPS="$BEEPS"
    if [ "$1" = xclip ]; then
        printf '%s' "$2" | offer
    else
        "$held" "$@" >"$SCRATCH/held" &
        HOLDER=$!
        poll 200 grep -q '^ready$' "$SCRATCH/held" || fail "$case: the holder did not start"
    fi
    # (focusmain is weston's, from westonx11.sh)
    xdotool windowfocus --sync "$WINDOW"
    t0=$(now)
    keys ctrl+v
    measured X11 "$case" "$t0"
    stop
    release
}

# wayland CASE TEXT-FILE [stalled]: one run on weston with wl-copy serving
# the file, stopped once it holds the clipboard when "stalled".
wayland() {
    local case=$1 file=$2 t0
    rm -f "$BEEPS"
    weston x11 --width=800 --height=600
    weston-debug proto >"$SCRATCH/protocol" 2>&1 &
    local dump=$!
    startwayland "$kalvex" LC_ALL=C.UTF-8 LD_PRELOAD="$hook" KALVEX_BEEPS="$BEEPS"
    COMPOSITOR=$(timeout 20 xdotool search --sync --onlyvisible --class weston | head -n 1) ||
        fail "weston's window did not appear"
    poll 400 bash -c "$(declare -f mainview); [ -n \"\$(mainview)\" ]" ||
        fail "the main window did not appear"
    wl-copy --foreground --type 'text/plain;charset=utf-8' <"$file" &
    HOLDER=$!
    poll 600 bash -c "timeout 5 wl-paste --list-types 2>/dev/null | grep -q text/plain" ||
        fail "$case: wl-copy did not take the clipboard"
    [ "${3:-}" = stalled ] && kill -STOP "$HOLDER"
    focusmain
    t0=$(now)
    keys ctrl+v
    measured weston "$case" "$t0"
    stop
    release
    kill "$dump" "${HELPERS[-1]}"
    wait "$dump" "${HELPERS[-1]}" 2>/dev/null || true
    unset 'HELPERS[-1]'
    rm -f "$SCRATCH"/kalvex-wayland*
}

printf '12.5' >"$SCRATCH/normal"
printf 'abc' >"$SCRATCH/short"
head -c 1G /dev/zero | tr '\0' ' ' >"$SCRATCH/1g"
head -c 200M "$SCRATCH/1g" >"$SCRATCH/200m"
for _ in $(seq "$runs"); do
    x11 "normal paste «12.5»" xclip 12.5
    x11 "«abc», no amount" xclip abc
    x11 "1 GiB in parts (INCR)" hugeincr
    x11 "256 KiB parts after 4 bytes announced" lyingincr
    x11 "200 MiB in one property" hugeproperty 200
    x11 "64 MiB in one property" hugeproperty 64
    x11 "stalled transfer in parts" stalledparts
    x11 "silent holder" silent
    wayland "normal paste «12.5»" "$SCRATCH/normal"
    wayland "«abc», no amount" "$SCRATCH/short"
    wayland "1 GiB" "$SCRATCH/1g"
    wayland "200 MiB" "$SCRATCH/200m"
    wayland "stalled transfer" "$SCRATCH/normal" stalled
done

# The table: median and range of each case, in the order measured.
echo "| window system | clipboard | to the beep, ms | peak memory, MB |"
echo "|---|---|---|---|"
awk -F'|' '!seen[$1 FS $2]++ { print $1 FS $2 }' "$RESULTS" | while IFS='|' read -r system case; do
    summary() {
        local column=$1 scale=$2
        awk -F'|' -v s="$system" -v c="$case" -v k="$column" '$1 == s && $2 == c { print $k }' "$RESULTS" |
            sort -n | awk -v scale="$scale" '
                $1 == "-" { none = 1; next }
                { v[n++] = $1 / scale }
                END {
                    if (n == 0) { print "none"; exit }
                    printf "%.1f (%.1f–%.1f)%s", v[int((n - 1) / 2)], v[0], v[n - 1], none ? ", some none" : ""
                }'
    }
    echo "| $system | $case | $(summary 3 1) | $(summary 4 1024) |"
done
echo
echo "Reproduce: cmake --build $build --target kalvex heldclipboard keypadplaces beepwatch &&" \
    "bench/paste_bench.sh $build $runs"
