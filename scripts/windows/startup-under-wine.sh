#!/usr/bin/env bash
# Start-up of the Windows program under Wine beside the Linux program, on one private Xvfb:
# the time from starting each to its window titled "Bidquill" being visible, found by
# polling xdotool (a resolution of some milliseconds), ROUNDS rounds, medians printed.
# Wine "warm": its server and desktop process already running, as for a second program;
# "cold": a new Wine session each time, as for the first program after login.
# Usage: startup-under-wine.sh ZIP LINUX_BIDQUILL [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

if [ "${1:-}" != --under-xvfb ]; then
    zip=$(realpath "$1")
    linux=$(realpath "$2")
    rounds=${3:-10}
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-startup-XXXXXX")
    source "$root/scripts/windows/wine-prefix.sh"
    trap 'wine_prefix_stop; rm -rf "$scratch"' EXIT
    (cd "$scratch" && unzip -q "$zip")
    wine_prefix "$scratch"
    "$root/scripts/with-xvfb.sh" "$0" --under-xvfb "$scratch" "$linux" "$rounds"
    exit
fi

scratch=$2
linux=$3
rounds=$4
folder=$(find "$scratch" -mindepth 1 -maxdepth 1 -type d -name 'bidquill-*' -print -quit)
cd "$folder"
now() { date +%s%N; }

# Starts a program, prints the milliseconds until its window is visible, then ends it.
measure() {
    local start pid window=
    start=$(now)
    "$@" >/dev/null 2>&1 &
    pid=$!
    local deadline=$((SECONDS + 60))
    while [ -z "$window" ] && [ $SECONDS -lt $deadline ]; do
        window=$(xdotool search --onlyvisible --name '^Bidquill$' 2>/dev/null | head -n1) || true
        [ -n "$window" ] || sleep 0.01
    done
    echo $((($(now) - start) / 1000000))
    [ -n "$window" ] && xdotool key --window "$window" alt+F4 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # Gone from the screen before the next one starts.
    while xdotool search --onlyvisible --name "^Bidquill$" >/dev/null 2>&1; do sleep 0.01; done
}

median() { LC_ALL=C sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A times=([linux]="" [warm]="" [cold]="")
QT_QPA_PLATFORM=xcb measure "$linux" >/dev/null # not counted: fills the caches
measure wine bidquill.exe >/dev/null
for _ in $(seq "$rounds"); do
    times[linux]+="$(QT_QPA_PLATFORM=xcb measure "$linux") "
    wineserver -p >/dev/null 2>&1 || true # stays up between programs
    measure wine bidquill.exe >/dev/null   # the desktop process up
    times[warm]+="$(measure wine bidquill.exe) "
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    times[cold]+="$(measure wine bidquill.exe) "
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
done
for kind in linux warm cold; do
    printf '%-6s median %s ms of: %s\n' "$kind" "$(tr ' ' '\n' <<<"${times[$kind]}" | grep . | median)" \
        "${times[$kind]}"
done
