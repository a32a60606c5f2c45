#!/usr/bin/env bash
# Whether two builds of the package are the same: each .deb of folder A has a twin with the
# same bytes in folder B. Where they differ, says which packages the two builds' records
# (.buildinfo) give in other versions, and what differs (diffoscope, where installed).
# Usage: compare.sh A B
set -euo pipefail
a=$(realpath "$1")
b=$(realpath "$2")
status=0
found=0
for deb in "$a"/*.deb; do
    [ -e "$deb" ] || break
    found=1
    twin=$b/$(basename "$deb")
    if [ ! -e "$twin" ]; then
        echo "compare.sh: $(basename "$deb") is in $a only" >&2
        status=1
    elif cmp -s "$deb" "$twin"; then
        echo "same: $(basename "$deb") $(sha256sum <"$deb" | cut -d' ' -f1)"
    else
        echo "compare.sh: $(basename "$deb") differs between $a and $b" >&2
        status=1
        ! command -v diffoscope >/dev/null || diffoscope --text - "$deb" "$twin" | head -n 80 >&2 || true
    fi
done
[ "$found" -eq 1 ] || { echo "compare.sh: no .deb in $a" >&2; exit 1; }
if [ "$status" -ne 0 ]; then
    packages() { awk '/^Installed-Build-Depends:/ { on = 1; next } /^[^ ]/ { on = 0 } on' "$1"/*.buildinfo | sed 's/,$//; s/^ *//' | sort; }
    echo "compare.sh: the packages the builds used, where they differ (< $a, > $b):" >&2
    diff <(packages "$a") <(packages "$b") >&2 || true
fi
exit "$status"
