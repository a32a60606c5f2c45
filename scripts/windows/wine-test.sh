#!/usr/bin/env bash
# Runs a Windows build's tests (ctest) under Wine, in a fresh Wine prefix in a scratch
# folder that is removed afterwards. The prefix is made ready before the tests start, so
# that parallel tests never race to create it.
# Usage: wine-test.sh BUILD_DIR [CTEST_ARGUMENT...]
set -euo pipefail
build=$(realpath "$1")
shift
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-wine-XXXXXX")
source "$(dirname "$0")/wine-prefix.sh"
trap 'wine_prefix_stop; rm -rf "$scratch"' EXIT
# Windows programs that show windows get a display from the test that runs them.
wine_prefix "$scratch"
# The Qt DLLs and plugins the build was made with, for the programs that use them.
qt_dir=$(sed -n 's/^Qt6_DIR:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ -n "$qt_dir" ]; then
    export BIDQUILL_QT_PREFIX
    BIDQUILL_QT_PREFIX=$(realpath "$qt_dir/../../..")
fi
# Tests that need a display make their own (scripts/with-xvfb.sh); the others get none.
unset DISPLAY WAYLAND_DISPLAY
cd "$build"
ctest --output-on-failure "$@"
