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
# shellcheck source=SCRIPTDIR/display-session.sh
. "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/display-session.sh"

session_require weston dbus-daemon
session_begin

# A runtime directory of our own, as a desktop session provides; the compositor's socket and
# the bus live there.
session_runtime_directory
unset DISPLAY WAYLAND_SOCKET

# The socket's full path: a program that moves XDG_RUNTIME_DIR elsewhere (the window tests
# give themselves a scratch one) still finds the compositor.
socket=$XDG_RUNTIME_DIR/wayland-test
# shellcheck disable=SC2086 # the options are words
weston ${WESTON_OPTIONS:-} --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
    --socket=wayland-test --idle-time=0 --no-config --log="$session_work/weston.log" \
    --logger-scopes=log,proto >/dev/null 2>&1 &
session_started $!

# Up once its socket is there.
session_wait weston $! "$session_work/weston.log" test -S "$socket"

session_bus

export WAYLAND_DISPLAY="$socket" WESTON_LOG="$session_work/weston.log"
export QT_QPA_PLATFORM=wayland
# Kept by the caller's environment it would pick another decoration or shell integration.
unset QT_WAYLAND_DECORATION QT_WAYLAND_SHELL_INTEGRATION QT_WAYLAND_DISABLE_WINDOWDECORATION
"$@"
