#!/usr/bin/env bash
# Calculations from the keyboard and the key pad: left to right, chained,
# "=" repeating the last operation, percent, and the error state that the
# next entry leaves again.
source "$(dirname "$0")/driver.sh"
start "$1" LC_ALL=C.UTF-8

keys 2 plus 3 Return
expect "5 " "2 + 3 Enter"
keys equal
expect "8 " "a second ="
keys equal
expect "11 " "a third ="

keys Escape
click 7 - 5 = =
expect "-3 " "7 - 5 = = on the key pad"

keys Escape 1 2 plus 3 asterisk 2 equal
expect "30 " "12 + 3 * 2 = works left to right"

keys Escape 2 0 0 plus 1 0 percent
expect "20 " "200 + 10 %"
keys Return
expect "220 " "= after the percentage"

keys Escape 1 slash
click CE
keys Return
expect "error " "division by zero"
keys 4
expect "4 " "entry after the error state"
click + 1 =
expect "5 " "calculation after the error state"

stop
