#!/usr/bin/env bash
# The tape as a user meets it, under a German locale: the calculations typed
# and clicked come back through the real clipboard, copied from the tape's
# list; the tape is there again after a restart and after kill -9; a file
# that is no tape is set aside untouched and its readable entries shown;
# two windows at once both append whole lines.
source "$(dirname "$0")/driver.sh"

locales=$SCRATCH/locales
mkdir "$locales"
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" >/dev/null 2>&1 ||
    [ -f "$locales/de_DE.UTF-8/LC_NUMERIC" ] || fail "could not build a German locale"
program=$1

begin() {
    start "$program" LC_ALL=de_DE.UTF-8 LOCPATH="$locales"
}
TAPE=$XDG_STATE_HOME/kalvex/tape
COPIED=$SCRATCH/copied
EXPECTED=$SCRATCH/expected

# copytape: opens the tape, takes the keyboard into its list, selects every
# entry, copies them and closes the tape again; the text is in $COPIED.
copytape() {
    copywith ctrl+t Tab ctrl+a ctrl+c
    keys ctrl+t
    xclip -o -selection clipboard >"$COPIED" 2>/dev/null
}

# expecttape WHAT < TEXT: the tape, copied, is TEXT byte for byte.
expecttape() {
    cat >"$EXPECTED"
    copytape
    cmp -s "$COPIED" "$EXPECTED" ||
        fail "$1: the tape reads «$(cat -A "$COPIED")», expected «$(cat -A "$EXPECTED")»"
}

# quit: Exit from the menu, as a user ends the program.
quit() {
    focusmain
    keys alt+x
    finish
}

tab=$'\t'
first="100${tab}DM${tab}=${tab}51,13${tab}EUR
12,30${tab}+${tab}0,50${tab}=${tab}12,8
1${tab}÷${tab}0${tab}=${tab}error
√${tab}2${tab}=${tab}1,4142135623731"

# Typed and clicked, copied, kept.
begin
keys 1 0 0
click kalvex
keys 1 2 comma 3 0 plus 0 comma 5 0 Return 1 slash 0 Return 2 at
expecttape "four calculations" <<<"$first"
expect "1,4142135623731 " "the display after copying the tape"
[ "$(stat -c %a "$TAPE")" = 600 ] || fail "the tape file has mode $(stat -c %a "$TAPE")"
# The display's own Copy still copies the display while the tape is open.
keys ctrl+t
expect "1,4142135623731 " "Ctrl+C with the tape open"
keys ctrl+t
quit

# Restarted: the same tape, and this run's entries after a line.
begin
expecttape "the tape after a restart" <<<"$first"
keys 7 plus 1 Return
expecttape "a new entry after the restart" <<<"$first

7${tab}+${tab}1${tab}=${tab}8"
quit

# Killed at once after twenty entries: all twenty are there.
rm -rf "$XDG_STATE_HOME"
begin
keys 1 plus 1 Return
for _ in $(seq 19); do keys Return; done
expect "21 " "twenty sums"
kill -9 "$KALVEX"
wait "$KALVEX" 2>/dev/null || true
KALVEX=
begin
for n in $(seq 20); do printf '%s\t+\t1\t=\t%s\n' "$n" $((n + 1)); done | expecttape "after kill -9"
stop

# Files that cannot be read as a tape: the program starts, shows what it
# could read, sets the file aside as it was and starts a new one.
good="1${tab}+${tab}1${tab}=${tab}2"
badfile() {
    local name=$1 readable=$2 aside
    shift 2
    rm -rf "$XDG_STATE_HOME"
    mkdir -p "$XDG_STATE_HOME/kalvex"
    "$@"
    local before=$SCRATCH/before
    rm -rf "$before"
    cp -a "$TAPE" "$before"
    begin
    # An empty tape has nothing to copy.
    if [ -n "$readable" ]; then
        printf '%s' "$readable" | expecttape "$name: the entries that could be read"
    fi
    aside=$(find "$XDG_STATE_HOME/kalvex" -maxdepth 1 -name 'tape-unreadable-*' | head -n 1)
    [ -n "$aside" ] || fail "$name: the file was not set aside"
    diff -r "$before" "$aside" >/dev/null || fail "$name: the file set aside was changed"
    keys 3 plus 3 Return
    # This run's first entry starts a group after those read.
    printf '%s%s3\t+\t3\t=\t6\n' "$readable" "${readable:+$'\n'}" |
        expecttape "$name: an entry after it"
    [ -f "$TAPE" ] && [ "$(stat -c %a "$TAPE")" = 600 ] || fail "$name: no new tape file"
    diff -r "$before" "$aside" >/dev/null || fail "$name: the file set aside was written to"
    stop
}
notutf8() { printf '%s\n\xe4\xf6\xfc\n2\t+\t2\t=\t4\n' "$good" >"$TAPE"; }
binary() { { printf '%s\n' "$good"; head -c 4096 "$program"; } >"$TAPE"; }
torn() { printf '%s\n2\t+\t2\t=' "$good" >"$TAPE"; }
longline() { { printf '%s\n' "$good"; head -c 1048576 /dev/zero | tr '\0' 1; printf '\n'; } >"$TAPE"; }
directory() { mkdir "$TAPE"; printf '%s\n' "$good" >"$TAPE/inside"; }
nopermission() { printf '%s\n' "$good" >"$TAPE"; chmod 000 "$TAPE"; }

badfile "not UTF-8" "$good
2${tab}+${tab}2${tab}=${tab}4
" notutf8
badfile "binary" "$good
" binary
badfile "a torn last line" "$good
" torn
badfile "a line of 1 MB" "$good
" longline
badfile "a directory" "" directory
# Root reads a file of mode 000 all the same.
if [ "$(id -u)" != 0 ]; then
    badfile "no permission" "" nopermission
fi

# Two windows at once, each appending in turns: every line whole, each
# window's entries in its order.
rm -rf "$XDG_STATE_HOME"
begin
first_kalvex=$KALVEX first_window=$WINDOW
begin
second_kalvex=$KALVEX
# start found the first window again: the second is the other one.
second_window=
for _ in $(seq 400); do
    second_window=$(xdotool search --onlyvisible --class kalvex 2>/dev/null |
                    grep -vx "$first_window" | head -n 1) || true
    [ -n "$second_window" ] && break
    sleep 0.05
done
[ -n "$second_window" ] || fail "the second window did not appear"
for round in 1 2 3 4 5; do
    WINDOW=$first_window
    focusmain
    [ "$round" = 1 ] && keys 1 plus 1
    keys Return Return Return Return
    WINDOW=$second_window
    focusmain
    [ "$round" = 1 ] && keys 5 plus 5
    keys Return Return Return Return
done
expect "105 " "the second window's sums"
WINDOW=$first_window
expect "21 " "the first window's sums"
{
    for n in $(seq 20); do printf '%s\t+\t1\t=\t%s\n' "$n" $((n + 1)); done
    for n in $(seq 5 5 100); do printf '%s\t+\t5\t=\t%s\n' "$n" $((n + 5)); done
} | sort >"$EXPECTED"
grep -v '^$' "$TAPE" | sort >"$COPIED"
cmp -s "$COPIED" "$EXPECTED" || fail "two windows: the file holds «$(cat -A "$TAPE")»"
grep '+.1.=' "$TAPE" | cut -f1 | sort -c -n || fail "two windows: the first's entries out of order"
grep '+.5.=' "$TAPE" | cut -f1 | sort -c -n || fail "two windows: the second's entries out of order"
kill "$second_kalvex"
wait "$second_kalvex" 2>/dev/null || true
KALVEX=$first_kalvex
stop
