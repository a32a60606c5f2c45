#!/usr/bin/env bash
# The Debian source package of the sources in ROOT, into OUT: bidquill_VERSION.dsc and
# bidquill_VERSION.tar.xz. Made from the source archive (scripts/release/source-archive.sh:
# from git, the commit's files; from an unpacked archive, its files), so that it carries the
# archive's release-info and VERSION is version.sh's. debian/changelog's newest entry is given
# that version and the commit's time, which dpkg-buildpackage takes for SOURCE_DATE_EPOCH.
# Prints the .dsc's path.
# Usage: source.sh ROOT OUT [COMMIT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(realpath "$1")
out=$(realpath -m "$2")
say() { echo "source.sh: $*" >&2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-dsc-XXXXXX")
trap 'rm -rf "$work"' EXIT
archive=$("$here/../release/source-archive.sh" "$root" "$work" ${3:+"$3"})
tar -xJf "$archive" -C "$work"
src=${archive%.tar.xz}
version=$(sed -n 's/^version=//p' "$src/release-info")
epoch=$(sed -n 's/^source_date_epoch=//p' "$src/release-info")

# The committed changelog must be the one CHANGELOG.md gives (changelog.sh debian).
"$here/changelog.sh" check "$src" || exit 1
"$here/changelog.sh" stamp "$src" "$version" "$epoch"

mkdir -p "$out"
# Native: the source package is the source archive's files with their Debian form; its version
# is the one every other file of the release carries.
(cd "$work" && dpkg-source --build "$(basename "$src")" >"$work/dpkg-source.log" 2>&1) ||
    { cat "$work/dpkg-source.log" >&2; say "dpkg-source failed"; exit 1; }
for file in "bidquill_$version.dsc" "bidquill_$version.tar.xz"; do
    cp "$work/$file" "$out/$file"
done
echo "$out/bidquill_$version.dsc"
