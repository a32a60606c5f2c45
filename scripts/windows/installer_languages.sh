#!/usr/bin/env bash
# Prints the Windows installer's lines for the given languages (packaging/windows/bidquill.nsi
# includes them): for each, its MUI_LANGUAGE by the name translations/languages.txt gives it,
# and its RUNNING text from the language's .ts file (context "Installer").
# Usage: installer_languages.sh SOURCE_ROOT LANGUAGE...
set -euo pipefail
root=$1
shift
source='$2 is running. Press OK to close it and go on, or Cancel to stop.'
for language in "$@"; do
    name=$(awk -v code="$language" '$1 == code { print $4 }' "$root/translations/languages.txt")
    [ -n "$name" ] || { echo "$language: no installer name in translations/languages.txt" >&2; exit 1; }
    # The translation on the line after the source; XML's entities undone, then NSIS's
    # escapes: "$$" for a "$" that is no "$2", "$\"" for a quotation mark.
    text=$(awk -v source="<source>$source</source>" '
        index($0, source) { found = 1; next }
        found && /<translation>/ { sub(/^[[:space:]]*<translation>/, ""); sub(/<\/translation>.*/, ""); print; exit }
    ' "$root/translations/bidquill_$language.ts" |
        sed -e "s/&apos;/'/g" -e 's/&quot;/"/g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g' \
            -e 's/\$/$$/g' -e 's/\$\$2/$2/g' -e 's/"/$\\"/g')
    [ -n "$text" ] || { echo "$language: no translation of the installer's text" >&2; exit 1; }
    upper=$(tr '[:lower:]' '[:upper:]' <<<"$name")
    printf '!insertmacro MUI_LANGUAGE "%s"\n' "$name"
    printf 'LangString RUNNING ${LANG_%s} "%s"\n' "$upper" "$text"
done
