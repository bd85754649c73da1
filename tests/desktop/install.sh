#!/usr/bin/env bash
# Installing puts the program, its icons, its desktop entry and its
# metadata where a Linux desktop looks for them.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }

[ -x "$prefix/bin/kalvex" ] || fail "no program in bin"
[ -f "$prefix/share/applications/org.example.kalvex.desktop" ] || fail "no desktop entry"
[ -f "$prefix/share/metainfo/org.example.kalvex.metainfo.xml" ] || fail "no metadata"
[ -f "$prefix/share/man/man1/kalvex.1.gz" ] || fail "no manual page"
[ -f "$prefix/share/man/de/man1/kalvex.1.gz" ] || fail "no German manual page"
[ -f "$prefix/share/man/bg/man1/kalvex.1.gz" ] || fail "no Bulgarian manual page"
[ -f "$prefix/share/icons/hicolor/scalable/apps/kalvex.svg" ] || fail "no scalable icon"

# Every sized icon is a PNG of the size its folder promises.
for size in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kalvex.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    dimensions=$(identify -format '%m %wx%h' "$icon")
    [ "$dimensions" = "PNG ${size}x${size}" ] || fail "$icon is $dimensions"
done

# What the entry names is what was installed.
exec=$(sed -n 's/^Exec=//p' "$prefix/share/applications/org.example.kalvex.desktop")
[ -x "$prefix/bin/$exec" ] || fail "the entry starts $exec, which is not installed"
