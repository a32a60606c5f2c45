#!/usr/bin/env bash
# Renders a window in a real X window under Xvfb to a PNG file: the calculator's, or with
# WINDOW=factors the factors window.
# Usage: screenshot.sh BUILD_DIR OUTPUT.png
set -euo pipefail
build=${1:-build}
output=${2:-docs/screenshot.png}
case ${WINDOW:-calculator} in
factors) tool=$build/tests/factors_window/factors_window_screenshot ;;
*) tool=$build/tests/ui/window_screenshot ;;
esac
if [ ! -x "$tool" ]; then
    echo "screenshot.sh: $tool is not built (configure with BIDQUILL_BUILD_TESTS=ON)" >&2
    exit 1
fi
mkdir -p "$(dirname "$output")"
"$(dirname "$0")/with-xvfb.sh" "$tool" "$output"
echo "Wrote $output"
