#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix, run silently as a user would run it
# unattended: it installs the zip's files for the current user (with the README for the
# installed layout), makes a Start-menu shortcut that starts the program in
# %APPDATA%\Bidquill and one to the factors window, seeds the default settings there and
# never overwrites a settings file that is there, and writes a full uninstall entry; the
# installed command works on those settings; neither the installer nor the uninstaller goes
# on while Bidquill or the factors window runs; the uninstaller removes exactly the installed
# files and the shortcuts, and keeps the settings and whatever else the user put into the
# program's folder. The program's translations and Qt's are installed with it, and the
# READMEs in every language for the installed layout. The installer speaks the user's
# language: asked while Bidquill runs, its box is English under LANG=C.UTF-8 and German under
# LANG=de_DE.UTF-8; with German, too, it installs and uninstalls silently. A window of another
# program titled "Bidquill" stops neither. The installer and the uninstaller show Bidquill's
# icon, and the installer is DPI-aware.
# Usage: installer_check.sh SETUP.exe ZIP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

# Under Xvfb, with the prefix made: with the program running (its window titled TITLE), the
# installer and the uninstaller must stop (exit code 2) and change nothing. With --edit, a
# value typed into the focused field first, so that the window has changes not saved and is
# titled CHANGED. With --ask, the installer is then started as a user starts it, in English
# and in German: its box asking to close the program is read (its caption, and its controls'
# texts by window_probe) and answered Cancel.
# Usage: installer_check.sh --while-running SETUP PROGRAM TITLE [--edit CHANGED | --ask]
if [ "${1:-}" = --while-running ]; then
    setup=$2 program=$3 title=$4 edit=${5:-} changed=${6:-}
    cd "$(dirname "$program")"
    wine "$program" >/dev/null 2>&1 &
    pid=$!
    # A title as xdotool's pattern that matches it alone ("setting.dat*" has a star).
    exactly() { printf '^%s$' "$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$1")"; }
    # Polls for the window until the title is TITLE, the program ends or 120 s pass.
    window_titled() {
        local deadline=$((SECONDS + 120))
        until xdotool search --onlyvisible --name "$(exactly "$1")" >/dev/null 2>&1; do
            [ $SECONDS -lt $deadline ] && kill -0 $pid 2>/dev/null || return 1
            sleep 0.1
        done
    }
    window_titled "$title" || { echo "FAILED: $title did not start"; exit 1; }
    if [ "$edit" = --edit ]; then
        xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "$(exactly "$title")" | head -n1)"
        xdotool key --delay 40 ctrl+a
        xdotool type --delay 40 5
        window_titled "$changed" || { echo "FAILED: $title shows no change"; exit 1; }
        echo "changes not saved"
        title=$changed
    fi
    before=$(find "$(dirname "$program")" -type f -printf '%P %s %T@\n' | LC_ALL=C sort)
    status=0
    wine "$setup" /S >/dev/null 2>&1 || status=$?
    wineserver -w &
    echo "installer while running: exit $status"
    status=0
    # _?= runs the uninstaller in place, not from a copy that returns at once, so that its
    # exit code is seen.
    wine "$(dirname "$program")/uninstall.exe" /S "_?=$(winepath -w "$(dirname "$program")")" \
        >/dev/null 2>&1 || status=$?
    echo "uninstaller while running: exit $status"
    after=$(find "$(dirname "$program")" -type f -printf '%P %s %T@\n' | LC_ALL=C sort)
    [ "$before" = "$after" ] && echo "files unchanged" || diff <(echo "$before") <(echo "$after")
    if [ "$edit" = --ask ]; then
        for lang in C.UTF-8 de_DE.UTF-8; do
            shown=$(xdotool search --onlyvisible --name . 2>/dev/null | LC_ALL=C sort)
            LANG=$lang wine "$setup" >/dev/null 2>&1 &
            asking=$!
            # The box is the window that was not there before; its title is the installer's
            # caption.
            box=
            deadline=$((SECONDS + 120))
            while [ -z "$box" ] && [ $SECONDS -lt $deadline ] && kill -0 $asking 2>/dev/null; do
                box=$(xdotool search --onlyvisible --name . 2>/dev/null | LC_ALL=C sort |
                      comm -13 <(echo "$shown") - | head -n1)
                [ -n "$box" ] || sleep 0.1
            done
            caption="" texts=""
            if [ -n "$box" ]; then
                caption=$(xdotool getwindowname "$box" 2>/dev/null) || true
                texts=$(wine "$probe" texts "$caption" 2>/dev/null | tr -d '\r' | tr '\n' '|') || true
            fi
            echo "asks under $lang: $caption|$texts"
            [ -n "$box" ] && xdotool windowfocus --sync "$box" key Escape 2>/dev/null || true
            deadline=$((SECONDS + 60))
            while kill -0 $asking 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
            kill $asking 2>/dev/null || true
            status=0
            wait $asking || status=$?
            echo "answered Cancel under $lang: exit $status"
        done
    fi
    xdotool search --onlyvisible --name "$(exactly "$title")" >/dev/null 2>&1 && echo "still running"
    kill $pid 2>/dev/null || true
    exit 0
fi

# Under Xvfb, with Bidquill installed in FOLDER: with a window titled "Bidquill" of another
# program's class open, the installer and the uninstaller must go on (exit code 0).
if [ "${1:-}" = --beside-look-alike ]; then
    setup=$2 folder=$3
    wine "$probe" window Bidquill >/dev/null 2>&1 &
    pid=$!
    deadline=$((SECONDS + 120))
    until xdotool search --onlyvisible --name '^Bidquill$' >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] && kill -0 $pid 2>/dev/null || { echo "FAILED: the look-alike did not start"; exit 1; }
        sleep 0.1
    done
    status=0
    wine "$setup" /S >/dev/null 2>&1 || status=$?
    echo "installer beside a look-alike: exit $status"
    status=0
    wine "$folder/uninstall.exe" /S "_?=$(winepath -w "$folder")" >/dev/null 2>&1 || status=$?
    echo "uninstaller beside a look-alike: exit $status"
    [ -e "$folder/bidquill.exe" ] || echo "uninstalled"
    xdotool search --onlyvisible --name '^Bidquill$' >/dev/null 2>&1 && echo "look-alike still open"
    kill $pid 2>/dev/null || true
    exit 0
fi

setup=$(realpath "$1")
zip=$(realpath "$2")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-installer-XXXXXX")
source "$(cd "$(dirname "$0")/../.." && pwd)/scripts/windows/wine-prefix.sh"
source "$here/private-locale.sh"
trap 'wine_prefix_stop; rm -rf "$scratch"' EXIT
unset DISPLAY
# English unless a run names German.
unset LANGUAGE LC_ALL LC_MESSAGES LC_CTYPE
export LANG=C.UTF-8
private_locale "$scratch/locales" de_DE.UTF-8
wine_prefix "$scratch"
# A Windows program of the check's own that reads a window's texts.
export probe=$scratch/window_probe.exe
x86_64-w64-mingw32-gcc -municode -O2 -o "$probe" "$here/window_probe.c" -luser32

source "$root/tests/support/checks.sh"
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
factors_shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Bidquill Factors.lnk"
# The first and the last record of the defaults: 3.46 and 1.0.
defaults_head=ae47e17a14ae0b40
defaults_tail=000000000000f03f
(cd "$scratch" && unzip -q "$zip")
unpacked=$(find "$scratch" -mindepth 1 -maxdepth 1 -type d -name 'bidquill-*' -print -quit)
version=$(basename "$unpacked" | sed 's/^bidquill-\(.*\)-windows-x86_64$/\1/')
# Name and content of every file of a folder but the READMEs, which differ.
contents() { (cd "$1" && find . -type f ! -name setting.dat ! -path './README*.txt' -exec sha256sum {} + | LC_ALL=C sort -k2); }
languages=()
for ts in "$root"/translations/bidquill_*.ts; do
    language=$(basename "$ts" .ts)
    languages+=("${language#bidquill_}")
done
# The READMEs of the zip, and the translations of each language, by name.
readmes() { (cd "$1" && find . -maxdepth 1 -name 'README*.txt' -printf '%P\n' | LC_ALL=C sort); }
translations_of() { (cd "$1" && find translations -type f -printf '%P\n' 2>/dev/null | LC_ALL=C sort); }
expected_translations=$(for language in "${languages[@]}"; do
    echo "bidquill_$language.qm"
    echo "qtbase_$language.qm"
done | LC_ALL=C sort)
# Every README of a folder tells the layout $2 (zip, installed): by the way it starts the
# program with the argument debug, which every language writes the same.
readmes_tell() {
    local readme marker
    case $2 in
        zip) marker=$'^    bidquill\\.exe debug\r$' ;;
        installed) marker=$'^    "%LOCALAPPDATA%\\\\Programs\\\\Bidquill\\\\bidquill\\.exe" debug\r$' ;;
    esac
    for readme in $(readmes "$1"); do
        grep -q "$marker" "$1/$readme" || { echo "  $readme does not tell the $2 layout"; return 1; }
    done
}

# The icon as a file holds it: the same bytes for the same images.
icon_of() { wrestool -x -t 14 "$1" 2>/dev/null | sha256sum; }
check "the installer shows Bidquill's icon, the program's" \
    test "$(icon_of "$setup")" = "$(icon_of "$unpacked/bidquill.exe")" -a \
    "$(icon_of "$unpacked/bidquill.exe")" != "$(sha256sum </dev/null)"
check "the installer is DPI-aware" \
    grep -q '<dpiAware[^>]*>true</dpiAware>' <(wrestool -x --raw -t 24 "$setup" 2>/dev/null)

check "the installer runs silently" run "$setup" /S
check "the uninstaller shows Bidquill's icon" \
    test "$(icon_of "$program/uninstall.exe")" = "$(icon_of "$unpacked/bidquill.exe")"
for exe in bidquill.exe bidquill-factors.exe bidquill-settings.exe; do
    check "$exe is in the user's programs folder" test -f "$program/$exe"
done
check "every file of the zip is installed, the same, and nothing else" \
    test "$(contents "$program" | grep -v ' ./uninstall.exe$')" = "$(contents "$unpacked")"
check "the licence texts and notices are installed" \
    test -s "$program/licenses/QT-NOTICE.txt" -a -s "$program/licenses/THIRD-PARTY-NOTICES.txt"
# The installed README speaks of the Start menu and %APPDATA%, the zip's of its own folder.
check "the installed README describes the installed layout" \
    grep -q 'The Start-menu shortcut starts it in %APPDATA%.Bidquill' "$program/README.txt"
check "the zip's README describes the zip" grep -q 'double-click bidquill.exe' "$unpacked/README.txt"
check "the installed README names the factors window's shortcut" \
    grep -q 'Start "Bidquill Factors" from the Start menu' "$program/README.txt"
check "the zip's README names the factors window's program" \
    grep -q 'Double-click bidquill-factors.exe' "$unpacked/README.txt"
check "the zip carries a README in every language (${languages[*]})" \
    test "$(readmes "$unpacked")" = "$({ echo README.txt; printf 'README-%s.txt\n' "${languages[@]}"; } | LC_ALL=C sort)"
check "the same READMEs are installed" test "$(readmes "$program")" = "$(readmes "$unpacked")"
check "every README of the zip describes the zip" readmes_tell "$unpacked" zip
check "every installed README describes the installed layout" readmes_tell "$program" installed
check "the zip carries the program's and Qt's translations for every language" \
    test "$(translations_of "$unpacked")" = "$expected_translations"
check "they are installed in translations/" test "$(translations_of "$program")" = "$expected_translations"

# The uninstall entry, as Settings, Apps shows it.
entry=$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bidquill' 2>/dev/null | tr -d '\r')
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$entry"; }
check "uninstall entry: DisplayVersion $version" test "$(value DisplayVersion)" = "$version"
check "uninstall entry: Publisher" test -n "$(value Publisher)"
check "uninstall entry: InstallLocation is the program's folder" \
    grep -qi 'AppData\\Local\\Programs\\Bidquill$' <<<"$(value InstallLocation)"
check "uninstall entry: DisplayIcon is the program" grep -qi 'bidquill\.exe' <<<"$(value DisplayIcon)"
size_kb=$(($(value EstimatedSize)))
actual_kb=$(du -sk "$program" | cut -f1)
check "uninstall entry: EstimatedSize ${size_kb} KiB is the installed size (${actual_kb} KiB)" \
    test $((size_kb * 10)) -ge $((actual_kb * 9)) -a $((size_kb * 10)) -le $((actual_kb * 11))
check "the default settings are seeded in %APPDATA%\\Bidquill" \
    test "$(stat -c %s "$settings" 2>/dev/null)" = 72 -a \
    "$(od -An -tx1 -N8 "$settings" 2>/dev/null | tr -d ' \n')" = $defaults_head -a \
    "$(od -An -tx1 -j64 "$settings" 2>/dev/null | tr -d ' \n')" = $defaults_tail
check "the Start-menu shortcut is there" test -f "$shortcut"
# A shortcut keeps its working folder as a UTF-16 string.
check "the shortcut starts the program in %APPDATA%\\Bidquill" \
    grep -qi 'AppData\\Roaming\\Bidquill$' <(strings -el "$shortcut" 2>/dev/null)
# Its target is kept as a path in the local code page.
check "the shortcut starts bidquill.exe" \
    grep -qi 'Programs\\Bidquill\\bidquill\.exe$' <(strings -a "$shortcut" 2>/dev/null)
check "the Start-menu shortcut Bidquill Factors is there" test -f "$factors_shortcut"
check "it starts bidquill-factors.exe" \
    grep -qi 'Programs\\Bidquill\\bidquill-factors\.exe$' <(strings -a "$factors_shortcut" 2>/dev/null)
check "nothing is installed for all users" \
    test ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Bidquill.lnk"

# The installed command works on the settings the Start-menu Bidquill reads.
command_output=$(wine "$program/bidquill-settings.exe" set status.0=2.5 2>&1 | tr -d '\r') || true
wineserver -w
check "the installed bidquill-settings.exe sets a factor in %APPDATA%\\Bidquill\\setting.dat" \
    test "$(od -An -tx1 -N8 "$settings" 2>/dev/null | tr -d ' \n')" = 0000000000000440
check "and names that file" grep -qix 'C:\\users\\[^\\]*\\AppData\\Roaming\\Bidquill\\setting\.dat: Indispensable (status\.0) 3\.46 -> 2\.5' \
    <<<"$command_output"

# The user's own factors survive a second installation.
printf 'user factors, not the defaults, 72 bytes long......................xxxxx' >"$settings"
own=$(sha256sum <"$settings")
check "a second installation runs" run "$setup" /S
check "it keeps the settings file that is there" test "$(sha256sum <"$settings")" = "$own"

# While Bidquill or the factors window runs (started from the shortcuts' folder), neither
# goes on: the factors window also with changes not saved, which its title shows.
factors_title="setting.dat — Bidquill Factors"
for case in "bidquill.exe|Bidquill|Bidquill|--ask|" \
            "bidquill-factors.exe|Bidquill Factors|$factors_title||" \
            "bidquill-factors.exe|Bidquill Factors|$factors_title|--edit|setting.dat* — Bidquill Factors"; do
    IFS='|' read -r exe name title edit changed <<<"$case"
    what=$name
    [ "$edit" != --edit ] || what+=" with changes not saved"
    running=$("$root/scripts/with-xvfb.sh" "$0" --while-running "$setup" "$program/$exe" "$title" \
              $edit ${changed:+"$changed"} 2>&1) || true
    if [ "$edit" = --edit ]; then
        check "$name shows its changes" grep -q 'changes not saved' <<<"$running"
    fi
    if [ "$edit" = --ask ]; then
        # Caption, buttons, text.
        check "asked, the installer's box is English under LANG=C.UTF-8" grep -qxF \
            "asks under C.UTF-8: Bidquill Setup|OK|Cancel|Bidquill is running. Press OK to close it and go on, or Cancel to stop.|" \
            <<<"$running"
        # shellcheck disable=SC1111 # the German quotation marks are the text's own
        check "and German under LANG=de_DE.UTF-8" grep -qxF \
            "asks under de_DE.UTF-8: Installation von Bidquill|OK|Abbrechen|Bidquill läuft. Klicken Sie auf „OK“, um es zu schließen und fortzufahren, oder auf „Abbrechen“, um abzubrechen.|" \
            <<<"$running"
        check "answered Cancel, it stops (exit 2)" \
            test "$(grep -c '^answered Cancel under .*: exit 2$' <<<"$running")" = 2
        grep '^asks under' <<<"$running" || true
    fi
    check "the installer stops while $what runs" grep -q 'installer while running: exit 2' <<<"$running"
    check "the uninstaller stops while $what runs" grep -q 'uninstaller while running: exit 2' <<<"$running"
    check "and they change nothing" grep -q 'files unchanged' <<<"$running"
    check "and leave $name running" grep -q 'still running' <<<"$running"
    wineserver -w
done

# A window of another program titled "Bidquill" (not Bidquill's: without its mark) stops
# neither the installer nor the uninstaller; a real Bidquill does, above.
beside=$("$root/scripts/with-xvfb.sh" "$0" --beside-look-alike "$setup" "$program" 2>&1) || true
wineserver -w
check "a look-alike window titled Bidquill does not stop the installer" \
    grep -q 'installer beside a look-alike: exit 0' <<<"$beside"
check "nor the uninstaller" grep -q 'uninstaller beside a look-alike: exit 0' <<<"$beside"
check "which removes the program" grep -qx uninstalled <<<"$beside"
check "and they leave the look-alike open" grep -q 'look-alike still open' <<<"$beside"
check "installed again" run "$setup" /S

# What the user put into the program's folder is not the uninstaller's to remove.
echo "my notes" >"$program/notes.txt"
echo "not ours" >"$program/platforms/other.dll"
installed=$(cd "$program" && find . -type f ! -name notes.txt ! -name other.dll)
check "the uninstaller runs silently" run "$program/uninstall.exe" /S
left=$(cd "$program" 2>/dev/null && find . -type f | LC_ALL=C sort | tr '\n' ' ')
check "every installed file is gone, the user's stay (left: $left)" \
    test "$left" = "./notes.txt ./platforms/other.dll "
check "the shortcuts are gone" test ! -e "$shortcut" -a ! -e "$factors_shortcut"
check "the user's settings stay" test "$(sha256sum <"$settings" 2>/dev/null)" = "$own"
rm -f "$program/notes.txt" "$program/platforms/other.dll"
check "nothing else is left in the program's folders" \
    sh -c 'rmdir "$1/platforms" && rmdir "$1"' _ "$program"

# The same, silently, for a user whose language is German.
check "under LANG=de_DE.UTF-8 the installer runs silently" env LANG=de_DE.UTF-8 bash -c \
    'wine "$1" /S >/dev/null 2>&1 && wineserver -w' _ "$setup"
check "and installs every file of the zip" \
    test "$(contents "$program" | grep -v ' ./uninstall.exe$')" = "$(contents "$unpacked")" -a \
    "$(readmes "$program")" = "$(readmes "$unpacked")"
check "under LANG=de_DE.UTF-8 the uninstaller runs silently" env LANG=de_DE.UTF-8 bash -c \
    'wine "$1" /S >/dev/null 2>&1 && wineserver -w' _ "$program/uninstall.exe"
check "and removes the program's folder and the shortcuts" \
    test ! -e "$program" -a ! -e "$shortcut" -a ! -e "$factors_shortcut"

checks_passed
