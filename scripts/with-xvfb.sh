#!/usr/bin/env bash
# Runs a command against a private Xvfb X server, with the xcb platform.
# The server picks a free display number itself, so several runs may go side by side.
# Usage: with-xvfb.sh COMMAND [ARGUMENT...]
# XVFB_OPTIONS adds options to the server's command line (e.g. -noreset).
set -euo pipefail

for tool in Xvfb xauth; do
    if ! command -v "$tool" >/dev/null; then
        echo "with-xvfb.sh: $tool is missing (make test-deps installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
server=
finish() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

# The server accepts any cookie in its file; the client finds the cookie by display number.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
touch "$work/server" "$work/client"
xauth -q -f "$work/server" add :0 MIT-MAGIC-COOKIE-1 "$cookie"

# shellcheck disable=SC2086 # the options are words
Xvfb ${XVFB_OPTIONS:-} -displayfd 3 -auth "$work/server" -nolisten tcp -screen 0 1280x1024x24 -dpi 96 \
    3>"$work/display" 2>"$work/xvfb.log" &
server=$!

for _ in $(seq 200); do
    if grep -q . "$work/display" 2>/dev/null && [ "$(tail -c1 "$work/display" | od -An -c | tr -d ' ')" = '\n' ]; then
        break
    fi
    if ! kill -0 "$server" 2>/dev/null; then
        echo "with-xvfb.sh: Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
display=:$(head -n1 "$work/display")
if [ "$display" = ":" ]; then
    echo "with-xvfb.sh: Xvfb gave no display number" >&2
    exit 1
fi

export XAUTHORITY="$work/client"
xauth -q add "$display" MIT-MAGIC-COOKIE-1 "$cookie"
export DISPLAY="$display"
export QT_QPA_PLATFORM=xcb
"$@"
