#!/usr/bin/env bash
# A paste while a hung program holds the clipboard: the paste is given up
# with a beep and the keys typed after it take effect in order, whether the
# holder never answers or stalls a text it sends in parts; pressing paste
# again meanwhile asks nothing more. Then a holder that answers is pasted
# from as before, and a table of holders (heldclipboard.cpp) that answer
# oddly or with far too much: only a text of at most 4 KiB is read, in UTF-8
# where it is offered, and a refusal, a part deleted before it was read and
# a late answer change nothing.
# Usage: paste-held.sh PROGRAM HELDCLIPBOARD
source "$(dirname "$0")/driver.sh"
heldclipboard=$2
start "$1" LC_ALL=C.UTF-8

HELD=$SCRATCH/held
HOLDER=

# hold MODE: a hung holder of the clipboard (see heldclipboard.cpp); it
# reports every request it gets in $HELD.
hold() {
    "$heldclipboard" "$@" >"$HELD" &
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

# pastes MODE EXPECTED WHAT: with 5 on the display and the holder MODE on
# the clipboard, Ctrl+V + 2 = shows EXPECTED: 7 where the paste is refused.
pastes() {
    local mode=$1 expected=$2 what=$3
    # shellcheck disable=SC2086 # MODE may carry the holder's argument
    hold $mode
    focusmain
    keys Escape 5 ctrl+v plus 2 Return
    expect "$expected " "$what ($mode)"
    release
}
# Holders that answer: the text is read, in parts or whole, as long as it
# fits, and only what fits.
pastes parts 5.25 "a text in parts of one byte"
pastes bothformats 14 "UTF-8 and Latin-1 offered: the UTF-8 «12 €»"
grep -q '^request STRING$' "$HELD" && fail "the paste asked for Latin-1 where UTF-8 was offered"
pastes refuses 7 "a holder that refuses the conversion, and then answers all the same"
pastes deletedpart 7 "a part deleted before it was read"
pastes hugeincr 7 "1 GiB announced in parts"
pastes lyingincr 7 "4 bytes announced in parts, 256 KiB sent in each"
pastes "hugeproperty 16" 7 "16 MiB in one property"

# A given-up paste's late answer is not taken for the next paste's. (The
# display is read only at the end: a copy would take the clipboard.)
hold late
focusmain
keys Escape 5 ctrl+v
givenup "a holder that answers late"
keys Escape 5 ctrl+v plus 2 Return
expect "24 " "the paste after one that was given up"
grep -q '^late answer sent$' "$HELD" || fail "the holder sent no late answer"
release

# The bound, through xclip: 4 KiB, blanks and the amount, are read; one byte
# more is not. xclip sends more than a megabyte in parts, and is stopped.
{ printf '%*s' 4092 ''; printf '3.25'; } | offer
focusmain
keys Escape 5 ctrl+v plus 2 Return
expect "5.25 " "paste of 4096 bytes"
{ printf '%*s' 4093 ''; printf '3.25'; } | offer
focusmain
keys Escape 5 ctrl+v plus 2 Return
expect "7 " "paste of 4097 bytes"
{ printf '%*s' 2000000 ''; printf '3.25'; } | offer
focusmain
keys Escape 5 ctrl+v plus 2 Return
expect "7 " "paste of 2 MB sent in parts"
stop
