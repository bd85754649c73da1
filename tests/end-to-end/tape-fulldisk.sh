#!/usr/bin/env bash
# The tape on a full disk, a small tmpfs of its own: an entry the disk takes
# only in part is cut back whole and waits, written in order once there is
# room; Exit with an entry unsaved asks first (Cancel stays, Try again saves
# and ends). A restarted window's tape has every entry and no part of one.
# Mounting needs root, as CI has it; elsewhere the test is skipped.
# Usage: tape-fulldisk.sh PROGRAM
source "$(dirname "$0")/driver.sh"

[ "$(id -u)" = 0 ] || { echo "mounting a disk needs root: skipped"; exit 77; }
germanlocale
program=$1
DISK=$SCRATCH/disk
mkdir "$DISK"
mount -t tmpfs -o size=64k,mode=0700 tmpfs "$DISK" || { echo "no tmpfs: skipped"; exit 77; }
trap 'stop; umount "$DISK" 2>/dev/null || true; cleanup' EXIT
export XDG_STATE_HOME=$DISK/state
TAPE=$XDG_STATE_HOME/kalvex/tape
tab=$'\t'

begin() {
    start "$program" LC_ALL=de_DE.UTF-8 LOCPATH="$LOCALES"
}
# fill: takes every page of the disk left; tmpfs gives room a page at a time,
# so the tape can still grow to the end of its last page.
fill() {
    head -c 1048576 /dev/zero >"$DISK/filler" 2>/dev/null || true
}
room() {
    rm -f "$DISK/filler"
}
holds() {
    grep -q "$1" "$TAPE"
}
windows() {
    xdotool search --onlyvisible --class kalvex 2>/dev/null | wc -l
}
asking() {
    [ "$(windows)" -ge 2 ]
}

# 409 entries of 10 bytes: 6 bytes are left in the tape's page, and the
# next entry, some 40 bytes, is cut short by the disk.
mkdir -p "$XDG_STATE_HOME/kalvex"
for _ in $(seq 409); do printf '1\t+\t1\t=\t2\n'; done >"$TAPE"
fill
begin
keys 7 plus 1 Return Return
expect "9 " "two sums on a full disk"
[ "$(stat -c %s "$TAPE")" = 4090 ] || fail "the cut entry was not taken back: $(stat -c %s "$TAPE") bytes"
[ "$(tail -c 1 "$TAPE" | od -An -c | tr -d ' ')" = '\n' ] || fail "the tape ends inside a line"
room
# The window tries again by itself.
poll 200 holds '8 + 1' || fail "the waiting entries were not written once there was room"
before=$(for _ in $(seq 409); do printf '1 + 1 =\t2\t\n'; done)
expecttape "the window's tape" <<<"$before

7 + 1 =${tab}8${tab}
8 + 1 =${tab}9${tab}"

# Exit with an entry unsaved: Escape cancels, Try again saves and ends.
# The tape's last page is first filled with entries from outside, as the
# first 409 were, so that the next entry finds no room.
padding=0
while [ $(( (4096 - $(stat -c %s "$TAPE") % 4096) % 4096 )) -ge 10 ]; do
    printf '1\t+\t1\t=\t2\n' >>"$TAPE"
    padding=$((padding + 1))
done
fill
keys 5 plus 5 Return
expect "10 " "a sum on a full disk"
holds '5 + 5' && fail "an entry went to a full disk"
keys alt+x
poll 200 asking || fail "Exit did not ask about the unsaved entry"
keys Escape
poll 200 bash -c '[ "$(xdotool search --onlyvisible --class kalvex | wc -l)" = 1 ]' ||
    fail "Cancel did not close the question"
running || fail "Cancel ended the program"
room
focusmain
keys alt+x
finish
[ "$EXITCODE" = 0 ] || fail "the program ended with $EXITCODE"
holds '5 + 5' || fail "the entry was not saved at the end"

begin
{
    printf '%s\n\n7 + 1 =\t8\t\n8 + 1 =\t9\t\n' "$before"
    for _ in $(seq "$padding"); do printf '1 + 1 =\t2\t\n'; done
    printf '5 + 5 =\t10\t\n'
} | expecttape "after a restart"
stop
