#!/usr/bin/env bash
# The program on Wayland as a user meets it: weston nested on the virtual
# X server, which passes the keys that xdotool sends it on to the focused
# Wayland window (weston's headless backend has no input devices). Keys
# give 12,5 + 7 = «19,5 »; Ctrl+C and Ctrl+V go through the Wayland
# clipboard (wl-paste and wl-copy), a paste reading at most 4 KiB and giving
# up on a holder that does not write; About opens a dialog of the main window,
# as the compositor's protocol dump shows; the maximise box maximises and
# restores the window, and Exit ends the program.
# Run under tests/xserver/with-xvfb: wayland.sh PROGRAM
source "$(dirname "$0")/driver.sh"
source "$(dirname "$0")/weston.sh"
source "$(dirname "$0")/westonx11.sh"
germanlocale
weston x11 --width=800 --height=600
# What every client asks of the compositor, from here on.
weston-debug proto >"$SCRATCH/protocol" 2>&1 &
HELPERS+=($!)
startwayland "$1" LC_ALL=de_DE.UTF-8 LOCPATH="$LOCALES"

# The keyboard goes to weston's window on the X server; inside, to the
# Wayland window that has the focus.
COMPOSITOR=$(timeout 20 xdotool search --sync --onlyvisible --class weston | head -n 1) ||
    fail "weston's window did not appear"

poll 400 bash -c "$(declare -f mainview); [ -n \"\$(mainview)\" ]" || fail "the main window did not appear"
expect "0 " "at start"
focusmain
keys 1 2 comma 5 plus 7 Return
expect "19,5 " "12,5 + 7 ="

putclipboard "1.234,56 €" || fail "could not put an amount on the Wayland clipboard"
focusmain
keys ctrl+v
expect "1234,56 " "Ctrl+V of «1.234,56 €»"
# Now the program holds the clipboard, and its own copy is pasted back.
focusmain
keys Escape ctrl+v plus 1 Return
expect "1235,56 " "Ctrl+V of the program's own copy, + 1 ="

# pastes EXPECTED WHAT < TEXT: with 5 on the display and TEXT on the
# clipboard, Ctrl+V + 2 = shows EXPECTED: 7 where the paste is refused.
# At most 4 KiB is read, and a holder that does not write is given up.
pastes() {
    wl-copy <&0 || fail "$2: could not put the text on the Wayland clipboard"
    focusmain
    keys Escape 5 ctrl+v plus 2 Return
    expect "$1 " "$2"
}
{ printf '%*s' 4092 ''; printf '3,25'; } | pastes "5,25" "Ctrl+V of 4096 bytes"
{ printf '%*s' 4093 ''; printf '3,25'; } | pastes "7" "Ctrl+V of 4097 bytes"
{ printf '%*s' 2000000 ''; printf '3,25'; } | pastes "7" "Ctrl+V of 2 MB"
# A holder that has stopped: the compositor's request to write reaches it,
# and it never writes nor closes the pipe.
wl-copy --foreground "12" &
stalled=$!
HELPERS+=("$stalled")
poll 200 bash -c "$(declare -f clipboard); [ \"\$(clipboard)\" = 12 ]" ||
    fail "could not put a text on the Wayland clipboard"
kill -STOP "$stalled"
focusmain
keys Escape 5 ctrl+v plus 2 Return
expect "7 " "Ctrl+V with a holder that does not write"
kill -CONT "$stalled"

# About: a toplevel whose parent is the main window's, titled in the
# locale's language.
abouttitle="Über Kalvex"
focusmain
keys alt+a
poll 200 grep -q "set_title(\"$abouttitle\")" "$SCRATCH/protocol" || fail "Alt+A opened no about box"
main=$(grep -B3 'set_title("Kalvex  EURO-DM' "$SCRATCH/protocol" | grep -o 'xdg_toplevel@[0-9]*' | tail -n 1)
about=$(grep -B3 "set_title(\"$abouttitle\")" "$SCRATCH/protocol" | grep -o 'xdg_toplevel@[0-9]*\.set_title' | grep -o 'xdg_toplevel@[0-9]*')
grep -q "$about\.set_parent($main)" "$SCRATCH/protocol" ||
    fail "the about box ($about) is no child of the main window ($main): $(grep "$about" "$SCRATCH/protocol")"
# Qt's own frame would give it minimise and maximise buttons: it stands
# unframed, its title bar with the one close box its own, 272 wide.
aboutview() {
    timeout 5 weston-debug scene-graph 2>/dev/null |
        grep -A1 "top-level window '$abouttitle'" | sed -n 's/.*position: (\(-*[0-9]*\), \(-*[0-9]*\)) -> (\(-*[0-9]*\), \(-*[0-9]*\)).*/\1 \2 \3 \4/p'
}
poll 200 bash -c "abouttitle='$abouttitle'; $(declare -f aboutview); [ -n \"\$(aboutview)\" ]" ||
    fail "weston shows no about box"
read -r left top right bottom <<<"$(aboutview)"
[ $((right - left)) = 272 ] && [ $((bottom - top)) -gt 356 ] ||
    fail "the about box is $((right - left))x$((bottom - top)) on the screen, framed by Qt"
keys Return
poll 200 grep -q "$about\.destroy" "$SCRATCH/protocol" || fail "Enter did not close the about box"

# The maximise box of Qt's title bar, centred 41 pixels left of the
# frame's right edge and 14 below its top: the window fills weston's output
# as soon as weston answers, without waiting for another click, and the box
# gives back the size, the place and the picture the window had.
maximisebox() {
    xdotool mousemove 1000 900
    xdotool mousemove --window "$COMPOSITOR" $(($1 - 41)) $(($2 + 14))
    xdotool mousemove_relative 1 0 click 1
}
shows() {
    [ "$(mainview)" = "$1" ]
}
# Weston's pointer into the bottom-right corner, out of the pictures
# (weston follows the X pointer once it has come in from outside).
pointeraway() {
    xdotool mousemove 1000 900
    xdotool mousemove --window "$COMPOSITOR" 797 597
    xdotool mousemove_relative 1 1
}
focusmain
normalview=$(mainview)
pointeraway
# weston fades the closed about box out: the picture to compare with is
# taken once two in a row are the same.
steady() {
    windowpicture "$SCRATCH/before.png"
    windowpicture "$SCRATCH/normal.png"
    [ "$(compare -metric AE "$SCRATCH/before.png" "$SCRATCH/normal.png" null: 2>&1)" = 0 ]
}
poll 200 steady || fail "the screen did not settle after the about box closed"
read -r left top right bottom <<<"$normalview"
maximisebox "$right" "$top"
poll 40 shows "0 0 800 600" || fail "the maximise box left the window at $(mainview), not over weston's 800x600"
maximisebox 800 0
poll 200 shows "$normalview" || fail "restored, the window stands at $(mainview), not at $normalview"
pointeraway
looksnormal() {
    windowpicture "$SCRATCH/restored.png"
    [ "$(compare -metric AE "$SCRATCH/restored.png" "$SCRATCH/normal.png" null: 2>&1)" = 0 ]
}
# A loaded machine may take a while to draw the restored frame.
poll 200 looksnormal ||
    fail "restored, the window looks different: $(compare -metric AE "$SCRATCH/restored.png" "$SCRATCH/normal.png" null: 2>&1) pixels"

focusmain
keys alt+x
finish
[ "$EXITCODE" = 0 ] || fail "Exit ended the program with exit code $EXITCODE"
