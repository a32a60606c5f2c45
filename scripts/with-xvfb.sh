#!/usr/bin/env bash
# Runs a command against a private Xvfb X server, with the xcb platform, and a private D-Bus
# session bus, as a desktop session has both. The caller's display and bus are never used.
# The server picks a free display number itself, so several runs may go side by side.
# Usage: with-xvfb.sh COMMAND [ARGUMENT...]
# XVFB_OPTIONS adds options to the server's command line.
set -euo pipefail

for tool in Xvfb xauth dbus-daemon; do
    if ! command -v "$tool" >/dev/null; then
        echo "with-xvfb.sh: $tool is missing (make test-deps installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
server=
bus=
finish() {
    for pid in $bus $server; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

# Waits up to ten seconds for a process to write a whole first line into a file; fails with
# the process's log if it ends first or never writes one.
first_line() { # FILE PID NAME LOG
    for _ in $(seq 200); do
        if [ "$(tail -c1 "$1" 2>/dev/null | od -An -c | tr -d ' ')" = '\n' ]; then
            head -n1 "$1"
            return 0
        fi
        if ! kill -0 "$2" 2>/dev/null; then
            break
        fi
        sleep 0.05
    done
    echo "with-xvfb.sh: $3 did not start:" >&2
    cat "$4" >&2
    return 1
}

# The server accepts any cookie in its file; the client finds the cookie by display number.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
touch "$work/server" "$work/client"
xauth -q -f "$work/server" add :0 MIT-MAGIC-COOKIE-1 "$cookie"

# -noreset: the server lives exactly as long as the command. A server that resets whenever its
# last client leaves would refuse a program that connects meanwhile, say just after a check
# with xwininfo or the accessibility bus launcher has come and gone.
# shellcheck disable=SC2086 # the options are words
Xvfb ${XVFB_OPTIONS:-} -noreset -displayfd 3 -auth "$work/server" -nolisten tcp -screen 0 1280x1024x24 -dpi 96 \
    3>"$work/display" 2>"$work/xvfb.log" &
server=$!

display=:$(first_line "$work/display" "$server" Xvfb "$work/xvfb.log")

# The session bus, with a runtime directory of its own as a desktop session provides.
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/runtime/bus" \
    --print-address=4 4>"$work/bus" 2>"$work/bus.log" &
bus=$!
DBUS_SESSION_BUS_ADDRESS=$(first_line "$work/bus" "$bus" dbus-daemon "$work/bus.log")
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS

export XAUTHORITY="$work/client"
xauth -q add "$display" MIT-MAGIC-COOKIE-1 "$cookie"
export DISPLAY="$display"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
