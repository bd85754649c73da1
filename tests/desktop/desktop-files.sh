#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators
# without a single remark and name each other as a desktop expects; the
# icons show the window's own picture.
set -euo pipefail
resources=$1

remarks=$(desktop-file-validate "$resources/kalvex.desktop")
[ -z "$remarks" ] || { echo "desktop-file-validate: $remarks" >&2; exit 1; }

appstreamcli validate --no-net "$resources/org.example.Kalvex.metainfo.xml"

grep -qx 'Exec=kalvex' "$resources/kalvex.desktop"
grep -qx 'Icon=kalvex' "$resources/kalvex.desktop"
grep -qx 'StartupWMClass=kalvex' "$resources/kalvex.desktop"
grep -q '<launchable type="desktop-id">kalvex.desktop</launchable>' \
    "$resources/org.example.Kalvex.metainfo.xml"
grep -q '<binary>kalvex</binary>' "$resources/org.example.Kalvex.metainfo.xml"

# The icons a desktop shows are the window's own 16-colour picture: the
# 32 px one pixel for pixel, the sizes that are whole multiples of it
# enlarged by whole pixels. (The 48 px one is drawn for its size.)
icons=$resources/icons
colours=$(identify -format '%k' "$icons/kalvex.xpm")
[ "$colours" -le 16 ] || { echo "the window icon has $colours colours" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for size in 32 64 128 256; do
    convert "$icons/kalvex-$size.png" -filter point -resize 32x32 "$scratch/$size.png"
    differing=$(compare -metric AE "$scratch/$size.png" "$icons/kalvex.xpm" null: 2>&1) || true
    [ "$differing" = 0 ] || { echo "kalvex-$size.png is not the window icon ($differing pixels differ)" >&2; exit 1; }
done
