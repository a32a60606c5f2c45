#!/usr/bin/env bash
# Fails on any text of the programs that a .ts file leaves untranslated, and on any entry of a
# .ts file that the sources no longer have: each file is brought up to date with the sources
# in a scratch copy (as the update_translations target does), then read for unfinished,
# vanished and obsolete entries and for empty translations.
# Usage: ts_check.sh LUPDATE SOURCE_ROOT TS_FILE...
set -euo pipefail
lupdate=$1 root=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "$@"; do
    copy=$scratch/$(basename "$ts")
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none -I "$root" "$root/ui" "$root/factors" \
        "$root/factors_window" "$root/tools" "$root/settings" "$root/translations" \
        -ts "$copy" >"$scratch/lupdate.log" 2>&1 || { cat "$scratch/lupdate.log"; exit 1; }
    for file in "$ts" "$copy"; do
        problems=$(grep -nE 'type="(unfinished|vanished|obsolete)"|<translation>[[:space:]]*</translation>|<translation/>' "$file" || true)
        if [ -n "$problems" ]; then
            what=$([ "$file" = "$ts" ] && echo "$ts" || echo "$ts, against the sources")
            printf '%s:\n%s\n' "$what" "$problems"
            # The source text of each, for the one who fixes it.
            grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$file" | grep '<source>' || true
            status=1
        fi
    done
done
[ "$status" -eq 0 ] && echo "$# translation files complete"
exit "$status"
