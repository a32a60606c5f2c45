#!/usr/bin/env bash
# Fails on a reason the settings file or the factors give for a failure (IOError::Because)
# that the translations do not list (translations/messages.cpp), which a window would then
# show in English whatever the language.
# Usage: reasons_check.sh SOURCE_ROOT
set -euo pipefail
root=$1
listed=$(grep -o 'QT_TRANSLATE_NOOP("Reasons", "[^"]*")' "$root/translations/messages.cpp" |
    sed 's/^QT_TRANSLATE_NOOP("Reasons", "\(.*\)")$/\1/' | sort -u)
given=$(grep -rhoz 'Because(\s*"[^"]*"' "$root/settings" "$root/factors" "$root/tools" | tr '\0' '\n' |
    sed -n 's/^Because(\s*"\(.*\)"$/\1/p' | sort -u)
[ -n "$given" ] || { echo "no reasons found in the sources"; exit 1; }
missing=$(comm -13 <(printf '%s\n' "$listed") <(printf '%s\n' "$given"))
if [ -n "$missing" ]; then
    printf 'reasons the translations do not list (translations/messages.cpp):\n%s\n' "$missing"
    exit 1
fi
echo "$(printf '%s\n' "$given" | wc -l) reasons listed"
