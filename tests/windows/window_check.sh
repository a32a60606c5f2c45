#!/usr/bin/env bash
# The program from the Windows zip in a real window: unpacked into a scratch folder and
# started there under Wine, in a fresh prefix, on a private Xvfb display, with nothing on its
# DLL search path but its own folder. It must show one window titled "Bidquill" and no error
# box, calculate 345 for 100 / "Indispensable" / "none" when driven with the keyboard, exit
# when closed, and leave its folder as it found it.
# Usage: window_check.sh ZIP [SCREENSHOT.png]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

if [ "${1:-}" != --under-xvfb ]; then
    zip=$(realpath "$1")
    shot=${2:+$(realpath -m "$2")}
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-window-XXXXXX")
    source "$root/scripts/windows/wine-prefix.sh"
    trap 'wine_prefix_stop; rm -rf "$scratch"' EXIT
    (cd "$scratch" && unzip -q "$zip")
    wine_prefix "$scratch"
    "$root/scripts/with-xvfb.sh" "$0" --under-xvfb "$scratch" "$shot"
    exit
fi

scratch=$2
shot=$3
source "$root/tests/support/checks.sh"


folder=$(find "$scratch" -mindepth 1 -maxdepth 1 -type d -name 'bidquill-*' -print -quit)
cd "$folder"
listing() { find . -printf '%P %s %T@\n' -type f -exec sha256sum {} + | LC_ALL=C sort; }
before=$(listing)

# Only the zip's own folder: no DLL search path of the build, no Qt variables.
env -u WINEPATH -u QT_QPA_PLATFORM wine bidquill.exe >"$scratch/program.log" 2>&1 &
program=$!

running() { kill -0 "$program" 2>/dev/null; }
window=
find_window() {
    running || return 0 # gone: stop waiting
    # The search ignores case; the title must match exactly.
    local id
    for id in $(xdotool search --onlyvisible --name '^Bidquill$' 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id")" = Bidquill ]; then
            window=$id
            return 0
        fi
    done
    return 1
}
within 120 find_window || true
if [ -z "$window" ]; then
    fail "no window titled Bidquill appeared"
    cat "$scratch/program.log"
    exit 1
fi
pass "window titled Bidquill"

visible=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r id; do
    xdotool getwindowname "$id"
done)
if [ "$visible" = Bidquill ]; then
    pass "no other window (no error box)"
else
    fail "visible windows: $(echo "$visible" | tr '\n' '|')"
fi

# The keyboard only, along the window's tab order: Value, Bid made, Player status, Reason,
# Calculate, Bid to make.
xdotool windowfocus --sync "$window"
xdotool key --delay 40 ctrl+a
xdotool type --delay 40 100
xdotool key --delay 40 Tab Tab Down Tab End Tab space Tab
result=
read_result() {
    xdotool key --delay 40 ctrl+a ctrl+c
    result=$(xclip -o -selection clipboard 2>/dev/null) || true
    [ "$result" = 345 ]
}
if within 30 read_result; then
    pass "bid to make reads 345"
else
    fail "bid to make reads '$result', not 345"
fi

if [ -n "$shot" ]; then
    mkdir -p "$(dirname "$shot")"
    xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$shot"
    echo "Wrote $shot"
fi

# Closed as a user closes it; it must exit by itself.
xdotool key alt+F4
exited() { ! running; }
if within 60 exited; then
    if wait "$program"; then
        pass "exits with status 0 when closed"
    else
        fail "exit status $?"
    fi
else
    fail "still running after it was closed"
    kill "$program" 2>/dev/null || true
fi
wineserver -w
after=$(listing)
if [ "$before" = "$after" ]; then
    pass "its folder is as it was: nothing written"
else
    fail "its folder changed:"
    diff <(echo "$before") <(echo "$after") || true
fi

checks_passed
