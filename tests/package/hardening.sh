#!/usr/bin/env bash
# The program as the loader sees it: no library search path of its own
# (an empty entry in one is the working directory), every symbol bound
# before start so that the relocation table can be read-only, position
# independent, and built with the stack protector.
# Usage: hardening.sh PROGRAM
set -euo pipefail
program=$1

fail() { echo "hardening: $program: $*" >&2; exit 1; }

dynamic=$(readelf --dynamic --wide "$program")
if grep -E '\((RUNPATH|RPATH)\)' <<<"$dynamic"; then
    fail "carries a library search path"
fi
grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*\bNOW\b' <<<"$dynamic" || fail "not linked with -z now"
grep -Eq '\(FLAGS_1\).*\bPIE\b' <<<"$dynamic" || fail "not a position-independent executable"
grep -q GNU_RELRO <<<"$(readelf --program-headers --wide "$program")" || fail "no read-only relocations"
grep -q '__stack_chk_fail' <<<"$(readelf --dyn-syms --wide "$program")" ||
    fail "built without the stack protector"
