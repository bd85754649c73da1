#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators
# without a single remark, and name each other as a desktop expects.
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
