#!/usr/bin/env bash
# The Debian package as a distribution would take it: built with CPack,
# clean under lintian (no error, no warning), installable on this machine
# as far as its dependencies go, and, unpacked into a scratch folder, a
# program that runs: the window opens with «0 », Alt+X ends it with 0,
# --version and --help answer. Nothing is installed into the system.
# Run under tests/xserver/with-xvfb: package.sh BUILD-DIR VERSION
source "$(dirname "$0")/../end-to-end/driver.sh"
build=$1
version=$2
architecture=$(dpkg --print-architecture)
deb=$SCRATCH/kalvex_${version}-1_$architecture.deb

cpack --config "$build/CPackConfig.cmake" -B "$SCRATCH" >"$SCRATCH/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$SCRATCH/cpack.log")"
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$SCRATCH")"

report=$(lintian --pedantic --display-info "$deb" 2>&1) || fail "lintian: $report"
echo "$report"
! grep -E '^(E|W): ' <<<"$report" >/dev/null || fail "lintian has errors or warnings"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kalvex ] || fail "package named $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "package version $(field Version)"
[ "$(field Architecture)" = "$architecture" ] || fail "package for $(field Architecture)"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins \
    fonts-liberation2 fonts-dejavu-core; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[ "$(field Recommends)" = "qt6-wayland, qt6-translations-l10n" ] || fail "Recommends: $(field Recommends)"
[ "$(field Description | wc -l)" -gt 3 ] || fail "no extended description: $(field Description)"
# The description reads as written, with nothing of CMake's list syntax.
! field Description | grep -q ';' || fail "the description holds a «;»: $(field Description)"
! grep -i 'warning' "$SCRATCH/cpack.log" || fail "cpack warns: $(cat "$SCRATCH/cpack.log")"

# Everything it depends on is here, in versions new enough.
dpkg --dry-run --install "$deb" >"$SCRATCH/dpkg.log" 2>&1 || fail "dpkg: $(cat "$SCRATCH/dpkg.log")"

root=$SCRATCH/root
dpkg-deb --extract "$deb" "$root"
program=$root/usr/bin/kalvex
for file in usr/share/doc/kalvex/copyright usr/share/doc/kalvex/changelog.Debian.gz \
    usr/share/man/man1/kalvex.1.gz usr/share/man/de/man1/kalvex.1.gz usr/share/man/bg/man1/kalvex.1.gz \
    usr/share/applications/org.example.kalvex.desktop \
    usr/share/metainfo/org.example.kalvex.metainfo.xml; do
    [ -f "$root/$file" ] || fail "the package holds no $file"
done
grep -qx 'License: MIT' "$root/usr/share/doc/kalvex/copyright" || fail "the copyright file names no MIT licence"
"$(dirname "$0")/hardening.sh" "$program"
! grep -q '\.symtab' <<<"$(readelf --sections --wide "$program")" || fail "the program is not stripped"

[ "$("$program" --version)" = "kalvex $version" ] || fail "--version prints «$("$program" --version)»"
LC_ALL=C.UTF-8 "$program" --help | grep -q '^Usage: kalvex' || fail "--help prints no usage"

start "$program" LC_ALL=C.UTF-8
expect "0 " "Copy right after start of the packaged program"
keys alt+x
finish
[ "$EXITCODE" = 0 ] || fail "Exit ended the packaged program with exit code $EXITCODE"
