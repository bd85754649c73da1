#!/usr/bin/env bash
# The tape as a user meets it, under a German locale: the calculations typed
# and clicked come back through the real clipboard, copied from the tape's
# list; the tape is there again after a restart and after kill -9; of a
# file that is partly no tape the entries are shown, one that is no tape at
# all is set aside untouched; two windows at once both append whole lines.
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
first="100 DM =${tab}51,13${tab}EUR
12,30 + 0,50 =${tab}12,8${tab}
1 ÷ 0 =${tab}error${tab}
√ 2 =${tab}1,4142135623731${tab}"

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

7 + 1 =${tab}8${tab}"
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
for n in $(seq 20); do printf '%s + 1 =\t%s\t\n' "$n" $((n + 1)); done | expecttape "after kill -9"
stop

# Files that are not all a tape: the program starts and shows what is an
# entry; a file of which nothing is, it sets aside as it was and starts a
# new one. An entry made then follows those shown, also after a restart.
good="1${tab}+${tab}1${tab}=${tab}2"
shown="1 + 1 =${tab}2${tab}"
badfile() {
    local name=$1 readable=$2 setaside=$3 aside
    shift 3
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
    if [ "$setaside" = yes ]; then
        [ -n "$aside" ] || fail "$name: the file was not set aside"
        diff -r "$before" "$aside" >/dev/null || fail "$name: the file set aside was changed"
    else
        [ -z "$aside" ] || fail "$name: the file was set aside"
    fi
    keys 3 plus 3 Return
    # This run's first entry starts a group after those read.
    local after
    after=$(printf '%s%s3 + 3 =\t6\t\n' "$readable" "${readable:+$'\n'}")
    printf '%s\n' "$after" | expecttape "$name: an entry after it"
    [ -f "$TAPE" ] && [ "$(stat -c %a "$TAPE")" = 600 ] || fail "$name: no tape file of mode 600"
    if [ -n "$aside" ]; then
        diff -r "$before" "$aside" >/dev/null || fail "$name: the file set aside was written to"
    fi
    quit
    begin
    printf '%s\n' "$after" | expecttape "$name: after a restart"
    quit
}
notutf8() { printf '%s\n\xe4\xf6\xfc\n2\t+\t2\t=\t4\n' "$good" >"$TAPE"; }
binary() { { printf '%s\n' "$good"; head -c 4096 "$program"; } >"$TAPE"; }
torn() { printf '%s\n2\t+\t2\t=' "$good" >"$TAPE"; }
longline() { { printf '%s\n' "$good"; head -c 1048576 /dev/zero | tr '\0' 1; printf '\n'; } >"$TAPE"; }
# Copied from another system: 200 entries, each line ended by CR LF.
crlf() { for n in $(seq 200); do printf '%s\t+\t1\t=\t%s\r\n' "$n" $((n + 1)); done >"$TAPE"; }
notatape() { printf 'Einkaufsliste\nBrot\n' >"$TAPE"; }
nopermission() { printf '%s\n' "$good" >"$TAPE"; chmod 000 "$TAPE"; }

badfile "not UTF-8" "$shown
2 + 2 =${tab}4${tab}
" no notutf8
badfile "binary after an entry" "$shown
" no binary
badfile "a torn last line" "$shown
" no torn
badfile "a line of 1 MB" "$shown
" no longline
badfile "CR LF" "$(for n in $(seq 200); do printf '%s + 1 =\t%s\t\n' "$n" $((n + 1)); done)
" no crlf
badfile "no tape at all" "" yes notatape
# Root reads a file of mode 000 all the same.
if [ "$(id -u)" != 0 ]; then
    badfile "no permission" "" yes nopermission
fi

# A folder in the tape's place is left as it is: the window goes on, and
# says that its entries are not saved.
rm -rf "$XDG_STATE_HOME"
mkdir -p "$TAPE"
printf '%s\n' "$good" >"$TAPE/inside"
begin
keys 3 plus 3 Return
expect "6 " "a folder in the tape's place"
[ -d "$TAPE" ] && [ "$(cat "$TAPE/inside")" = "$good" ] || fail "the folder was changed"
[ -z "$(find "$XDG_STATE_HOME/kalvex" -maxdepth 1 -name 'tape-unreadable-*')" ] ||
    fail "the folder was set aside"
stop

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
    for n in $(seq 20); do printf '%s + 1\t=\t%s\t\t\n' "$n" $((n + 1)); done
    for n in $(seq 5 5 100); do printf '%s + 5\t=\t%s\t\t\n' "$n" $((n + 5)); done
} | sort >"$EXPECTED"
# The file without the time at the start of each line.
grep -v '^$' "$TAPE" | cut -f2- | sort >"$COPIED"
cmp -s "$COPIED" "$EXPECTED" || fail "two windows: the file holds «$(cat -A "$TAPE")»"
cut -f2 "$TAPE" | grep ' + 1$' | cut -d' ' -f1 | sort -c -n ||
    fail "two windows: the first's entries out of order"
cut -f2 "$TAPE" | grep ' + 5$' | cut -d' ' -f1 | sort -c -n ||
    fail "two windows: the second's entries out of order"
kill "$second_kalvex"
wait "$second_kalvex" 2>/dev/null || true
KALVEX=$first_kalvex
stop
