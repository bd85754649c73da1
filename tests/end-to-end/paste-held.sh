#!/usr/bin/env bash
# A paste while a hung program holds the clipboard: the paste is given up
# with a beep and the keys typed after it take effect in order, whether the
# holder never answers or stalls a text it sends in parts; pressing paste
# again meanwhile asks nothing more. Then a holder that answers is pasted
# from as before, a long text in parts included.
# Usage: paste-held.sh PROGRAM HELDCLIPBOARD
source "$(dirname "$0")/driver.sh"
heldclipboard=$2
start "$1" LC_ALL=C.UTF-8

HELD=$SCRATCH/held
HOLDER=

# hold MODE: a hung holder of the clipboard (see heldclipboard.cpp); it
# reports every request it gets in $HELD.
hold() {
    "$heldclipboard" "$1" >"$HELD" &
    HOLDER=$!
    poll 200 grep -q '^ready$' "$HELD" || fail "$1: the holder did not take the clipboard"
}

release() {
    kill "$HOLDER"
    wait "$HOLDER" 2>/dev/null || true
    HOLDER=
}
trap '[ -z "$HOLDER" ] || release; stop; rm -rf "$SCRATCH"' EXIT

# givenup WHAT: the program gives the paste up by itself, while the hung
# holder still holds the clipboard.
givenup() {
    poll 200 grep -q '^given up$' "$HELD" || fail "$1: the paste was not given up"
}

keys 5
hold silent
focusmain
keys ctrl+v ctrl+v shift+Insert plus 2 Return
givenup "a silent holder"
expect "7 " "5, paste three times with a silent holder, + 2 ="
requests=$(grep -c '^request' "$HELD" || true)
[ "$requests" = 1 ] || fail "three pastes asked the silent holder $requests times, expected once"
release

keys Escape
hold stalledparts
focusmain
keys ctrl+v 9
givenup "a holder that stalls its text"
expect "9 " "paste with a holder that stalls its text, then 9"
grep -q '^part asked$' "$HELD" || fail "the paste did not ask for the stalled text's first part"
release

printf '12.5' | offer
focusmain
keys Escape ctrl+v
expect "12.5 " "paste from a holder that answers"
# Now the program holds the clipboard itself, with the «12.5 » it copied,
# and answers its own request; keys sent straight after the paste take the
# pasted amount.
keys Escape ctrl+v plus 1 Return
expect "13.5 " "paste, + 1 ="

# xclip sends a text of more than a megabyte in parts.
{ printf '%*s' 2000000 ''; printf '3.25'; } | offer
focusmain
keys Escape ctrl+v
expect "3.25 " "paste of a long text sent in parts"
stop
