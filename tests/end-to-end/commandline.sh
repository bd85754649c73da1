#!/usr/bin/env bash
# The command line: --version and --help answer on standard output and end
# the program with 0; --currency with a code Kalvex does not know, or none,
# ends it with one line and 2; any other argument, Qt's own options among them, is
# refused with the usage on standard error and 2; without a display the
# program names the one it could not open and ends with 1, not with an
# abort and a core dump. None of these opens a window (a program that did
# would run into the time limit). The message is that one line whatever
# XDG_RUNTIME_DIR holds and whichever of Qt's platform plugins are there:
# the table runs with the system's plugins (Wayland's among them when
# qt6-wayland is installed), and again with a copy of the program whose
# qt.conf points at a plugin folder that holds the X11 plugin alone.
# Run under tests/xserver/with-xvfb: commandline.sh PROGRAM VERSION QT-PLUGIN-DIR
set -euo pipefail
program=$(realpath "$1")
version=$2
qtplugins=$3
unset QT_QPA_PLATFORM QT_QPA_PLATFORM_PLUGIN_PATH QT_PLUGIN_PATH XDG_SESSION_TYPE
# The texts pinned here are the program's own, which the C locale shows.
export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
printf 'QWidget { background: red; }\n' >red.qss

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A display number that no X server answers on: far above those that
# Xvfb -displayfd hands out, and checked.
dead=
for number in $(seq 900 999); do
    if [ ! -e "/tmp/.X11-unix/X$number" ] && ! xdpyinfo -display ":$number" >/dev/null 2>&1; then
        dead=:$number
        break
    fi
done
[ -n "$dead" ] || fail "found no unused display number"

trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }

usage="Usage: kalvex [--help | --version | --currency CODE | --export-tape FILE]"
nodisplay="-u DISPLAY -u WAYLAND_DISPLAY"
# A runtime folder as a session has it, and two it cannot use.
mkdir -m 700 runtime
mkdir -m 777 shared
runtime="XDG_RUNTIME_DIR=$scratch/runtime"

# arguments ; environment ; exit code ; first line of standard output ; of standard error
cases=(
    "--version          ;                              ; 0 ; kalvex $version ;"
    "--help             ;                              ; 0 ; $usage          ;"
    "--help --version   ;                              ; 0 ; $usage          ;"
    "--version          ; $nodisplay                   ; 0 ; kalvex $version ;"
    "--help             ; DISPLAY=$dead                ; 0 ; $usage          ;"
    "-x                 ;                              ; 2 ;                 ; kalvex: unknown option '-x'"
    "--versions         ;                              ; 2 ;                 ; kalvex: unknown option '--versions'"
    "--version --debug  ;                              ; 2 ;                 ; kalvex: unknown option '--debug'"
    "-platform offscreen ;                             ; 2 ;                 ; kalvex: unknown option '-platform'"
    "-style fusion      ;                              ; 2 ;                 ; kalvex: unknown option '-style'"
    "-stylesheet red.qss ;                             ; 2 ;                 ; kalvex: unknown option '-stylesheet'"
    "-reverse           ;                              ; 2 ;                 ; kalvex: unknown option '-reverse'"
    "-qwindowtitle Other ;                             ; 2 ;                 ; kalvex: unknown option '-qwindowtitle'"
    "notes.txt          ;                              ; 2 ;                 ; kalvex: unknown option 'notes.txt'"
    "--export-tape      ;                              ; 2 ;                 ; kalvex: unknown option '--export-tape'"
    "--currency XYZ     ;                              ; 2 ;                 ; kalvex: 'XYZ' is not a currency Kalvex converts; 'kalvex --help' lists the codes"
    "--currency=EUR     ;                              ; 2 ;                 ; kalvex: 'EUR' is not a currency Kalvex converts; 'kalvex --help' lists the codes"
    "--currency         ;                              ; 2 ;                 ; kalvex: --currency needs a currency code, such as ATS or BGN"
    "--currency ats --version ;                        ; 0 ; kalvex $version ;"
    "                   ; $nodisplay                   ; 1 ;                 ; kalvex: cannot open display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
    "                   ; DISPLAY=$dead                ; 1 ;                 ; kalvex: cannot open display (DISPLAY=$dead)"
    "                   ; -u DISPLAY WAYLAND_DISPLAY=none-$$ ; 1 ;           ; kalvex: cannot open display (WAYLAND_DISPLAY=none-$$)"
    "                   ; -u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=none ; 1 ; ; kalvex: cannot open display (WAYLAND_DISPLAY=none)"
    "                   ; -u DISPLAY XDG_RUNTIME_DIR=$scratch/gone WAYLAND_DISPLAY=none ; 1 ; ; kalvex: cannot open display (WAYLAND_DISPLAY=none)"
    "                   ; -u DISPLAY XDG_RUNTIME_DIR=$scratch/shared WAYLAND_DISPLAY=none ; 1 ; ; kalvex: cannot open display (WAYLAND_DISPLAY=none)"
    "                   ; -u DISPLAY $runtime WAYLAND_DISPLAY=none ; 1 ;    ; kalvex: cannot open display (WAYLAND_DISPLAY=none)"
    "                   ; -u DISPLAY $runtime WAYLAND_DISPLAY=$scratch/runtime/none ; 1 ; ; kalvex: cannot open display (WAYLAND_DISPLAY=$scratch/runtime/none)"
    "                   ; -u XDG_RUNTIME_DIR DISPLAY=$dead WAYLAND_DISPLAY=none ; 1 ; ; kalvex: cannot open display (DISPLAY=$dead, WAYLAND_DISPLAY=none)"
    "                   ; $nodisplay -u XDG_RUNTIME_DIR XDG_SESSION_TYPE=wayland ; 1 ; ; kalvex: cannot open display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
    "                   ; DISPLAY=$dead $runtime XDG_SESSION_TYPE=wayland ; 1 ; ; kalvex: cannot open display (DISPLAY=$dead)"
)

# table PROGRAM: every row of the table, run with PROGRAM.
table() {
    local program=$1 row
    for row in "${cases[@]}"; do
        IFS=';' read -r arguments environment code out err <<<"$row"
        read -r -a arguments <<<"$arguments"
        read -r -a environment <<<"$environment"
        code=$(trim "$code")
        out=$(trim "$out")
        err=$(trim "$err")
        what="kalvex ${arguments[*]} (env ${environment[*]})"

        got=0
        timeout 20 env "${environment[@]}" "$program" "${arguments[@]}" >stdout 2>stderr || got=$?
        [ "$got" = "$code" ] || fail "$what: exit code $got, expected $code; standard error: $(cat stderr)"
        [ "$(head -n 1 stdout)" = "$out" ] || fail "$what: standard output «$(head -n 1 stdout)», expected «$out»"
        [ "$(head -n 1 stderr)" = "$err" ] || fail "$what: standard error «$(head -n 1 stderr)», expected «$err»"
        case $code in
        0) [ "$out" != "$usage" ] || grep -q -- '--version' stdout || fail "$what: the usage names no options" ;;
        1) [ "$(wc -l <stderr)" = 1 ] || fail "$what: more than the one line on standard error: $(cat stderr)" ;;
        2)
            # A bad currency is told in one line; anything else with the usage.
            if [[ $err == *currency* ]]; then
                [ "$(wc -l <stderr)" = 1 ] || fail "$what: more than the one line on standard error: $(cat stderr)"
            else
                grep -qxF "$usage" stderr || fail "$what: no usage on standard error"
            fi
            ;;
        esac
    done
}

# loads PROGRAM: the libraries PROGRAM loads while it fails to open a
# Wayland display, as the dynamic linker tells them.
loads() {
    rm -f ld.*
    env -u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=none LD_DEBUG=files LD_DEBUG_OUTPUT="$scratch/ld" \
        "$1" 2>/dev/null || true
    cat ld.*
}

table "$program"
if [ -e "$qtplugins/platforms/libqwayland-generic.so" ]; then
    loads "$program" | grep -q 'libqwayland-generic\.so' || fail "the program did not try the Wayland plugin"
else
    echo "note: no Wayland platform plugin in $qtplugins: both runs are without it"
fi

# The program beside a qt.conf that gives it a plugin folder of its own.
mkdir -p x11only/plugins/platforms
cp "$program" x11only/kalvex
ln -s "$qtplugins/platforms/libqxcb.so" x11only/plugins/platforms/
printf '[Paths]\nPlugins = %s\n' "$scratch/x11only/plugins" >x11only/qt.conf
loads x11only/kalvex | grep -q 'libqxcb\.so' || fail "the copy of the program did not load the X11 plugin"
! loads x11only/kalvex | grep -q 'libqwayland' || fail "the copy of the program still finds a Wayland plugin"
table "$scratch/x11only/kalvex"

# Output that cannot be written is a failure, not a success.
got=0
"$program" --version >/dev/full 2>stderr || got=$?
[ "$got" = 1 ] || fail "--version into a full device ended with $got"
