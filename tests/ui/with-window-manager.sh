#!/usr/bin/env bash
# Runs a command on the X display of DISPLAY with a window manager (openbox, its own default
# settings) managing the windows: title bars, frames, placement. Run under with-xvfb.sh. The
# command finds BIDQUILL_TEST_WINDOW_MANAGER set.
# Usage: with-window-manager.sh COMMAND [ARGUMENT...]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/display-session.sh
. "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../../scripts/display-session.sh"

session_require openbox xprop
session_begin

# A configuration home of its own: no user's openbox settings, no autostart.
mkdir -p "$session_work/config" "$session_work/cache"
XDG_CONFIG_HOME=$session_work/config XDG_CACHE_HOME=$session_work/cache \
    openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$session_work/openbox.log" 2>&1 &
session_started $!

# Managing once it names itself on the root window.
managing() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
session_wait openbox $! "$session_work/openbox.log" managing
# Tells the window tests to wait for the frames.
export BIDQUILL_TEST_WINDOW_MANAGER=openbox
"$@"
