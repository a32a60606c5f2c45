#!/usr/bin/env bash
# What the binary package DEB declares: the run-time libraries (found by dpkg-shlibdeps), the
# face and the X11 platform plugin it needs beside them, what it recommends; no built-in
# library search path in its programs; its version is the changelog's, which is version.sh's.
# Usage: fields.sh DEB [VERSION]      (VERSION: the version it must carry, version.sh's)
set -u
deb=$(realpath "$1")
. "$(dirname "$0")/../../tests/packaging/check.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "depends: $depends"
echo "recommends: $recommends"
check "package declares its run-time libraries" grep -q libqt6widgets6 <<<"$depends"
for needed in fonts-liberation2 qt6-qpa-plugins; do
    check "package depends on $needed" grep -qw "$needed" <<<"$depends"
done
# The Wayland platform plugin, for the window to come up natively on a Wayland desktop; Qt's
# translations for its dialogs' buttons; gettext-base for the launcher's messages;
# notify-send for the launcher's messages on the desktop.
for wanted in qt6-wayland qt6-translations-l10n gettext-base libnotify-bin; do
    check "package recommends $wanted" grep -qw "$wanted" <<<"$recommends"
done
check "the file name carries the package's version" \
    test "$(basename "$deb")" = "bidquill_$(dpkg-deb -f "$deb" Version)_$(dpkg-deb -f "$deb" Architecture).deb"
if [ -n "${2:-}" ]; then
    check "the package's version is $2" test "$(dpkg-deb -f "$deb" Version)" = "$2"
fi
dpkg-deb -x "$deb" "$scratch/root"
for program in bidquill bidquill-factors bidquill-settings; do
    check "$program has no built-in library search path" \
        bash -c "readelf -d '$scratch/root/usr/bin/$program' | grep -q NEEDED && ! readelf -d '$scratch/root/usr/bin/$program' | grep -E 'R(UN)?PATH'"
done
check "licence installed" grep -q '^License: Expat' "$scratch/root/usr/share/doc/bidquill/copyright"
check "changelog installed" test -s "$scratch/root/usr/share/doc/bidquill/changelog.gz"
summary
