#!/usr/bin/env bash
# bidquill-settings.exe under Wine, run as a user runs it from a command prompt, on real files
# in a scratch folder, names beyond ASCII among them: it shows, sets, exports, imports and
# resets; words a file it cannot read as on Linux; shows Windows paths as Windows writes them;
# finds its default file beside itself, or, installed (an uninstall.exe beside it), in
# %APPDATA%\Bidquill; and gives up on a writer that holds the file too long, saying so.
# Usage: settings_command_wine_test.sh WINE_RUN COMMAND.exe LOCK_HOLDER.exe VERSION
# Runs in the Wine prefix WINEPREFIX names (scripts/windows/wine-test.sh makes a fresh one).
set -euo pipefail
wine_run=$1
command=$(realpath "$2")
holder=$(realpath "$3")
version=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/checks.sh"
# Names and words pass between Linux and Wine in the locale's encoding.
export LC_ALL=C.UTF-8
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-settings-wine-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
work=$scratch/wörk
mkdir "$work"
cd "$work"

# A path as a Windows program sees it.
winpath() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}

# Runs a Windows program with the words given, standard input from the file $input: its exit
# status, output and errors (without the carriage returns of Windows' line ends) in status,
# out and err.
input=/dev/null
run() {
    status=0
    "$wine_run" "$@" <"$input" >"$scratch/out" 2>"$scratch/err" || status=$?
    out=$(tr -d '\r' <"$scratch/out")
    err=$(tr -d '\r' <"$scratch/err")
}
settings() { run "$command" "$@"; }
check() {
    local what=$1
    shift
    if "$@"; then
        pass "$what"
    else
        fail "$what"
        printf '  exit status %s\n  output: %s\n  errors: %s\n' "$status" "$out" "$err"
    fi
}
# Factor k of a settings file: the 8 little-endian bytes of its binary64, in hexadecimal.
record() { od -An -tx1 -j$((8 * $2)) -N8 "$1" 2>/dev/null | tr -d ' \n'; }
d3_46=ae47e17a14ae0b40
d3_15=3333333333330940
d2_5=0000000000000440
d1_25=000000000000f43f
d1=000000000000f03f
d4=0000000000001040

settings --version
check "--version names the version" test "$status|$out" = "0|bidquill-settings $version"

settings sett
check "an unknown command: exit status 2" \
    test "$status|$(head -n1 <<<"$err")" = "2|bidquill-settings: unknown command 'sett'"

# --- The five commands, on a file whose name is beyond ASCII --------------------------------
file="fäctörs €.dat"
settings --file "$file" reset
check "reset writes the defaults" \
    test "$status|$(stat -c %s "$file" 2>/dev/null)|$(record "$file" 0)|$(record "$file" 8)" = "0|72|$d3_46|$d1"
check "reset names the file as given" test "$(head -n1 <<<"$out")" = "$file: the default factors written"

settings --file "$file" set Indispensable=2.5 reason.3=1.25
check "set changes the factors named and keeps the others" \
    test "$status|$(record "$file" 0)|$(record "$file" 1)|$(record "$file" 8)" = "0|$d2_5|$d3_15|$d1_25"
check "set says what it changed" grep -qx "$file: Indispensable (status.0) 3.46 -> 2.5" <<<"$out"

settings --file "$file" show
check "show heads the list with the file" test "$status|$(head -n1 <<<"$out")" = "0|Factors in $file:"
check "show gives each factor, with the default where it differs" \
    grep -qE '^status\.0 +Player status +Indispensable +2\.5 +\(default 3\.46\)$' <<<"$out"

# The export as a prompt's "> ëxport.txt" keeps it: with Windows line ends.
settings --file "$file" export
cp "$scratch/out" ëxport.txt
settings --file zwei.dat import ëxport.txt
check "import writes what export gave (Windows line ends, a name beyond ASCII)" \
    test "$status|$(cmp "$file" zwei.dat 2>&1)" = "0|"
check "import says what it wrote" \
    test "$(head -n1 <<<"$out")" = "zwei.dat: the factors from ëxport.txt written"

sed 's/^Indispensable = 2\.5/Indispensable = 4/' ëxport.txt >"$scratch/in"
input=$scratch/in
settings --file zwei.dat import -
input=/dev/null
check "import - reads standard input" \
    test "$status|$(record zwei.dat 0)|$(record zwei.dat 8)" = "0|$d4|$d1_25"

# --- Files that cannot be read: worded as on Linux, nothing written -------------------------
before=$(sha256sum <zwei.dat 2>/dev/null || true)
mkdir ördner
for case in "fehlt.txt|File not found" "ördner|File access denied (a folder)"; do
    text=${case%%|*}
    settings --file zwei.dat import "$text"
    check "import of $text: ${case#*|}, nothing written" \
        test "$status|$err|$(sha256sum <zwei.dat)" = "1|bidquill-settings: $text: ${case#*|}
bidquill-settings: zwei.dat: nothing written|$before"
done
settings --file "$(winpath fehlt.dat)" show
check "show of a missing file: File not found, the path as Windows writes it" \
    test "$status|$err" = "1|bidquill-settings: $(winpath fehlt.dat): File not found; 'reset' writes the defaults there, 'import' factors of your own"

# --- The default file -----------------------------------------------------------------------
# Unpacked from the zip: setting.dat beside the program, whatever the working folder.
zip="$scratch/zip ö"
mkdir "$zip"
cp "$command" "$zip/"
run "$zip/bidquill-settings.exe" reset
check "from the zip's folder, the default file is the setting.dat beside the program" \
    test "$status|$(head -n1 <<<"$out")|$(stat -c %s "$zip/setting.dat" 2>/dev/null)" = \
    "0|$(winpath "$zip/setting.dat"): the default factors written|72"
check "and none in the working folder" test ! -e setting.dat

# Installed: %APPDATA%\Bidquill\setting.dat, its folder made where missing. A batch file sets
# APPDATA for the program (Wine sets its own for the programs it starts).
installed=$scratch/installed
mkdir "$installed" "$scratch/appdata"
cp "$command" "$installed/"
: >"$installed/uninstall.exe"
printf '@set APPDATA=%s\r\n@"%s" %%*\r\n' "$(winpath "$scratch/appdata")" \
    "$(winpath "$installed/bidquill-settings.exe")" >"$scratch/installed.cmd"
printf '@set APPDATA=\r\n@"%s" %%*\r\n' "$(winpath "$installed/bidquill-settings.exe")" \
    >"$scratch/no-appdata.cmd"
run cmd /c "$(winpath "$scratch/installed.cmd")" reset
check "installed, the default file is %APPDATA%\\Bidquill\\setting.dat" \
    test "$status|$(head -n1 <<<"$out")|$(stat -c %s "$scratch/appdata/Bidquill/setting.dat" 2>/dev/null)" = \
    "0|$(winpath "$scratch/appdata")\\Bidquill\\setting.dat: the default factors written|72"
check "and none beside the installed program" test ! -e "$installed/setting.dat"
run cmd /c "$(winpath "$scratch/no-appdata.cmd")" show
check "installed, without APPDATA: refused, saying so" \
    test "$status|$err" = "1|bidquill-settings: no settings folder to find the settings file in: APPDATA is not set"

# --- Another writer holding the file --------------------------------------------------------
coproc HOLDER { "$wine_run" "$holder" zwei.dat 2>&1; }
holder_out=${HOLDER[0]}
holder_in=${HOLDER[1]}
line=
read -r -t 120 line <&"$holder_out" || true
if [ "${line%$'\r'}" = held ]; then
    start=$(date +%s%N)
    settings --file zwei.dat set status.0=1.25
    waited_ms=$((($(date +%s%N) - start) / 1000000))
    check "a writer that finds the lock held for the whole wait gives up, saying so" \
        test "$status|$err" = "1|bidquill-settings: zwei.dat: I/O error 33 (another program is changing it)
bidquill-settings: zwei.dat: nothing written after waiting 10 seconds; try again once the other program is done"
    check "after 10 s at least (${waited_ms} ms)" test "$waited_ms" -ge 10000
    check "and the file is as it was" test "$(sha256sum <zwei.dat)" = "$before"
else
    fail "the other writer did not take the lock: '$line'"
fi
exec {holder_in}>&- # its input ends: it lets go
wait "$HOLDER_PID" || true
settings --file zwei.dat set status.0=1.25
check "once the lock is free, the write goes through" test "$status|$(record zwei.dat 0)" = "0|$d1_25"

checks_passed
