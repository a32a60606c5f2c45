#!/usr/bin/env bash
# Starts the program from the build directory given.
set -euo pipefail
build=${1:-build}
if [ ! -x "$build/ui/bidquill" ]; then
    echo "The window is not built yet; nothing to start."
    exit 0
fi
exec "$build/ui/bidquill" "${@:2}"
