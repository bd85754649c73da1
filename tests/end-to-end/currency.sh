#!/usr/bin/env bash
# Every currency through the real window: one conversion each, the currency
# chosen with --currency, shown on the keys' captions and in the title.
# Then the choice made in the display's context menu (Shift+F10 and the
# Menu key), kept across a restart, with the lev's second rounding.
source "$(dirname "$0")/driver.sh"
program=$1

germanlocale
german=(LC_ALL=de_DE.UTF-8 LOCPATH="$LOCALES")

# currency | keys typed | button | display after it (computed by an exact
# decimal model of Reg. 1103/97)
cases=(
    "ATS | 1;0;0          | kalvex | 7,27 "
    "BEF | 1;0;0          | eurodm | 4034 "
    "BGN | 2;0;0;0        | kalvex | 1022,58 "
    "CYP | 1;0;0          | kalvex | 170,86 "
    "DEM | 1;0;0          | kalvex | 51,13 "
    "EEK | 1;0;0          | eurodm | 1564,66 "
    "ESP | 1;0;0;0        | kalvex | 6,01 "
    "FIM | 1;0;0          | eurodm | 594,57 "
    "FRF | 1;0;0          | kalvex | 15,24 "
    "GRD | 0;comma;1      | eurodm | 34,08 "
    "HRK | 1;0            | eurodm | 75,35 "
    "IEP | 1;0;0          | kalvex | 126,97 "
    "ITL | 1;0;0;0        | kalvex | 0,52 "
    "LTL | 1;comma;5;6;2;5 | eurodm | 5,40 "
    "LUF | 5;0;0;0        | eurodm | 201700 "
    "LVL | 1;0;0          | kalvex | 142,29 "
    "MTL | 5;0            | eurodm | 21,47 "
    "NLG | 1;0;0          | kalvex | 45,38 "
    "PTE | 1;comma;0;0;2;4;1 | kalvex | 0,01 "
    "SIT | 1;0;0          | eurodm | 23964,00 "
    "SKK | 2;comma;5      | eurodm | 75,32 "
)

title() {
    xdotool getwindowname "$WINDOW"
}

for row in "${cases[@]}"; do
    IFS='|' read -r code typed button shown <<<"$row"
    code=$(xargs <<<"$code")
    button=$(xargs <<<"$button")
    shown=${shown# }
    start "$program" "${german[@]}" -- --currency "$code"
    case $code in
    DEM) caption="Kalvex  EURO-DM    Freeware" ;;
    *) caption="Kalvex  EURO-$code    Freeware" ;;
    esac
    [ "$(title)" = "$caption" ] || fail "$code: the window is titled «$(title)»"
    IFS=';' read -r -a sequence <<<"$(xargs <<<"$typed")"
    keys "${sequence[@]}"
    click "$button"
    expect "$shown" "$code: $typed then $button"
    stop
done

# --currency holds for its run alone: nothing is kept.
[ ! -e "$XDG_CONFIG_HOME/kalvex/kalvex.conf" ] || fail "--currency kept its choice"

# In the menu the currencies come in the order of their codes, ATS first,
# then the lev's rounding, shown while the lev is chosen.
start "$program" "${german[@]}"
[ "$(title)" = "Kalvex  EURO-DM    Freeware" ] || fail "the German locale does not start with the Mark"
keys shift+F10
keys Down Return
poll 100 bash -c '[ "$(xdotool getwindowname '"$WINDOW"')" = "Kalvex  EURO-ATS    Freeware" ]' ||
    fail "choosing ATS in the menu titles the window «$(title)»"
keys 1 0 0
click kalvex
expect "7,27 " "100 after choosing ATS"
stop

start "$program" "${german[@]}"
[ "$(title)" = "Kalvex  EURO-ATS    Freeware" ] || fail "the choice was not kept: «$(title)»"
grep -qx 'currency=ATS' "$XDG_CONFIG_HOME/kalvex/kalvex.conf" || fail "the settings hold no currency"
# The Menu key opens the same menu: the lev, then its rounding, the last entry.
keys Menu
keys Down Down Down Return
poll 100 bash -c '[ "$(xdotool getwindowname '"$WINDOW"')" = "Kalvex  EURO-BGN    Freeware" ]' ||
    fail "choosing BGN in the menu titles the window «$(title)»"
keys shift+F10
keys Up Return
keys 2 0 0 0
click kalvex
expect "1022,59 " "2000 leva rounded up as for wages"
stop

start "$program" "${german[@]}"
keys 2 0 0 0
click kalvex
expect "1022,59 " "the rounding after a restart"
stop
