#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix, run silently as a user would run it
# unattended: it installs for the current user, makes a Start-menu shortcut that starts the
# program in %APPDATA%\Bidquill, seeds the default settings there and never overwrites a
# settings file that is there; the uninstaller takes the program away and keeps the settings.
# Usage: installer_check.sh SETUP.exe
set -euo pipefail
setup=$(realpath "$1")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-installer-XXXXXX")
source "$(cd "$(dirname "$0")/../.." && pwd)/scripts/windows/wine-prefix.sh"
trap 'wine_prefix_stop; rm -rf "$scratch"' EXIT
unset DISPLAY
wine_prefix "$scratch"

failures=0
pass() { echo "ok: $*"; }
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

# Runs a Windows program and waits for it and for every process it started.
run() {
    wine "$@" >/dev/null 2>&1 || return
    wineserver -w
}

user=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public -printf '%f\n' | head -n1)
home=$WINEPREFIX/drive_c/users/$user
program=$home/AppData/Local/Programs/Bidquill
settings=$home/AppData/Roaming/Bidquill/setting.dat
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Bidquill.lnk"
# The first and the last record of the defaults: 3.46 and 1.0.
defaults_head=ae47e17a14ae0b40
defaults_tail=000000000000f03f

check "the installer runs silently" run "$setup" /S
check "the program is in the user's programs folder" test -f "$program/bidquill.exe"
check "the Qt platform plugin is beside it" test -f "$program/platforms/qwindows.dll"
check "the default settings are seeded in %APPDATA%\\Bidquill" \
    test "$(stat -c %s "$settings" 2>/dev/null)" = 72 -a \
    "$(od -An -tx1 -N8 "$settings" 2>/dev/null | tr -d ' \n')" = $defaults_head -a \
    "$(od -An -tx1 -j64 "$settings" 2>/dev/null | tr -d ' \n')" = $defaults_tail
check "the Start-menu shortcut is there" test -f "$shortcut"
# A shortcut keeps its working folder as a UTF-16 string.
check "the shortcut starts the program in %APPDATA%\\Bidquill" \
    grep -qi 'AppData\\Roaming\\Bidquill$' <(strings -el "$shortcut" 2>/dev/null)
check "nothing is installed for all users" \
    test ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Bidquill.lnk"

# The user's own factors survive a second installation.
printf 'user factors, not the defaults, 72 bytes long....................xxxxx' >"$settings"
own=$(sha256sum <"$settings")
check "a second installation runs" run "$setup" /S
check "it keeps the settings file that is there" test "$(sha256sum <"$settings")" = "$own"

check "the uninstaller runs silently" run "$program/uninstall.exe" /S
check "the program is gone" test ! -e "$program/bidquill.exe"
check "the shortcut is gone" test ! -e "$shortcut"
check "the user's settings stay" test "$(sha256sum <"$settings" 2>/dev/null)" = "$own"

[ $failures -eq 0 ]
