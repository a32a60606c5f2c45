#!/usr/bin/env bash
# The tests of debian/tests, by autopkgtest, on the package built in DIR (make deb): the .deb
# is installed on this machine (autopkgtest's null runner, which installs with apt what the
# tests depend on), every test runs as an ordinary user, and the package is removed again
# afterwards, which must take its files with it. Needs root and a machine that has no
# bidquill installed (dpkg would otherwise put this one in its place and keep it).
# Usage: autopkgtest.sh DIR
set -euo pipefail
dir=$(realpath "$1")
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
say() { echo "autopkgtest.sh: $*" >&2; }
[ "$(id -u)" -eq 0 ] || { say "needs root: the tests install the package"; exit 1; }
if dpkg-query -W -f='${Status}' bidquill 2>/dev/null | grep -q 'install ok installed'; then
    say "bidquill is installed on this machine: remove it first (apt-get remove bidquill)"
    exit 1
fi
debs=("$dir"/bidquill_*_"$arch".deb)
dscs=("$dir"/bidquill_*.dsc)
[ -e "${debs[0]}" ] && [ -e "${dscs[0]}" ] || { say "no package in $dir (make deb)"; exit 1; }

out=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-autopkgtest-XXXXXX")
remove() {
    if dpkg-query -W -f='${Status}' bidquill 2>/dev/null | grep -q 'install ok installed'; then
        dpkg --purge bidquill >/dev/null
    fi
    rm -rf "$out"
}
trap remove EXIT
status=0
autopkgtest --output-dir="$out/results" --summary-file="$out/summary" \
    "${debs[0]}" "${dscs[0]}" -- null || status=$?
echo "--- autopkgtest's summary:"
cat "$out/summary" 2>/dev/null || true
# The package's own files, then the package removed: none of them may be left.
files=$(dpkg -L bidquill 2>/dev/null | while read -r f; do [ -d "$f" ] || echo "$f"; done)
dpkg --purge bidquill >/dev/null
left=0
while read -r file; do
    [ -z "$file" ] || [ ! -e "$file" ] || { say "$file is left after removing the package"; left=1; }
done <<<"$files"
[ -n "$files" ] || { say "the package was never installed"; left=1; }
[ "$left" -eq 0 ] && echo "ok: removing the package takes its files"
# autopkgtest's status: 0 all passed, 2 some skipped, 4 a test failed, 8 none ran, more: trouble.
[ "$status" -eq 0 ] || say "autopkgtest failed (status $status): results in its output above"
[ "$status" -eq 0 ] && [ "$left" -eq 0 ]
