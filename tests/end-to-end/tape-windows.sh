#!/usr/bin/env bash
# Two windows on one tape: A clears the tape and undoes the clear while B
# goes on calculating. A window started afterwards shows every entry of
# both, in the order they were made, as A does after its undo. Window A
# runs under strace: the undone clear reaches the disk in an order that
# survives a crash (the new file written and synced, renamed over the tape,
# the folder synced), and the tape is synced before A ends.
# Usage: tape-windows.sh PROGRAM SYNCORDER
source "$(dirname "$0")/driver.sh"

germanlocale
program=$1
syncorder=$2
TAPE=$XDG_STATE_HOME/kalvex/tape
TRACE=$SCRATCH/trace
tab=$'\t'

entries() {
    grep -c . "$TAPE" 2>/dev/null || true
}

holds() {
    [ "$(entries)" = "$1" ]
}

# The leak checker of a sanitizer build cannot work under a tracer: A goes
# without it, B keeps it.
start strace LC_ALL=de_DE.UTF-8 LOCPATH="$LOCALES" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" -- -f -qq -o "$TRACE" \
    -e trace=openat,write,fsync,rename,renameat,renameat2 "$program"
a_kalvex=$KALVEX a_window=$WINDOW
start "$program" LC_ALL=de_DE.UTF-8 LOCPATH="$LOCALES"
b_kalvex=$KALVEX
b_window=
for _ in $(seq 400); do
    b_window=$(xdotool search --onlyvisible --class kalvex 2>/dev/null |
               grep -vx "$a_window" | head -n 1) || true
    [ -n "$b_window" ] && break
    sleep 0.05
done
[ -n "$b_window" ] || fail "the second window did not appear"

WINDOW=$a_window
keys 1 plus 1 Return
expect "2 " "A's sum"
WINDOW=$b_window
focusmain
keys 2 plus 2 Return 3 plus 3 Return
expect "6 " "B's sums"
poll 200 holds 3 || fail "the tape holds $(entries) entries, not 3"

# A clears the tape from its list's context menu, which opens on Copy:
# Copy, Copy all, Clear tape.
WINDOW=$a_window
focusmain
keys ctrl+t Tab Menu Down Down Return
poll 200 holds 0 || fail "Clear tape left $(entries) entries in the file"
WINDOW=$b_window
focusmain
keys 4 plus 4 Return
expect "8 " "B's sum after the clear"
poll 200 holds 1 || fail "B's entry after the clear is not in the file"
WINDOW=$a_window
focusmain
keys ctrl+z ctrl+t
poll 200 holds 4 || fail "after the undo the file holds $(entries) entries, not 4"

both="1 + 1 =${tab}2${tab}

2 + 2 =${tab}4${tab}
3 + 3 =${tab}6${tab}
4 + 4 =${tab}8${tab}"
expecttape "A after its undo" <<<"$both"

KALVEX=$a_kalvex
focusmain
keys alt+x
finish
[ "$EXITCODE" = 0 ] || fail "A ended with $EXITCODE"
KALVEX=$b_kalvex
stop

start "$program" LC_ALL=de_DE.UTF-8 LOCPATH="$LOCALES"
expecttape "a window started afterwards" <<<"$both"
stop

python3 "$syncorder" "$TRACE" "$TAPE"
