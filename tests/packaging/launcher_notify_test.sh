#!/usr/bin/env bash
# A launcher that cannot prepare the data directory, started as the desktop menu starts it
# (standard error read by nobody), says why on the desktop: a notification, shown by a real
# notification service (dunst) on the session bus, by notify-send or, without it, by gdbus.
# The exit status stays 1.
# Usage: launcher_notify_test.sh LAUNCHER DEFAULT_SETTINGS  (run under with-xvfb.sh)
set -u
launcher=$1
defaults=$2
. "$(dirname "$0")/check.sh"

scratch=$(mktemp -d)
service=
cleanup() {
    [ -n "$service" ] && kill "$service" 2>/dev/null && wait "$service" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

prefix=$scratch/prefix
mkdir -p "$prefix/bin" "$prefix/share/bidquill" "$scratch/config"
cp "$launcher" "$prefix/bin/bidquill-launch"
cp "$defaults" "$prefix/share/bidquill/setting.dat"
printf '#!/bin/sh\nexit 0\n' >"$prefix/bin/bidquill"
chmod +x "$prefix/bin/bidquill-launch" "$prefix/bin/bidquill"

# The notification service, with its built-in settings; up when it answers on the bus.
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

# The bodies of the notifications shown so far, one a line, as a reader sees them (markup
# entities read); the service's history holds those closed.
shown() {
    dunstctl close-all
    dunstctl history | python3 -c '
import html, json, sys
for group in json.load(sys.stdin)["data"]:
    for note in group:
        print(note["summary"]["data"], "|", html.unescape(note["body"]["data"]), sep="")'
}

# The tools the launcher uses, without notify-send: the way through gdbus.
mkdir "$scratch/no-notify-send"
for tool in basename dirname readlink mkdir rmdir rm mktemp cp chmod ln stat timeout gdbus sed od; do
    ln -s "$(command -v "$tool")" "$scratch/no-notify-send/$tool"
done

# A directory that cannot be made (a name longer than any file system takes), below one whose
# name has what markup and quoting would take for their own; one with control characters and
# a right-to-left override; one with bytes that are no UTF-8. Each name as the message shows
# it: escaped as the settings command escapes names (\xNN, \uNNNN).
names=('Tom & "Jerry" <\games>' $'controls\e[31m\r\001\u202Eexe' $'no UTF-8\377\300\257\302\233')
shown_names=('Tom & "Jerry" <\x5Cgames>' 'controls\x1B[31m\x0D\x01\u202Eexe' 'no UTF-8\xFF\xC0\xAF\u009B')
labels=(markup controls 'no UTF-8')
long=$(printf 'n%.0s' $(seq 300))
for way in notify-send gdbus; do
    for i in "${!names[@]}"; do
        base=$scratch/$way-$i/${names[$i]}
        mkdir -p "$base"
        path=$PATH
        [ "$way" = gdbus ] && path=$scratch/no-notify-send
        PATH=$path HOME=$scratch XDG_DATA_HOME="$base/$long" "$prefix/bin/bidquill-launch" \
            2>"$scratch/stderr-$way-$i" </dev/null >/dev/null
        status=$?
        what="$way, ${labels[$i]}"
        check "$what: fails with status 1" test "$status" -eq 1
        message="cannot create the directory $scratch/$way-$i/${shown_names[$i]}/$long: File name too long"
        check "$what: says why on standard error" \
            test "$(cat "$scratch/stderr-$way-$i")" = "bidquill-launch: $message"
        check "$what: the desktop shows why" grep -qxF "Bidquill cannot start|$message" <(shown)
    done
done

summary
