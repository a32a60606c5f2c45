#!/usr/bin/env bash
# The launcher's messages in the desktop's language, on standard error and in its notification
# (shown by a real notification service, dunst, on the session bus): in each translated
# language under its locale, in English byte for byte under C, English and untranslated
# locales and without gettext. The locales are made for the test into a scratch LOCPATH, so
# that it needs none installed: gettext translates only under a locale that exists.
# Usage: launcher_language_test.sh LAUNCHER DEFAULT_SETTINGS LOCALE_DIR  (run under with-xvfb.sh)
set -u
launcher=$1
defaults=$2
locale_dir=$3
. "$(dirname "$0")/check.sh"

scratch=$(mktemp -d)
service=
cleanup() {
    [ -n "$service" ] && kill "$service" 2>/dev/null && wait "$service" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
unset LANGUAGE LC_ALL LC_MESSAGES LC_CTYPE LANG TEXTDOMAIN TEXTDOMAINDIR OUTPUT_CHARSET

export LOCPATH=$scratch/locales
mkdir "$LOCPATH"
locales=(de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 it_IT.UTF-8 pt_BR.UTF-8 nl_NL.UTF-8 pl_PL.UTF-8
    tr_TR.UTF-8 en_US.UTF-8 ja_JP.UTF-8 de_DE.ISO-8859-1)
# Two at a time. localedef may warn, and then fail, about a locale it has written.
printf '%s\n' "${locales[@]}" | xargs -P 2 -I NAME sh -c \
    'localedef -i "${1%%.*}" -f "${1#*.}" "$LOCPATH/$1" >"$2/$1.log" 2>&1' -- NAME "$scratch"
for name in "${locales[@]}"; do
    # Made and taken: without it gettext would fall back to C and English unnoticed.
    charmap=$(LC_ALL=$name locale charmap 2>&1)
    check "locale $name is there" test "$charmap" = "${name#*.}"
    [ "$charmap" = "${name#*.}" ] || cat "$scratch/$name.log"
done

# The launcher installed with its catalogues; one prefix without the program, so that the
# launcher stops on its first check, with a name in which "%2" and "&" stand.
prefix=$scratch/with%2%1\&/prefix
mkdir -p "$prefix/bin" "$prefix/share/bidquill"
cp "$launcher" "$prefix/bin/bidquill-launch"
cp "$defaults" "$prefix/share/bidquill/setting.dat"
cp -R "$locale_dir" "$prefix/share/locale"
chmod +x "$prefix/bin/bidquill-launch"
program=$prefix/bin/bidquill
ready=$scratch/ready
mkdir -p "$ready/bin" "$ready/share"
cp "$prefix/bin/bidquill-launch" "$ready/bin/"
cp -R "$prefix/share/." "$ready/share/"
printf '#!/bin/sh\nexit 0\n' >"$ready/bin/bidquill"
chmod +x "$ready/bin/bidquill"

# The notification service, with its built-in settings; up when it answers on the bus.
mkdir "$scratch/config"
XDG_CONFIG_HOME=$scratch/config HOME=$scratch dunst >"$scratch/dunst.log" 2>&1 &
service=$!
for _ in $(seq 100); do
    dunstctl is-paused >/dev/null 2>&1 && break
    kill -0 "$service" 2>/dev/null || break
    sleep 0.1
done
if ! dunstctl is-paused >/dev/null 2>&1; then
    cat "$scratch/dunst.log"
    echo "FAILED: the notification service did not start"
    exit 1
fi
# The notifications shown since the last call, "summary|body" a line (markup entities read):
# those in the service's history, which holds the closed ones, newer than the last seen.
echo 0 >"$scratch/seen"
shown() {
    dunstctl close-all
    dunstctl history | python3 -c '
import html, json, sys
seen = int(open(sys.argv[1]).read())
notes = sorted((note["id"]["data"], note) for group in json.load(sys.stdin)["data"] for note in group)
for number, note in notes:
    if number > seen:
        print(note["summary"]["data"], "|", html.unescape(note["body"]["data"]), sep="")
        seen = number
open(sys.argv[1], "w").write(str(seen))' "$scratch/seen"
}
shown >/dev/null

# Tools for the launcher without gettext, and without notify-send (the way through gdbus).
mkdir "$scratch/no-gettext" "$scratch/no-notify-send"
for tool in basename dirname readlink mkdir rmdir rm mktemp cp chmod ln stat timeout gdbus sed od \
    notify-send gettext; do
    [ "$tool" = gettext ] || ln -s "$(command -v "$tool")" "$scratch/no-gettext/$tool"
    [ "$tool" = notify-send ] || ln -s "$(command -v "$tool")" "$scratch/no-notify-send/$tool"
done

# run SETTINGS...: the launcher without its program under the environment settings given;
# its standard error in $message, its status in $status, what the desktop showed in $notes.
launch=$prefix/bin/bidquill-launch
run() {
    message=$(env HOME="$scratch" "$@" "$launch" 2>&1 >/dev/null </dev/null)
    status=$?
    notes=$(shown)
}

# Each language: the summary, and the message with the program's name in it.
english_summary="Bidquill cannot start"
english_missing="the program is missing: %1"
cases=(
    "de_DE.UTF-8|Bidquill kann nicht starten|das Programm fehlt: %1"
    "fr_FR.UTF-8|Bidquill ne peut pas démarrer|le programme est introuvable : %1"
    "es_ES.UTF-8|Bidquill no puede iniciarse|falta el programa: %1"
    "it_IT.UTF-8|Impossibile avviare Bidquill|manca il programma: %1"
    "pt_BR.UTF-8|Não é possível iniciar o Bidquill|o programa não foi encontrado: %1"
    "nl_NL.UTF-8|Bidquill kan niet starten|het programma ontbreekt: %1"
    "pl_PL.UTF-8|Nie można uruchomić programu Bidquill|brak programu: %1"
    "tr_TR.UTF-8|Bidquill başlatılamıyor|program bulunamadı: %1"
)
for case in "${cases[@]}"; do
    IFS='|' read -r lang summary missing <<<"$case"
    want=${missing/\%1/"$program"}
    run LANG="$lang"
    check "$lang: fails with status 1" test "$status" -eq 1
    check "$lang: says why on standard error" test "$message" = "bidquill-launch: $want"
    check "$lang: the desktop shows why" test "$notes" = "$summary|$want"
done

# The same texts reached through each of gettext's variables, and kept in UTF-8 whatever the
# locale's own character set.
german="bidquill-launch: das Programm fehlt: $program"
for settings in "LANGUAGE=de LANG=fr_FR.UTF-8" "LC_ALL=de_DE.UTF-8 LANG=fr_FR.UTF-8" \
    "LC_MESSAGES=de_DE.UTF-8 LANG=en_US.UTF-8" "LANGUAGE=ja:de LANG=ja_JP.UTF-8" \
    "LANG=de_DE.ISO-8859-1" "LANGUAGE=de LANG=C.UTF-8"; do
    read -ra environment <<<"$settings"
    run "${environment[@]}"
    check "$settings: German" test "$message" = "$german"
done

# A message with quotation marks: in UTF-8 under a locale of another character set too, as
# every message is (and the file name in it).
launch=$ready/bin/bidquill-launch
run HOME=relative LANG=de_DE.ISO-8859-1
check "de_DE.ISO-8859-1: German in UTF-8" \
    test "$message" = 'bidquill-launch: das Datenverzeichnis muss ein absoluter Pfad sein, nicht „relative/.local/share“'
launch=$prefix/bin/bidquill-launch

# English, byte for byte: the C locales, English ones, a language without a translation, and
# an English first in LANGUAGE; LANGUAGE beside plain C, which gettext ignores there.
english="bidquill-launch: ${english_missing/\%1/"$program"}"
for settings in "LANG=C" "LANG=POSIX" "LANG=C.UTF-8" "LC_ALL=C LANG=de_DE.UTF-8" \
    "LANG=en_US.UTF-8" "LANG=ja_JP.UTF-8" "LANGUAGE=en:de LANG=de_DE.UTF-8" \
    "LANGUAGE=en_GB:de LANG=de_DE.UTF-8" "LC_MESSAGES=C LANG=de_DE.UTF-8" "LANGUAGE=de LANG=C" \
    "LANGUAGE=de LANG=POSIX"; do
    read -ra environment <<<"$settings"
    run "${environment[@]}"
    check "$settings: English" test "$message" = "$english"
    check "$settings: English on the desktop" test "$notes" = "$english_summary|${english#bidquill-launch: }"
done

# Without gettext the launcher speaks English, under any locale.
run PATH="$scratch/no-gettext" LANG=de_DE.UTF-8
check "no gettext: English" test "$message" = "$english"
check "no gettext: English on the desktop" test "$notes" = "$english_summary|${english#bidquill-launch: }"

# A message with the system's reason, and a name with what markup, quoting and the terminal
# would take for their own, escaped as in English: on standard error and on the desktop, by
# notify-send and by gdbus. The reason is the system's own text in that language.
long=$(printf 'n%.0s' $(seq 300))
base=$scratch/$'Tom & "Jerry" <\\games>\e[31m'
shown_base=$scratch/'Tom & "Jerry" <\x5Cgames>\x1B[31m'
mkdir -p "$base"
for way in notify-send gdbus; do
    path=$PATH
    [ "$way" = gdbus ] && path=$scratch/no-notify-send
    for lang in de_DE.UTF-8 tr_TR.UTF-8 C.UTF-8; do
        reason=$(LANG=$lang mkdir -- "$base/$long" 2>&1)
        reason=${reason##*: }
        case $lang in
        de*) text="der Ordner $shown_base/$long kann nicht angelegt werden: $reason" summary="Bidquill kann nicht starten" ;;
        tr*) text="$shown_base/$long dizini oluşturulamıyor: $reason" summary="Bidquill başlatılamıyor" ;;
        *) text="cannot create the directory $shown_base/$long: $reason" summary=$english_summary ;;
        esac
        message=$(PATH=$path LANG=$lang HOME=$scratch XDG_DATA_HOME="$base/$long" \
            "$ready/bin/bidquill-launch" 2>&1 >/dev/null </dev/null)
        status=$?
        check "$way, $lang, a name to escape: fails" test "$status" -eq 1
        check "$way, $lang, a name to escape: says why" test "$message" = "bidquill-launch: $text"
        check "$way, $lang, a name to escape: the desktop shows why" test "$(shown)" = "$summary|$text"
    done
done

# A translation with what the two ways quote (the gdbus way writes the texts as quoted
# strings, the body is read as markup): shown as written, summary and body.
quoted=$scratch/quoted
cp -R "$ready" "$quoted"
mkdir -p "$quoted/share/locale/xx/LC_MESSAGES"
cat >"$scratch/xx.po" <<'PO'
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "Bidquill cannot start"
msgstr "Bidquill \"stopped\" here"

msgid "no home directory: set HOME (or XDG_DATA_HOME)"
msgstr "\"no\" home & <none>: set HOME"
PO
msgfmt -o "$quoted/share/locale/xx/LC_MESSAGES/bidquill-launch.mo" "$scratch/xx.po"
for way in notify-send gdbus; do
    path=$PATH
    [ "$way" = gdbus ] && path=$scratch/no-notify-send
    message=$(env -u HOME PATH="$path" LANGUAGE=xx LANG=de_DE.UTF-8 "$quoted/bin/bidquill-launch" \
        2>&1 >/dev/null </dev/null)
    check "$way, quotes in a translation: on standard error" \
        test "$message" = 'bidquill-launch: "no" home & <none>: set HOME'
    check "$way, quotes in a translation: on the desktop" \
        test "$(shown)" = 'Bidquill "stopped" here|"no" home & <none>: set HOME'
done

summary
