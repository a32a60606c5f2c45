#!/usr/bin/env bash
# Builds the pricing core and its tests for another CPU and runs them there under
# qemu-user. GoogleTest is built from Debian's sources with the same cross compiler.
# Usage: cross-test.sh TOOLCHAIN_FILE BUILD_DIR [JOBS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$(realpath "$1")
build=$(realpath -m "$2")
jobs=${3:-2}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
prefix="$build/googletest-install"

if [ ! -f "$prefix/.built" ]; then
    cmake -S /usr/src/googletest -B "$build/googletest" "${generator[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
    cmake --build "$build/googletest" -j"$jobs" >/dev/null
    cmake --install "$build/googletest" >/dev/null
    touch "$prefix/.built"
fi

cmake -S "$root" -B "$build/bidquill" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DBIDQUILL_CROSS_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBIDQUILL_BUILD_UI=OFF -DBIDQUILL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build/bidquill" -j"$jobs"
cd "$build/bidquill" && ctest --output-on-failure -j"$jobs"
