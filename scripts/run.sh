#!/usr/bin/env bash
# Installs the built program into a staging prefix inside the build directory and starts
# it through its launcher, exactly as an installed copy starts, with the arguments given.
# Usage: run.sh --check-display | run.sh BUILD_DIR [ARGUMENT...]
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "make run: there is no display (DISPLAY and WAYLAND_DISPLAY are unset); 'make screenshot' renders the window to docs/screenshot.png instead." >&2
    exit 1
fi
[ "${1:-}" = --check-display ] && exit 0
build=${1:-build}
stage=$build/stage
cmake --install "$build" --prefix "$stage" >/dev/null
# Where the launcher keeps the settings: it copies the defaults there when the file is missing.
if [ -n "${XDG_DATA_HOME:-}" ]; then
    data=$XDG_DATA_HOME/bidquill
else
    data=${HOME:-~}/.local/share/bidquill
fi
if [ -e "$data/setting.dat" ]; then
    echo "make run: settings file $data/setting.dat"
else
    echo "make run: settings file $data/setting.dat (a copy of the defaults, made now)"
fi
exec "$stage/bin/bidquill-launch" "${@:2}"
