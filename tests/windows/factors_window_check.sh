#!/usr/bin/env bash
# The factors window from the Windows zip in a real window: unpacked into a scratch folder and
# started under Wine from another working folder, in a fresh prefix, on a private Xvfb
# display, with nothing on its DLL search path but its own folder. It must show one window
# titled with its file, "setting.dat — Bidquill Factors", and no error box, with the keyboard
# focus in its first value field ("Indispensable"); a value typed there over the old one
# (Ctrl+A) and saved (Ctrl+S) must land in the zip's setting.dat beside it, as the
# little-endian binary64 of that factor (8 bytes at offset 0), the others kept; the zip's
# bidquill-settings.exe must then show it; the window must exit when closed and leave the rest
# of its folder as it found it (the folder itself changes: setting.dat is replaced, not
# written over).
# With SCREENSHOT.png, the window once saved is written there (xwd and netpbm).
# Usage: factors_window_check.sh ZIP [SCREENSHOT.png]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

if [ "${1:-}" != --under-xvfb ]; then
    zip=$(realpath "$1")
    shot=${2:+$(realpath -m "$2")}
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-factors-window-XXXXXX")
    source "$root/scripts/windows/wine-prefix.sh"
    trap 'wine_prefix_stop; rm -rf "$scratch"' EXIT
    mkdir "$scratch/zip"
    (cd "$scratch/zip" && unzip -q "$zip")
    # The decimal point of the numbers typed, whatever the caller's locale.
    export LC_ALL=C.UTF-8
    wine_prefix "$scratch"
    "$root/scripts/with-xvfb.sh" "$0" --under-xvfb "$scratch" "$shot"
    exit
fi

scratch=$2
shot=${3:-}
source "$root/tests/support/checks.sh"

folder=$(find "$scratch/zip" -mindepth 1 -maxdepth 1 -type d -name 'bidquill-*' -print -quit)
settings=$folder/setting.dat
listing() { (cd "$folder" && find . -mindepth 1 ! -name setting.dat -printf '%P %s %T@\n' | LC_ALL=C sort); }
before=$(listing)
# Factor k of the settings file: the 8 little-endian bytes of its binary64, in hexadecimal.
record() { od -An -tx1 -j$((8 * $1)) -N8 "$settings" 2>/dev/null | tr -d ' \n'; }
others() { od -An -tx1 -j8 "$settings" 2>/dev/null | tr -d ' \n'; }
others_before=$(others)
[ "$(record 0)" = ae47e17a14ae0b40 ] || { fail "the zip's setting.dat does not start with 3.46"; exit 1; }

# Only the zip's own folder: no DLL search path of the build, no Qt variables. Started from
# another folder: the window finds the file beside it, not in its working folder.
mkdir "$scratch/elsewhere"
(cd "$scratch/elsewhere" &&
    exec env -u WINEPATH -u QT_QPA_PLATFORM wine "$folder/bidquill-factors.exe") \
    >"$scratch/program.log" 2>&1 &
program=$!

running() { kill -0 "$program" 2>/dev/null; }
title="setting.dat — Bidquill Factors"
window=
find_window() {
    running || return 0 # gone: stop waiting
    # The search ignores case and takes a pattern; the title must match exactly.
    local id
    for id in $(xdotool search --onlyvisible --name '^setting\.dat — Bidquill Factors$' 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id")" = "$title" ]; then
            window=$id
            return 0
        fi
    done
    return 1
}
within 120 find_window || true
if [ -z "$window" ]; then
    fail "no window titled $title appeared"
    cat "$scratch/program.log"
    exit 1
fi
pass "window titled $title"

visible=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r id; do
    xdotool getwindowname "$id"
done)
if [ "$visible" = "$title" ]; then
    pass "no other window (no error box)"
else
    fail "visible windows: $(echo "$visible" | tr '\n' '|')"
fi

# The keyboard only: the first value field has the focus; its text replaced, then saved.
xdotool windowfocus --sync "$window"
xdotool key --delay 40 ctrl+a
xdotool type --delay 40 4.75
xdotool key --delay 40 ctrl+s
saved() { [ "$(record 0)" = 0000000000001340 ]; }
if within 30 saved; then
    pass "Indispensable saved as 4.75: bytes 00 00 00 00 00 00 13 40 at offset 0"
else
    fail "setting.dat starts with $(record 0), not 4.75 (0000000000001340)"
fi
if [ "$(others)" = "$others_before" ] && [ "$(stat -c %s "$settings")" = 72 ]; then
    pass "the other eight factors kept, 72 bytes"
else
    fail "the rest of setting.dat changed: $(others)"
fi

# The command beside it reads the same file.
shown=$(cd "$scratch/elsewhere" && env -u WINEPATH wine "$folder/bidquill-settings.exe" show 2>&1 | tr -d '\r') || true
if grep -qE '^status\.0 +Player status +Indispensable +4\.75 +\(default 3\.46\)$' <<<"$shown"; then
    pass "bidquill-settings.exe from the zip shows it"
else
    fail "bidquill-settings.exe from the zip shows:"
    echo "$shown"
fi

if [ -n "$shot" ]; then
    mkdir -p "$(dirname "$shot")"
    xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$shot"
    echo "Wrote $shot"
fi

# Closed as a user closes it; it must exit by itself.
xdotool windowfocus --sync "$window" key alt+F4 2>/dev/null || true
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
    pass "the rest of its folder is as it was"
else
    fail "its folder changed:"
    diff <(echo "$before") <(echo "$after") || true
fi

checks_passed
