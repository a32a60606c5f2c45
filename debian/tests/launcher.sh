#!/bin/bash
# (as-user) bidquill-launch as the desktop entry starts it, for a user who never ran Bidquill,
# in a private X server: the window comes up, and the user's settings file is the installed
# defaults, the user's own and not writable by others.
set -u
if [ -z "${BIDQUILL_IN_X:-}" ]; then
    exec env BIDQUILL_IN_X=1 bash "$BIDQUILL_TESTS/scripts/with-xvfb.sh" bash "$0" "$@"
fi
failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
app=
trap '[ -z "$app" ] || { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; }' EXIT

settings=$HOME/.local/share/bidquill/setting.dat
check "no settings file before the first start" test ! -e "$settings"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/example.bidquill.Bidquill.desktop | head -n1)
read -ra command <<<"${exec_line%% %*}"
check "the desktop entry starts the launcher" test "${command[0]:-}" = bidquill-launch
log=$(mktemp)
"${command[@]}" >"$log" 2>&1 &
app=$!

# A window on screen (mapped and viewable) with exactly the caption "Bidquill".
shown() {
    local id
    for id in $(xwininfo -root -tree 2>/dev/null | awk '
        { id = $1; sub(/^[ \t]*[^ \t]+ /, ""); if (index($0, "\"Bidquill\": ") == 1) print id }'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"
    done
}
window=
for _ in $(seq 300); do
    window=$(shown | head -n1)
    [ -z "$window" ] || break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
check "the window comes up" test -n "$window"
check "the settings file is the installed defaults" cmp -s "$settings" /usr/share/bidquill/setting.dat
check "the settings file is the user's" test "$(stat -c %u "$settings" 2>/dev/null)" = "$(id -u)"
check "others cannot write the settings file" test -z "$(find "$settings" -perm /022 2>/dev/null)"
check "the launcher printed no error" test ! -s "$log"
[ -s "$log" ] && sed 's/^/launcher: /' "$log"
rm -f "$log"
echo "$failures failed"
[ "$failures" -eq 0 ]
