#!/usr/bin/env bash
# Right after start the display reads «0 », blank included; Exit (Alt+X)
# ends the program with exit code 0.
source "$(dirname "$0")/driver.sh"
start "$1" LC_ALL=C.UTF-8

expect "0 " "Copy right after start"
keys alt+x
finish
[ "$EXITCODE" = 0 ] || fail "Exit ended the program with exit code $EXITCODE"
