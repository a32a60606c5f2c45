#!/usr/bin/env bash
# make release-check: the release of the commit checked out, built twice, one build after the
# other in two scratch folders (other paths, other times, another umask), and compared file by
# file. Prints what differs, with diffoscope's account of how, and the packages whose versions
# differ between the two builds' records (.buildinfo); fails when anything differs.
# With --against, the release is built once and its record compared with RECORD, a published
# release's .buildinfo (or a folder holding one): the artefacts whose checksums differ and the
# packages whose versions do. Run it in the commit tagged for that release, or in its unpacked
# source archive.
# Usage: check.sh [--against RECORD]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
against=
if [ "${1:-}" = --against ]; then
    [ -e "${2:-}" ] || { echo "check.sh: no record ${2:-} to compare with" >&2; exit 2; }
    against=$(realpath "$2")
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-release-check-XXXXXX")
trap 'rm -rf "$work"' EXIT
# A signature carries its own time: no OpenPGP signing here. Authenticode signatures, with
# WINDOWS_CERT and WINDOWS_KEY, are made in both builds with the commit's time and no
# time-stamp (which carries the moment it was made); Windows files that still differ are
# compared with their signatures removed (scripts/windows/authenticode.sh same), so that a key
# whose signatures differ each time (ECDSA) still gives matching programs and zips.
unset SIGN_KEY BIDQUILL_WINDOWS_TIMESTAMP

# The same commit both times, whatever happens to the checkout meanwhile (from a source
# archive without git, the archive's).
commit=$(sed -n 's/^commit=//p' <<<"$("$root/scripts/release/version.sh" "$root")")
if [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null || true)" != "$root" ]; then
    commit=
fi
(umask 022 && "$root/scripts/release/release.sh" "$work/first" $commit)
one=$work/first
if [ -n "$against" ]; then
    python3 "$root/scripts/release/buildinfo.py" compare "$against" "$one"
    exit
fi
(umask 027 && "$root/scripts/release/release.sh" "$work/second-build-elsewhere" $commit)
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
    if [[ $file == *.exe || $file == *.zip ]] &&
        "$root/scripts/windows/authenticode.sh" same "$one/$file" "$two/$file"; then
        echo "SAME WITHOUT SIGNATURES: $file"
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
if [ $status -ne 0 ]; then
    echo
    echo "The two builds' records:"
    python3 "$root/scripts/release/buildinfo.py" compare "$one" "$two" || true
fi
if [ $status -eq 0 ]; then
    echo "release-check: the two builds are bit-identical ($same files):"
    (cd "$one" && sha256sum $(listing .))
fi
exit $status
