#!/usr/bin/env bash
# The source archive of a release, OUT/bidquill-VERSION.tar.xz, and its release-info (the
# version, the commit and SOURCE_DATE_EPOCH: version.sh), which the archive carries so that it
# releases on its own, without git. From a git checkout, the commit's files; from an unpacked
# archive, its files as they are (the build folders and OUT left out). Either way the same
# bytes: entries sorted by name, the commit's time, owner root, modes 644 and 755 (folders
# and programs), whatever the umask of the checkout; compressed single-threaded.
# Prints the archive's path.
# Usage: source-archive.sh ROOT OUT [COMMIT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(realpath "$1")
out=$(realpath -m "$2")
info=$("$here/version.sh" "$root" ${3:+"$3"})
version=$(sed -n 's/^version=//p' <<<"$info")
commit=$(sed -n 's/^commit=//p' <<<"$info")
epoch=$(sed -n 's/^source_date_epoch=//p' <<<"$info")
name=bidquill-$version

work=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-source-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/$name"
if [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null || true)" != "$root" ]; then
    # An unpacked archive: everything but what building and releasing added.
    (cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name 'build*' ! -name dist -print0 |
        while IFS= read -r -d '' entry; do
            [ "$(realpath "$entry")" = "$out" ] || printf '%s\0' "$entry"
        done | xargs -0r cp -a --no-preserve=ownership -t "$work/$name")
else
    git -C "$root" archive --format=tar "$commit" | tar -xf - -C "$work/$name"
fi
printf '%s\n' "$info" >"$work/$name/release-info"

mkdir -p "$out"
(cd "$work" && tar --format=gnu --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
    --mode='u+rw,go-w,a+rX' -cf - "$name") | xz -9 -T1 -c >"$out/$name.tar.xz"
echo "$out/$name.tar.xz"
