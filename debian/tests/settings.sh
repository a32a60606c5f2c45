#!/bin/bash
# (as-user) bidquill-settings on the user's own settings file (its default place): reset
# makes it, show lists the defaults, set changes one factor and keeps the others.
set -u
failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
settings=$HOME/.local/share/bidquill/setting.dat
# The first eight bytes of the file: the factor of "Indispensable", a little-endian double.
first() { od -An -tx1 -N8 "$settings" | tr -d ' \n'; }

check "reset makes the user's file" bidquill-settings reset
check "the file is the installed defaults" cmp -s "$settings" /usr/share/bidquill/setting.dat
shown=$(bidquill-settings show)
printf '%s\n' "$shown" | sed 's/^/show: /'
check "show lists nine factors" test "$(grep -c . <<<"$shown")" -ge 9
check "show gives Indispensable 3.46" grep -Eq 'status\.0.*Indispensable.*3\.46' <<<"$shown"
check "show gives You are a rival club 1.68" grep -Eq 'reason\.1.*You are a rival club.*1\.68' <<<"$shown"

check "set Indispensable=4" bidquill-settings set Indispensable=4
check "the file holds 4 for Indispensable" test "$(first)" = 0000000000001040
check "the other factors are kept" cmp -s -i 8 "$settings" /usr/share/bidquill/setting.dat
check "show gives the new factor" grep -Eq 'status\.0.*Indispensable.*\b4\b' <<<"$(bidquill-settings show)"
check "set refuses a factor that is no number" bash -c '! bidquill-settings set Indispensable=abc 2>/dev/null'
check "the refused set wrote nothing" test "$(first)" = 0000000000001040
echo "$failures failed"
[ "$failures" -eq 0 ]
