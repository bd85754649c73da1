#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators
# without a single remark, pedantic ones included, and name each other as
# a desktop expects: the entry is named after the metadata's id. The icons
# show the window's own picture.
# Usage: desktop-files.sh RESOURCES METAINFO
set -euo pipefail
resources=$1
metainfo=$2
id=org.example.kalvex
entry=$resources/$id.desktop

fail() { echo "desktop-files: $*" >&2; exit 1; }

remarks=$(desktop-file-validate "$entry")
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"

remarks=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo") ||
    fail "appstreamcli: $remarks"
remarks=$(grep -v 'Validation was successful' <<<"$remarks" || true)
[ -z "$remarks" ] || fail "appstreamcli: $remarks"

[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "the metadata is not named after its id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $id.desktop"
grep -q '<binary>kalvex</binary>' "$metainfo" || fail "the metadata does not provide the program"
grep -qx 'Exec=kalvex' "$entry" || fail "the entry does not start kalvex"
grep -qx 'Icon=kalvex' "$entry" || fail "the entry shows no kalvex icon"
grep -qx 'StartupWMClass=kalvex' "$entry" || fail "the entry names another window class"
grep -qx 'StartupNotify=true' "$entry" || fail "the entry does not ask for start-up notification"
for key in Name GenericName Comment; do
    grep -q "^$key\[de\]=" "$entry" || fail "the entry has no German $key"
done

# The icons a desktop shows are the window's own 16-colour picture: the
# 32 px one pixel for pixel, the sizes that are whole multiples of it
# enlarged by whole pixels. (The 48 px one is drawn for its size.)
icons=$resources/icons
colours=$(identify -format '%k' "$icons/kalvex.xpm")
[ "$colours" -le 16 ] || fail "the window icon has $colours colours"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for size in 32 64 128 256; do
    convert "$icons/kalvex-$size.png" -filter point -resize 32x32 "$scratch/$size.png"
    differing=$(compare -metric AE "$scratch/$size.png" "$icons/kalvex.xpm" null: 2>&1) || true
    [ "$differing" = 0 ] || fail "kalvex-$size.png is not the window icon ($differing pixels differ)"
done
