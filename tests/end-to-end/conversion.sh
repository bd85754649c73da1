#!/usr/bin/env bash
# Conversions each way with the separator of the user's locale: "." under
# C.UTF-8, "," under German, whichever of the two keys was typed.
source "$(dirname "$0")/driver.sh"
program=$1

germanlocale

# locale | keys typed first (";" between keys) | buttons | display after it
cases=(
    "C.UTF-8      | 1;0;0           | DM=>EURO        | 51.13 "
    "C.UTF-8      | 1;0;0           | EURO=>DM        | 195.58 "
    "C.UTF-8      | 5;1;period;1;3  | EURO=>DM        | 100.00 "
    "C.UTF-8      | 7;plus;1;0;0    | DM=>EURO =      | 58.13 "
    "C.UTF-8      | 2;period;5      | ..x             | 3 "
    "de_DE.UTF-8  | 1;0;0           | DM=>EURO        | 51,13 "
    "de_DE.UTF-8  | 5;1;comma;1;3   | EURO=>DM        | 100,00 "
    "de_DE.UTF-8  | 5;1;period;1;3  | EURO=>DM        | 100,00 "
    "de_DE.UTF-8  | 1;period;0;0;5  | ..x,xx          | 1,01 "
)

for row in "${cases[@]}"; do
    IFS='|' read -r locale typed buttons shown <<<"$row"
    locale=$(xargs <<<"$locale")
    shown=${shown# }
    start "$program" LC_ALL="$locale" LOCPATH="$LOCALES"
    IFS=';' read -r -a sequence <<<"$(xargs <<<"$typed")"
    keys "${sequence[@]}"
    read -r -a pressed <<<"$buttons"
    click "${pressed[@]}"
    expect "$shown" "$locale: $typed then $buttons"
    stop
done
