#!/usr/bin/env bash
# The memory keys, with the recall button enabled at start, disabled by
# MC (a click on it then does nothing) and enabled again by M+.
source "$(dirname "$0")/driver.sh"
start "$1" LC_ALL=C.UTF-8

click MR
expect " " "MR on the empty memory at start"

keys 7
click MS
keys Escape
click MR
expect "7 " "MR after 7 MS and clear all"

click MC
keys 3
click MR
expect "3 " "MR clicked while disabled"

click M+
keys 5
click MR
expect "3 " "MR after M+ added 3 to the cleared memory"

stop
