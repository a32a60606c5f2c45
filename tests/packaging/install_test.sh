#!/usr/bin/env bash
# What the build installs (cmake --install, into a scratch root with the prefix /usr, as
# debian/rules installs it): the files in place, then the installed launcher started with a
# fresh empty home in the X server of DISPLAY. The package itself is checked where it is made
# (scripts/debian/fields.sh, lint.sh) and tested as installed by autopkgtest (debian/tests).
# Usage: install_test.sh BUILD_DIR  (run under with-xvfb.sh)
set -u
build=$1
. "$(dirname "$0")/check.sh"
# The translated languages, as translations/languages.txt lists them.
mapfile -t languages < <(sed -n 's/^\([^#[:space:]][^[:space:]]*\).*/\1/p' \
    "$(dirname "$0")/../../translations/languages.txt")

scratch=$(mktemp -d)
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

DESTDIR=$scratch/root cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 || {
    cat "$scratch/install.log"
    echo "FAILED: cmake --install"
    exit 1
}
root=$scratch/root
check "launcher installed" test -x "$root/usr/bin/bidquill-launch"
check "program has no built-in library search path" \
    bash -c "! readelf -d '$root/usr/bin/bidquill' | grep -E 'R(UN)?PATH'"
check "defaults installed" test -s "$root/usr/share/bidquill/setting.dat"
for language in "${languages[@]}"; do
    check "translation $language installed" \
        test -s "$root/usr/share/bidquill/translations/bidquill_$language.qm"
done
# The launcher's messages: its catalogues, read by gettext (gettext-base), English without it.
for language in "${languages[@]}" en; do
    check "launcher's catalogue $language installed" \
        msgunfmt -o /dev/null "$root/usr/share/locale/$language/LC_MESSAGES/bidquill-launch.mo"
done
entry=$root/usr/share/applications/example.bidquill.Bidquill.desktop
check "desktop entry starts the launcher" grep -q '^Exec=bidquill-launch' "$entry"
# The value of KEY in the entry's group GROUP (without brackets).
entry_value() {
    awk -v group="[$1]" -v key="$2" '
        /^\[/ { here = ($0 == group); next }
        here && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$entry"
}
# A right-click on the icon offers the factors window.
check "desktop entry offers the action edit-factors" \
    grep -qx edit-factors <<<"$(entry_value "Desktop Entry" Actions | tr ';' '\n')"
check "the action is named Edit factors" \
    test "$(entry_value "Desktop Action edit-factors" Name)" = "Edit factors"
# The desktop runs each Exec by its program's name, from the search path: the package's bin/.
while read -r group; do
    program=$(entry_value "$group" Exec)
    program=${program%% *}
    check "$group starts a program the package installs (${program:-none})" \
        test -n "$program" -a -x "$root/usr/bin/$program"
done < <(sed -n 's/^\[\(.*\)\]$/\1/p' "$entry")
# In each language: the entry's names, comment and search words, and the action's name.
for language in "${languages[@]}"; do
    for key in Name GenericName Comment Keywords; do
        check "desktop entry has ${key}[$language]" test -n "$(entry_value "Desktop Entry" "${key}[$language]")"
    done
    check "the action has Name[$language]" test -n "$(entry_value "Desktop Action edit-factors" "Name[$language]")"
done
check "the entry's German generic name" \
    test "$(entry_value "Desktop Entry" "GenericName[de]")" = "Rechner für Transfergebote"
check "the action's German name" \
    test "$(entry_value "Desktop Action edit-factors" "Name[de]")" = "Faktoren bearbeiten"
check "the entry's English name unchanged" test "$(entry_value "Desktop Action edit-factors" Name)" = "Edit factors"
metainfo=$root/usr/share/metainfo/example.bidquill.Bidquill.metainfo.xml
check "AppStream file's German summary" grep -qF \
    '<summary xml:lang="de">Berechnen Sie das Gebot für einen Spieler eines anderen Vereins</summary>' "$metainfo"
# The installed launcher finds its catalogues beside itself: German by LANGUAGE (which gettext
# reads beside C.UTF-8, a locale every system has), English without.
for case in "de|kein Home-Verzeichnis: Setzen Sie HOME (oder XDG_DATA_HOME)" \
    "|no home directory: set HOME (or XDG_DATA_HOME)"; do
    language=${case%%|*}
    message=$(env -u HOME -u XDG_DATA_HOME -u LC_ALL -u LC_MESSAGES \
        LANG=C.UTF-8 LANGUAGE="$language" "$root/usr/bin/bidquill-launch" 2>&1 </dev/null)
    check "installed launcher speaks ${language:-English}" \
        test "$message" = "bidquill-launch: ${case#*|}"
done
check "licence installed" grep -q '^License: Expat' "$root/usr/share/doc/bidquill/copyright"
check "changelog installed" test -s "$root/usr/share/doc/bidquill/changelog.gz"

# The settings command and the manual pages.
check "settings command installed" test -x "$root/usr/bin/bidquill-settings"
check "settings command writes the installed defaults" bash -c \
    "'$root/usr/bin/bidquill-settings' --file '$scratch/reset.dat' reset >/dev/null && cmp -s '$scratch/reset.dat' '$root/usr/share/bidquill/setting.dat'"
check "factors window installed" test -x "$root/usr/bin/bidquill-factors"
for page in bidquill bidquill-launch bidquill-settings bidquill-factors; do
    check "manual page $page installed" gzip -t "$root/usr/share/man/man1/$page.1.gz"
done

home=$scratch/home
mkdir "$home"
HOME=$home XDG_DATA_HOME= "$root/usr/bin/bidquill-launch" >"$scratch/app.log" 2>&1 &
app=$!

# Windows on screen (mapped and viewable) with exactly the caption given, blanks and all.
shown() {
    local id
    # In UTF-8 whatever the caller's locale: the factors window's title has a dash in it.
    for id in $(LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | awk -v name="\"$1\": " '
        { id = $1; sub(/^[ \t]*[^ \t]+ /, ""); if (index($0, name) == 1) print id }'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"
    done
}
for _ in $(seq 300); do
    [ -n "$(shown Bidquill)" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
window=$(shown Bidquill | head -n1)
check "main window appears" test -n "$window"
# An error box while loading would come, and wait for its OK, before the main window shows:
# with the main window on screen, none can be waiting. (It would carry the program's name.)
check "no error box" test -z "$(shown bidquill)"

# The desktop matches the window to its entry by the window's class.
wm_class=$(xprop -id "$window" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "window class: '$wm_class', entry's StartupWMClass: '$startup_class'"
check "the window's class is the entry's StartupWMClass" test -n "$wm_class" -a "$wm_class" = "$startup_class"
# The program gives the icon once its window has painted: a moment after it is on screen.
check "the window has an icon" bash -c "for _ in \$(seq 100); do
    xprop -id '$window' _NET_WM_ICON 2>/dev/null | grep -q 'Icon (32 x 32)' && exit 0; sleep 0.1
done; exit 1"
settings=$home/.local/share/bidquill/setting.dat
check "settings file is the 72 default bytes" cmp -s "$settings" "$root/usr/share/bidquill/setting.dat"
check "first record is 3.46" test "$(od -An -tx1 -N8 "$settings" | tr -d ' \n')" = ae47e17a14ae0b40

kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
app=

# The action, started as the desktop starts it, for a user who never ran Bidquill: the factors
# window comes up on the launcher's settings file, which it makes from the installed defaults.
factors_home=$scratch/factors-home
mkdir "$factors_home"
read -ra action <<<"$(entry_value "Desktop Action edit-factors" Exec)"
if [ "${#action[@]}" -gt 0 ]; then
    HOME=$factors_home XDG_DATA_HOME= "$root/usr/bin/${action[0]}" "${action[@]:1}" \
        >"$scratch/factors.log" 2>&1 &
    app=$!
    for _ in $(seq 300); do
        [ -n "$(shown "setting.dat — Bidquill Factors")" ] && break
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
fi
check "the action opens the factors window" test -n "$(shown "setting.dat — Bidquill Factors")"
check "the factors window made the launcher's settings file from the defaults" \
    cmp -s "$factors_home/.local/share/bidquill/setting.dat" "$root/usr/share/bidquill/setting.dat"
if [ -n "$app" ]; then
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    app=
fi

summary
