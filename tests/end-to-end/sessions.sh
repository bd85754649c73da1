#!/usr/bin/env bash
# A slice of the sessions that an independent exact model of the calculator
# computed, replayed on the real window with clicks and keys. After every
# action the display is read back through the clipboard; where the model
# expects a stop box, one must be up, and Enter closes it. (Its text is the
# core's message, which the replay through the core checks.)
# Usage: sessions.sh PROGRAM SESSIONS-FILE PART PARTS
# The slice is 15 sessions of each separator, drawn with a fixed seed; part
# PART (from 1) of PARTS replays every PARTS-th of them, so that the parts
# can run side by side on servers of their own.
source "$(dirname "$0")/driver.sh"
program=$1
sessions=$2
part=$3
parts=$4

germanlocale

# pick COUNT LINE...: adds COUNT of the given line numbers, drawn with
# $RANDOM, to the slice. It runs in this shell: a subshell would draw from
# a new seed.
slice=()
pick() {
    local count=$1
    shift
    local -a lines=("$@")
    local i at
    for ((i = 0; i < count; i++)); do
        at=$((RANDOM % ${#lines[@]}))
        slice+=("${lines[at]}")
        lines=("${lines[@]:0:at}" "${lines[@]:at+1}")
    done
}

mapfile -t comma < <(jq -r 'select(.sep == ",") | input_line_number' "$sessions")
mapfile -t point < <(jq -r 'select(.sep == ".") | input_line_number' "$sessions")
RANDOM=19558
pick 15 "${comma[@]}"
pick 15 "${point[@]}"
[ ${#slice[@]} = 30 ] || fail "could not draw the slice from $sessions"

# The key-pad button behind each button action of the sessions.
declare -A BUTTONOF=([sep]=btncomma [back]=backspace [sqrt]=btnsquareroot [round2]=btnround1
    [round0]=btnround2)

replay() {
    local line=$1 json separator locale i box
    json=$(sed -n "${line}p" "$sessions")
    separator=$(jq -r .sep <<<"$json")
    locale=C.UTF-8
    [ "$separator" = , ] && locale=de_DE.UTF-8
    local -a actions captions boxes
    mapfile -t actions < <(jq -r '.actions[]' <<<"$json")
    mapfile -t captions < <(jq -r '.captions[]' <<<"$json")
    mapfile -t boxes < <(jq -r '.boxes[] | . // ""' <<<"$json")

    start "$program" LC_ALL="$locale" LOCPATH="$LOCALES"
    for i in "${!actions[@]}"; do
        local action=${actions[i]} where="session on line $line, action $((i + 1)) «${actions[i]}»"
        case $action in
        key:*) keys "${action#key:}" ;;
        *) click "${BUTTONOF[$action]:-$action}" ;;
        esac
        if [ -n "${boxes[i]}" ]; then
            box=$(findwindow '^kalvex$')
            [ -n "$box" ] || fail "$where: no stop box"
            xdotool windowfocus --sync "$box"
            xdotool mousemove 0 0
            keys Return
            poll 200 bash -c '! xdotool search --onlyvisible --name "^kalvex$" >/dev/null 2>&1' ||
                fail "$where: Enter did not close the stop box"
        fi
        expect "${captions[i]}" "$where"
        ! visible '^kalvex$' || fail "$where: a stop box the model does not show"
    done
    stop
}

for ((k = part - 1; k < ${#slice[@]}; k += parts)); do
    replay "${slice[k]}"
done
