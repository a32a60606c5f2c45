#!/usr/bin/env bash
# Builds the source package DSC in a minimal Debian 12 system made on the spot, into OUT:
# mmdebstrap makes it from Debian's packages (the buildd variant: the essential packages,
# apt and build-essential), apt installs the source package's Build-Depends and nothing else,
# and the build (build.sh) runs without network, in a network namespace of its own with
# nothing but a loopback. The system is thrown away afterwards; nothing of this machine's
# packages goes in. Prints the main .deb's path.
# DEBIAN_MIRROR: Debian's archive (http://deb.debian.org/debian), DEBIAN_SECURITY_MIRROR its
# security updates (http://deb.debian.org/debian-security).
# Usage: clean-build.sh DSC OUT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dsc=$(realpath "$1")
out=$(realpath -m "$2")
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
say() { echo "clean-build.sh: $*" >&2; }
[ "$(id -u)" -eq 0 ] || { say "needs root (mmdebstrap's root mode, chroot, unshare)"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-clean-XXXXXX")
trap 'rm -rf "$work"' EXIT
# The source package: the .dsc and the files it names, beside the script that builds it.
mkdir "$work/in"
cp "$dsc" "$here/build.sh" "$work/in/"
while read -r file; do
    cp "$(dirname "$dsc")/$file" "$work/in/"
done < <(awk '/^Files:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $3 }' "$dsc")
name=$(basename "$dsc")

# The build in the system's root, /build; the hooks get the system's folder as $1.
# shellcheck disable=SC2016 # expanded by the hooks' shell
mmdebstrap --variant=buildd --mode=root --format=directory \
    --aptopt='APT::Install-Recommends "false"' \
    --customize-hook='mkdir "$1/build"' \
    --customize-hook="copy-in $(printf '%q ' "$work"/in/*)/build" \
    --customize-hook="chroot \"\$1\" apt-get build-dep --yes --quiet --quiet /build/$name" \
    --customize-hook="unshare --net chroot \"\$1\" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/nonexistent JOBS=${JOBS:-2} bash /build/build.sh /build/$name /build/out >/dev/null" \
    --customize-hook="sync-out /build/out $(printf '%q' "$out")" \
    bookworm "$work/root" \
    "deb $mirror bookworm main" "deb $mirror bookworm-updates main" \
    "deb $security bookworm-security main" >"$work/mmdebstrap.log" 2>&1 ||
    { tail -n 60 "$work/mmdebstrap.log" >&2; say "the clean build failed"; exit 1; }
deb=$(find "$out" -maxdepth 1 -name 'bidquill_*.deb' -print -quit)
[ -n "$deb" ] || { say "the clean build made no .deb"; exit 1; }
echo "$deb"
