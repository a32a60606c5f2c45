#!/usr/bin/env bash
# make release-check: the release of the commit checked out, built twice, one build after the
# other in two scratch folders (other paths, other times, another umask), and compared file by
# file. Prints what differs, with diffoscope's account of how; fails when anything does.
# Usage: check.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-release-check-XXXXXX")
trap 'rm -rf "$work"' EXIT

# The same commit both times, whatever happens to the checkout meanwhile.
commit=$(git -C "$root" rev-parse HEAD)
(umask 022 && "$root/scripts/release/release.sh" "$work/first" "$commit")
(umask 027 && "$root/scripts/release/release.sh" "$work/second-build-elsewhere" "$commit")
one=$work/first
two=$work/second-build-elsewhere

listing() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }
status=0
if ! diff <(listing "$one") <(listing "$two") >"$work/listing.diff"; then
    echo "The two builds made different files:"
    cat "$work/listing.diff"
    status=1
fi
same=0
while read -r file; do
    [ -f "$two/$file" ] || continue
    if cmp -s "$one/$file" "$two/$file"; then
        same=$((same + 1))
        continue
    fi
    status=1
    echo "DIFFERS: $file"
    if command -v diffoscope >/dev/null; then
        diffoscope --text - --max-report-size 200000 "$one/$file" "$two/$file" || true
    else
        cmp "$one/$file" "$two/$file" || true
    fi
done < <(listing "$one")
if [ $status -eq 0 ]; then
    echo "release-check: the two builds are bit-identical ($same files):"
    (cd "$one" && sha256sum $(listing .))
fi
exit $status
