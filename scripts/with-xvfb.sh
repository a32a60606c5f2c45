#!/usr/bin/env bash
# Runs a command against a private Xvfb X server, with the xcb platform, and a private D-Bus
# session bus, as a desktop session has both. The caller's display and bus are never used.
# The server picks a free display number itself, so several runs may go side by side.
# Usage: with-xvfb.sh COMMAND [ARGUMENT...]
# XVFB_OPTIONS adds options to the server's command line.
set -euo pipefail
# shellcheck source=SCRIPTDIR/display-session.sh
. "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/display-session.sh"

session_require Xvfb xauth dbus-daemon
session_begin

# The server accepts any cookie in its file; the client finds the cookie by display number.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
touch "$session_work/server" "$session_work/client"
xauth -q -f "$session_work/server" add :0 MIT-MAGIC-COOKIE-1 "$cookie"

# -noreset: the server lives exactly as long as the command. A server that resets whenever its
# last client leaves would refuse a program that connects meanwhile, say just after a check
# with xwininfo or the accessibility bus launcher has come and gone.
# shellcheck disable=SC2086 # the options are words
Xvfb ${XVFB_OPTIONS:-} -noreset -displayfd 3 -auth "$session_work/server" -nolisten tcp -screen 0 1280x1024x24 -dpi 96 \
    3>"$session_work/display" 2>"$session_work/xvfb.log" &
session_started $!

display=:$(session_first_line Xvfb $! "$session_work/display" "$session_work/xvfb.log")

# The session bus, with a runtime directory of its own as a desktop session provides.
session_runtime_directory
session_bus

export XAUTHORITY="$session_work/client"
xauth -q add "$display" MIT-MAGIC-COOKIE-1 "$cookie"
export DISPLAY="$display"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
