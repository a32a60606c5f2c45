#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are absent.
# Waits for another package manager that holds the locks (BIDQUILL_APT_WAIT seconds, 900 by
# default; scripts/wait-for-apt.sh).
# Usage: install-deps.sh PACKAGE...
set -euo pipefail
missing=()
for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}. Install them as root (apt-get install ${missing[*]})." >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
here=$(cd "$(dirname "$0")" && pwd)
wait_limit=${BIDQUILL_APT_WAIT:-900}
deadline=$((SECONDS + wait_limit))
# Another package manager (unattended upgrades after a first boot) may hold the locks: wait for
# it, up to the time limit, rather than fail. apt's own lock timeout covers one taking the lock
# between the wait and apt; apt-get update has none, so it is tried again while time is left.
apt_get() {
    local log status
    log=$(mktemp)
    while :; do
        "$here/wait-for-apt.sh" $((deadline > SECONDS ? deadline - SECONDS : 0))
        status=0
        apt-get -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" 2>"$log" ||
            status=$?
        cat "$log" >&2
        if [ $status -ne 0 ] && grep -q 'Could not get lock' "$log" && [ $SECONDS -lt $deadline ]; then
            continue
        fi
        rm -f "$log"
        return $status
    done
}
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
