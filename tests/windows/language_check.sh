#!/usr/bin/env bash
# The programs from the Windows zip in the user's language, under Wine, in a fresh prefix, on a
# private Xvfb display. The zip carries, for each language of translations/, the program's .qm
# file and Qt's own in translations/, and a README-<language>.txt. With a German user language
# (LANG=de_DE.UTF-8 for Wine, from a locale made in the scratch folder), Wine's user locale is
# de-DE; the calculator, started where there is no setting.dat, shows its error box in German,
# with its "OK", and its note in German; the factors window's box about changes not saved has
# German buttons (Qt's own translation). Under English (LANG=C.UTF-8) the same texts are the
# English ones, exactly. The texts are read as a user copies them: Ctrl+C on a message box
# copies its title, text and buttons; Ctrl+A, Ctrl+C in the note copies the note.
# Usage: language_check.sh ZIP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

if [ "${1:-}" != --under-xvfb ]; then
    zip=$(realpath "$1")
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-language-XXXXXX")
    source "$root/scripts/windows/wine-prefix.sh"
    source "$here/private-locale.sh"
    trap 'wine_prefix_stop; rm -rf "$scratch"' EXIT
    mkdir "$scratch/zip" "$scratch/empty"
    (cd "$scratch/zip" && unzip -q "$zip")
    private_locale "$scratch/locales" de_DE.UTF-8
    unset LANGUAGE LC_ALL LC_MESSAGES LC_CTYPE
    export LANG=C.UTF-8
    wine_prefix "$scratch"
    "$root/scripts/with-xvfb.sh" "$0" --under-xvfb "$scratch"
    exit
fi

scratch=$2
source "$root/tests/support/checks.sh"
folder=$(find "$scratch/zip" -mindepth 1 -maxdepth 1 -type d -name 'bidquill-*' -print -quit)

# --- What the zip carries ------------------------------------------------------------------
languages=()
for ts in "$root"/translations/bidquill_*.ts; do
    language=$(basename "$ts" .ts)
    languages+=("${language#bidquill_}")
done
[ ${#languages[@]} -gt 0 ] || { fail "no .ts file in translations/"; exit 1; }
missing=
for language in "${languages[@]}"; do
    for file in "translations/bidquill_$language.qm" "translations/qtbase_$language.qm" \
                "README-$language.txt"; do
        [ -s "$folder/$file" ] || missing+=" $file"
    done
done
if [ -z "$missing" ]; then
    pass "the zip carries, for ${languages[*]}: translations/bidquill_*.qm, translations/qtbase_*.qm, README-*.txt"
else
    fail "missing from the zip:$missing"
fi
extra=$(cd "$folder" && find translations -type f | LC_ALL=C sort |
        grep -vxE "translations/(bidquill|qtbase)_($(IFS='|'; echo "${languages[*]}"))\.qm" || true)
if [ -z "$extra" ]; then
    pass "nothing else in translations/"
else
    fail "translations/ holds more: $extra"
fi
# Each of Qt's translations is the file Debian's qt6-translations-l10n installs.
differs=
for language in "${languages[@]}"; do
    cmp -s "$folder/translations/qtbase_$language.qm" "/usr/share/qt6/translations/qtbase_$language.qm" ||
        differs+=" qtbase_$language.qm"
done
if [ -z "$differs" ]; then
    pass "Qt's translations are Debian's qt6-translations-l10n files"
else
    fail "not the files of qt6-translations-l10n:$differs"
fi
notices=$(tr -d '\r' <"$folder/licenses/THIRD-PARTY-NOTICES.txt")
if grep -qE "^\* qtbase_de\.qm, .*: qt6-translations-l10n [^,]+, source package qt6-translations, licence: GPL-3" <<<"$notices"; then
    pass "the notices name Qt's translations with their package, source package and licence"
else
    fail "the notices do not name qtbase_*.qm with package, source package and licence"
fi
# The READMEs in other languages are UTF-8, marked so for Windows editors.
unmarked=
for language in "${languages[@]}"; do
    [ "$(head -c3 "$folder/README-$language.txt" | od -An -tx1 | tr -d ' \n')" = efbbbf ] &&
        iconv -f UTF-8 -t UTF-8 "$folder/README-$language.txt" >/dev/null 2>&1 ||
        unmarked+=" README-$language.txt"
done
if [ -z "$unmarked" ]; then
    pass "every README-<language>.txt is UTF-8 with a byte order mark"
else
    fail "not UTF-8 with a byte order mark:$unmarked"
fi

# --- The programs in a language ------------------------------------------------------------
program=
running() { [ -n "$program" ] && kill -0 "$program" 2>/dev/null; }
# Starts a program of the zip under LANG=$1 in the folder $2; no Qt variables, no search path.
start() {
    local lang=$1 where=$2
    shift 2
    (cd "$where" && exec env -u WINEPATH -u QT_QPA_PLATFORM LANG="$lang" wine "$@") \
        >>"$scratch/program.log" 2>&1 &
    program=$!
}
stop() {
    if running; then
        kill "$program" 2>/dev/null || true
    fi
    wait "$program" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wineserver -w
    program=
}
window=
# The visible window whose title is exactly $1 (the search ignores case and takes a pattern).
titled() {
    local id pattern
    window=
    running || return 0 # gone: stop waiting
    pattern=$(sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"$1")
    for id in $(xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
            window=$id
            return 0
        fi
    done
    return 1
}
wait_for() {
    within 120 titled "$1" || true
    [ -n "$window" ]
}
copied=
# Ctrl+C (after Ctrl+A with --all) in window $1 until the clipboard holds what $2 expects.
copy_from() {
    local id=$1 expected=$2 all=${3:-}
    try_copy() {
        xdotool windowfocus --sync "$id" 2>/dev/null || return 1
        if [ -n "$all" ]; then xdotool key --delay 40 ctrl+a; fi
        xdotool key --delay 40 ctrl+c
        copied=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r') || true
        [ "$copied" = "$expected" ]
    }
    within 20 try_copy
}
# A message box as Ctrl+C copies it: title, text and buttons (in the box's own order, not
# as they stand on the screen) between dashed lines.
box_copy() {
    local line=---------------------------
    printf '%s\n%s\n%s\n%s\n%s\n%s   \n%s' "$line" "$1" "$line" "$2" "$line" "$3" "$line"
}

# LANG for Wine, the expected texts: the calculator's error box (its title is the program's
# file name), its note's first words, the factors window's box about changes not saved.
check_language() {
    local name=$1 lang=$2 not_found=$3 ok=$4 note=$5 unsaved=$6 buttons=$7

    start "$lang" "$scratch/empty" "$folder/bidquill.exe"
    if ! wait_for bidquill; then
        fail "$name: no error box for the missing setting.dat"
        stop
        return
    fi
    if copy_from "$window" "$(box_copy bidquill "$not_found" "$ok")"; then
        pass "$name: the error box reads \"$not_found\" with the button \"$ok\""
    else
        fail "$name: the error box reads:"
        echo "$copied"
    fi
    xdotool windowfocus --sync "$window" key Return 2>/dev/null || true
    if ! wait_for Bidquill; then
        fail "$name: no window titled Bidquill"
        stop
        return
    fi
    # The tab order from the first field: Bid made, Player status, Reason, Calculate, Bid to
    # make, the note.
    xdotool windowfocus --sync "$window" key --delay 40 Tab Tab Tab Tab Tab Tab 2>/dev/null || true
    if copy_from "$window" "$note" --all; then
        pass "$name: the note reads as expected"
    else
        fail "$name: the note reads:"
        echo "$copied"
    fi
    stop

    # The factors window beside its setting.dat, a value changed, then closed.
    start "$lang" "$folder" "$folder/bidquill-factors.exe"
    if ! wait_for "setting.dat — Bidquill Factors"; then
        fail "$name: no window titled setting.dat — Bidquill Factors"
        stop
        return
    fi
    local main=$window
    xdotool windowfocus --sync "$main" key --delay 40 ctrl+a 2>/dev/null || true
    xdotool type --delay 40 5
    if ! wait_for "setting.dat* — Bidquill Factors"; then
        fail "$name: the factors window shows no change"
        stop
        return
    fi
    xdotool windowfocus --sync "$main" key alt+F4 2>/dev/null || true
    if ! wait_for "Bidquill Factors"; then
        fail "$name: no box about the changes not saved"
        stop
        return
    fi
    if copy_from "$window" "$(box_copy "Bidquill Factors" "$unsaved" "$buttons")"; then
        pass "$name: the box about changes not saved has the buttons \"$buttons\""
    else
        fail "$name: the box about changes not saved reads:"
        echo "$copied"
    fi
    stop
}

# Wine's user language follows LANG: the precondition of the German case.
locale_name=$(LANG=de_DE.UTF-8 wine reg query 'HKCU\Control Panel\International' /v LocaleName 2>/dev/null |
              tr -d '\r' | sed -n 's/^ *LocaleName *REG_SZ *//p') || true
wineserver -w
if [ "$locale_name" = de-DE ]; then
    pass "LANG=de_DE.UTF-8 gives Wine the user locale de-DE"
else
    fail "LANG=de_DE.UTF-8 gives Wine the user locale '$locale_name', not de-DE"
fi

# The German note as translations/bidquill_de.ts has it, with the names the program puts in.
german_note=$(python3 - "$root/translations/bidquill_de.ts" <<'EOF'
import sys, xml.etree.ElementTree as tree
note = {m.findtext("source"): m.findtext("translation")
        for c in tree.parse(sys.argv[1]).iter("context") if c.findtext("name") == "Note"
        for m in c.iter("message")}
game = note["your club-management game"]
text = next(t for s, t in note.items() if s.startswith("OK, this Util"))
print(text.replace("%1", "Bidquill Research").replace("%2", "research@bidquill.example")
          .replace("%3", game), end="")
EOF
)
check_language German de_DE.UTF-8 "Datei nicht gefunden." OK "$german_note" \
    "Die Faktoren haben ungespeicherte Änderungen.

Vor dem Schließen speichern?" "Speichern   Abbrechen   Verwerfen"

check_language English C.UTF-8 "File not found." OK \
    "$(cat <<'EOF'
OK, this Util, although helpful is still not perfect and we could do with 
some help researching the prices.  Please e-mail Bidquill Research 
(research@bidquill.example) if you would like to be a researcher for this 
utility.  It doesn't involve a lot of work, just that you note down some 
information while you are playing your club-management game.

Also if you find that you cannot buy the player you want for the price 
given here please e-mail Bidquill Research (research@bidquill.example)
EOF
)" "The factors have unsaved changes.

Save them before closing?" "Save   Cancel   Discard"

checks_passed
