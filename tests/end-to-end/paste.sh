#!/usr/bin/env bash
# Pasting under a German locale: Ctrl+V and Shift+Insert bring an amount as
# a bank statement writes it onto the display as if it had been typed, and a
# pending operation takes it; a text that is no amount, an empty text, a
# clipboard that nobody holds and data that is not text change nothing;
# Ctrl+Shift+V does not paste.
source "$(dirname "$0")/driver.sh"

germanlocale
start "$1" LC_ALL=de_DE.UTF-8 LOCPATH="$LOCALES"

# shownafter KEYS...: presses KEYS and then Ctrl+C; prints what Copy put on
# the clipboard. The program takes keys in order, so once the offer has
# gone from the clipboard, it holds the display as it was after KEYS.
shownafter() {
    focusmain
    keys "$@" ctrl+c
    poll 200 bash -c 'xclip -o -selection clipboard >"$1.read" 2>/dev/null &&
                      ! cmp -s "$1.read" "$1"' _ "$OFFERED" ||
        fail "Copy put nothing on the clipboard"
    cat "$OFFERED.read"
}

# check EXPECTED WHAT KEYS...
check() {
    local expected=$1 what=$2 shown
    shift 2
    shown=$(shownafter "$@")
    [ "$shown" = "$expected" ] || fail "$what: display «$shown», expected «$expected»"
}

printf '1.234,56 €' | offer
check "1234,56 " "Ctrl+V with «1.234,56 €»" ctrl+v

printf 'ca. 12 Stück' | offer
check "1234,56 " "Ctrl+V with text around a number" ctrl+v

printf '' | offer
check "1234,56 " "Ctrl+V with an empty text" ctrl+v

# xclip serves the one request that checks the offer, then leaves the
# clipboard without an owner.
printf '55' | offer -loops 1
poll 200 bash -c '! xclip -o -selection clipboard >/dev/null 2>&1' ||
    fail "the clipboard kept its owner"
check "1234,56 " "Ctrl+V with a clipboard that nobody holds" ctrl+v

# Digits, but offered as a picture only.
printf '55' | offer -t image/png
check "1234,56 " "Ctrl+V with no text on the clipboard" ctrl+v

printf '77' | offer
check "1234,56 " "Ctrl+Shift+V" ctrl+shift+v

keys Escape 1 0 0 plus
printf '23,50' | offer
check "23,50 " "Shift+Insert with «23,50» after 100 +" shift+Insert
keys Return
expect "123,5 " "= after the pasted amount"

stop
