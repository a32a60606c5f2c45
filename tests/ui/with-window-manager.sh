#!/usr/bin/env bash
# Runs a command on the X display of DISPLAY with a window manager (openbox, its own default
# settings) managing the windows: title bars, frames, placement. Run under with-xvfb.sh. The
# command finds BIDQUILL_TEST_WINDOW_MANAGER set.
# Usage: with-window-manager.sh COMMAND [ARGUMENT...]
set -euo pipefail

for tool in openbox xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "with-window-manager.sh: $tool is missing (make test-deps installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
manager=
finish() {
    if [ -n "$manager" ]; then
        kill "$manager" 2>/dev/null || true
        wait "$manager" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

# A configuration home of its own: no user's openbox settings, no autostart.
mkdir -p "$work/config" "$work/cache"
XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
    openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$work/openbox.log" 2>&1 &
manager=$!

# Managing once it names itself on the root window (up to ten seconds).
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    if ! kill -0 "$manager" 2>/dev/null; then
        break
    fi
    sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "with-window-manager.sh: openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    exit 1
fi
# Tells the window tests to wait for the frames.
export BIDQUILL_TEST_WINDOW_MANAGER=openbox
"$@"
