#!/usr/bin/env bash
# Runs a command against a private headless Wayland compositor (weston, headless back end,
# pixman renderer, desktop shell), with the wayland platform and a private D-Bus session bus,
# as a Wayland desktop session has both. The caller's display, compositor and bus are never
# used: DISPLAY is unset, so a program that cannot speak Wayland fails rather than fall back
# to X.
# Usage: with-weston.sh COMMAND [ARGUMENT...]
# The command finds the compositor's log, which records every client's requests (the
# protocol scope), in $WESTON_LOG. WESTON_OPTIONS adds options to the compositor's command
# line (--scale=2, say).
set -euo pipefail

for tool in weston dbus-daemon; do
    if ! command -v "$tool" >/dev/null; then
        echo "with-weston.sh: $tool is missing (make test-deps installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
compositor=
bus=
finish() {
    for pid in $bus $compositor; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

# A runtime directory of our own, as a desktop session provides; the compositor's socket and
# the bus live there.
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY WAYLAND_SOCKET

# The socket's full path: a program that moves XDG_RUNTIME_DIR elsewhere (the window tests
# give themselves a scratch one) still finds the compositor.
socket=$work/runtime/wayland-test
# shellcheck disable=SC2086 # the options are words
weston ${WESTON_OPTIONS:-} --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
    --socket=wayland-test --idle-time=0 --no-config --log="$work/weston.log" \
    --logger-scopes=log,proto >/dev/null 2>&1 &
compositor=$!

# Waits up to ten seconds for the compositor's socket; fails with its log if it ends first.
for _ in $(seq 200); do
    [ -S "$socket" ] && break
    if ! kill -0 "$compositor" 2>/dev/null; then
        break
    fi
    sleep 0.05
done
if [ ! -S "$socket" ]; then
    echo "with-weston.sh: weston did not start:" >&2
    cat "$work/weston.log" >&2 2>/dev/null || true
    exit 1
fi

dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/runtime/bus" \
    --print-address=4 4>"$work/bus" 2>"$work/bus.log" &
bus=$!
for _ in $(seq 200); do
    [ "$(tail -c1 "$work/bus" 2>/dev/null | od -An -c | tr -d ' ')" = '\n' ] && break
    kill -0 "$bus" 2>/dev/null || break
    sleep 0.05
done
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
if [ -z "$DBUS_SESSION_BUS_ADDRESS" ]; then
    echo "with-weston.sh: dbus-daemon did not start:" >&2
    cat "$work/bus.log" >&2
    exit 1
fi
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS

export WAYLAND_DISPLAY="$socket" WESTON_LOG="$work/weston.log"
export QT_QPA_PLATFORM=wayland
# Kept by the caller's environment it would pick another decoration or shell integration.
unset QT_WAYLAND_DECORATION QT_WAYLAND_SHELL_INTEGRATION QT_WAYLAND_DISABLE_WINDOWDECORATION
"$@"
