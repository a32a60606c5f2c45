#!/usr/bin/env bash
# debian/changelog, which is made from CHANGELOG.md (scripts/release/changelog.sh debian).
# Usage: changelog.sh write ROOT                  writes ROOT/debian/changelog
#        changelog.sh check ROOT                  fails when it differs from what CHANGELOG.md gives
#        changelog.sh stamp ROOT VERSION EPOCH    gives its newest entry the build's version
#                                                 (version.sh's) and time (the commit's)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$2
file=$root/debian/changelog
maintainer=$(sed -n 's/^Maintainer: //p' "$root/debian/control")
[ -n "$maintainer" ] || { echo "changelog.sh: no Maintainer in $root/debian/control" >&2; exit 1; }
made() { "$here/../release/changelog.sh" debian "$root/CHANGELOG.md" "$maintainer"; }

case $1 in
write) made >"$file" ;;
check)
    if ! made | cmp -s - "$file"; then
        made | diff -u "$file" - >&2 || true
        echo "changelog.sh: $file is not what CHANGELOG.md gives: run scripts/debian/changelog.sh write ." >&2
        exit 1
    fi
    ;;
stamp)
    version=$3
    date=$(LC_ALL=C date -u -R -d "@$4")
    [[ $version =~ ^[0-9][0-9A-Za-z.+~]*$ ]] || { echo "changelog.sh: $version is no Debian version" >&2; exit 1; }
    # The first entry: its heading line and its trailer line.
    awk -v version="$version" -v date="$date" '
        !head && /^bidquill \(/ { sub(/\([^)]*\)/, "(" version ")"); head = 1 }
        head && !trailer && /^ -- / { sub(/  .*$/, "  " date); trailer = 1 }
        { print }' "$file" >"$file.new"
    mv "$file.new" "$file"
    ;;
*)
    echo "usage: changelog.sh write|check ROOT, changelog.sh stamp ROOT VERSION EPOCH" >&2
    exit 2
    ;;
esac
