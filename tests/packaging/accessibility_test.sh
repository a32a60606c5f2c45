#!/usr/bin/env bash
# Starts an accessibility bus in a private session bus, the program with the default
# settings in a scratch directory, and the AT-SPI checks against it: the calculator's, or with
# "factors" the factors window's, on that file.
# Usage: accessibility_test.sh PROGRAM DEFAULT_SETTINGS [factors]  (run under with-xvfb.sh)
set -u
program=$1
defaults=$2
window=${3:-calculator}
here=$(dirname "$(readlink -f "$0")")
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${BIDQUILL_IN_SESSION:-}" ]; then
    exec env BIDQUILL_IN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# Qt finds the accessibility bus through the session bus, and does not register at all
# when given its address directly.
unset AT_SPI_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/bus.log" 2>&1 &
pids+=($!)

cp "$defaults" "$scratch/setting.dat"
if [ "$window" = factors ]; then
    (cd "$scratch" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program" "$scratch/setting.dat") \
        >"$scratch/program.log" 2>&1 &
    pids+=($!)
    /usr/bin/python3 "$here/accessibility_factors_check.py" "$scratch/setting.dat"
    status=$?
else
    # With "debug", so that the maintenance button is there to be read.
    (cd "$scratch" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program" debug) >"$scratch/program.log" 2>&1 &
    pids+=($!)
    /usr/bin/python3 "$here/accessibility_check.py"
    status=$?
fi
if [ "$status" -ne 0 ]; then
    echo "--- the program's output:"
    cat "$scratch/program.log"
fi
exit "$status"
