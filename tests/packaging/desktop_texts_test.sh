#!/usr/bin/env bash
# The texts of the launcher, the desktop entry and the AppStream file, as gettext's xgettext
# reads them from the sources, against the .ts files and the files the build made of them:
# each .ts file declares exactly these texts in the contexts Launcher, Desktop entry and
# AppStream, translated; the launcher's catalogue of each language translates each text;
# the built desktop entry and AppStream file carry each translatable text in each language.
# Usage: desktop_texts_test.sh SOURCE_DIR BUILD_DIR LCONVERT
set -u
source_dir=$1
build=$2
lconvert=$3
. "$(dirname "$0")/check.sh"
# The translated languages, as translations/languages.txt lists them.
mapfile -t languages < <(sed -n 's/^\([^#[:space:]][^[:space:]]*\).*/\1/p' \
    "$(dirname "$0")/../../translations/languages.txt")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
packaging=$source_dir/packaging
entry=example.bidquill.Bidquill.desktop
metainfo=example.bidquill.Bidquill.metainfo.xml

# The msgids of a .po or .pot file, one a line (C-quoted as in the file), sorted.
msgids() {
    msgcat --no-wrap --no-location --sort-output "$1" | sed -n 's/^msgid "\(..*\)"$/\1/p'
}
# Each text and its translation, "msgid ..." and "msgstr ..." lines, sorted by text.
pairs() {
    msgcat --no-wrap --no-location --sort-output "$1" | grep -E '^(msgid|msgstr) '
}
# The msgids of a .po file whose msgstr is empty or fuzzy.
untranslated() {
    { msgattrib --no-wrap --untranslated "$1"; msgattrib --no-wrap --only-fuzzy "$1"; } |
        sed -n 's/^msgid "\(..*\)"$/\1/p'
}

# The texts in the sources, as gettext's tools find them.
xgettext -L Shell -k -kfail:1 -ktranslate:1 --no-location -o "$scratch/Launcher.pot" \
    "$packaging/bidquill-launch"
xgettext -L Desktop --no-location -o "$scratch/Desktop entry.pot" "$packaging/$entry"
xgettext --no-location -o "$scratch/AppStream.pot" "$packaging/$metainfo"
for context in Launcher "Desktop entry" AppStream; do
    count=$(msgids "$scratch/$context.pot" | wc -l)
    echo "$context: $count texts"
    check "$context: texts found in the sources" test "$count" -gt 0
done

for language in "${languages[@]}"; do
    ts=$source_dir/translations/bidquill_$language.ts
    for context in Launcher "Desktop entry" AppStream; do
        po=$scratch/$language-$context.po
        sh "$source_dir/translations/ts_context_po.sh" "$lconvert" "$ts" "$context" "$po"
        difference=$(diff <(msgids "$scratch/$context.pot") <(msgids "$po"))
        check "$language, $context: the .ts file declares the sources' texts, no other" \
            test -z "$difference"
        [ -z "$difference" ] || sed 's/^</  only in the sources:/; s/^>/  only in the .ts file:/' <<<"$difference" | grep '^ '
        missing=$(untranslated "$po")
        check "$language, $context: every text translated" test -z "$missing"
        [ -z "$missing" ] || sed 's/^/  untranslated: /' <<<"$missing"
    done

    # The launcher's catalogue, as built: every text, translated as the .ts file has it.
    mo=$build/share/locale/$language/LC_MESSAGES/bidquill-launch.mo
    msgunfmt --no-wrap "$mo" -o "$scratch/$language-built.po" 2>/dev/null || : >"$scratch/$language-built.po"
    check "$language: the launcher's catalogue has its texts" \
        diff <(msgids "$scratch/Launcher.pot") <(msgids "$scratch/$language-built.po")
    check "$language: the launcher's catalogue holds the .ts file's translations" \
        diff <(pairs "$scratch/$language-Launcher.po") <(pairs "$scratch/$language-built.po")
done
# English: each text its own translation, so that an English first in LANGUAGE stays English.
msgunfmt --no-wrap "$build/share/locale/en/LC_MESSAGES/bidquill-launch.mo" -o "$scratch/en-built.po" 2>/dev/null ||
    : >"$scratch/en-built.po"
check "en: the launcher's catalogue has its texts" \
    diff <(msgids "$scratch/Launcher.pot") <(msgids "$scratch/en-built.po")
check "en: each text its own translation" \
    diff <(pairs "$scratch/en-built.po" | sed -n 's/^msgid //p') <(pairs "$scratch/en-built.po" | sed -n 's/^msgstr //p')

# The built desktop entry and AppStream file: each translatable text of the source in each
# language, and nothing the source does not have.
python3 - "$packaging/$entry" "$build/packaging/$entry" "$(msgids "$scratch/AppStream.pot" | wc -l)" \
    "$build/packaging/$metainfo" "${languages[@]}" <<'PYTHON'
import configparser, sys
import xml.etree.ElementTree as ET

source_entry, built_entry, texts, built_metainfo, *languages = sys.argv[1:]
texts = int(texts)
failures = 0
def check(what, ok):
    global failures
    print(("ok: " if ok else "FAILED: ") + what)
    failures += 0 if ok else 1

def groups(path):
    parser = configparser.RawConfigParser(delimiters=("=",), interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return {name: dict(parser[name]) for name in parser.sections()}

translatable = ("Name", "GenericName", "Comment", "Keywords")
source, built = groups(source_entry), groups(built_entry)
for group, keys in source.items():
    for key in translatable:
        if key not in keys:
            continue
        check(f"desktop entry [{group}] {key}: the English one unchanged",
              built.get(group, {}).get(key) == keys[key])
        for language in languages:
            value = built.get(group, {}).get(f"{key}[{language}]", "")
            check(f"desktop entry [{group}] {key}[{language}] given", value != "")
            if key == "Keywords":
                check(f"desktop entry [{group}] Keywords[{language}] a list ended by ';'",
                      value.endswith(";") and ";;" not in value)

# The AppStream file: one element of each language beside each translatable element of the
# source, counted from the texts xgettext found there.
lang = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(built_metainfo).getroot()
translated = {}
for element in root.iter():
    if element.get(lang):
        translated.setdefault(element.get(lang), []).append(element)
for language in languages:
    elements = translated.get(language, [])
    check(f"AppStream file: {texts} texts in {language} (found {len(elements)})",
          len(elements) == texts and all((element.text or "").strip() for element in elements))
check("AppStream file: no other language", set(translated) <= set(languages))
sys.exit(1 if failures else 0)
PYTHON
check "the built desktop entry and AppStream file carry every translation" test $? -eq 0

summary
