#!/usr/bin/env bash
# Waits until no other program holds the package manager's locks (dpkg's, and apt's on its
# lists and its download cache), as unattended upgrades do for some minutes after a first
# boot. Says once what it waits for; gives up after the time limit, naming the holder.
# The locks are found in /proc/locks by device and inode: reading them takes no lock, so
# this never gets in the way of the program that holds one.
# Usage: wait-for-apt.sh [SECONDS]      (default BIDQUILL_APT_WAIT, else 900)
# BIDQUILL_APT_LOCKS, a space-separated list of files, replaces the package manager's locks.
set -euo pipefail
limit=${1:-${BIDQUILL_APT_WAIT:-900}}
read -r -a locks <<<"${BIDQUILL_APT_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock}"

# Prints "PID FILE" for the first of the lock files that a process holds a lock on.
holder() {
    local file id
    for file in "${locks[@]}"; do
        [ -e "$file" ] || continue
        # /proc/locks names a file as MAJOR:MINOR:INODE, the numbers in hexadecimal, decimal
        # and decimal.
        id=$(stat -L -c '%Hd %Ld %i' "$file" | awk '{ printf "%02x:%02x:%d", $1, $2, $3 }')
        # Lines of waiting requests ("1: -> POSIX ...") have one field more; they hold nothing.
        awk -v id="$id" -v file="$file" '$2 != "->" && $6 == id { print $5, file; found = 1; exit }
            END { exit !found }' /proc/locks && return 0
    done
    return 1
}

deadline=$((SECONDS + limit))
said=
while found=$(holder); do
    pid=${found%% *}
    file=${found#* }
    what=$(tr "\0\n" "  " <"/proc/$pid/cmdline" 2>/dev/null | cut -c1-80) || true
    if [ $SECONDS -ge $deadline ]; then
        echo "The package manager is still busy after ${limit} s: process $pid (${what:-gone}) holds $file." \
             "Try again when it has finished." >&2
        exit 1
    fi
    if [ -z "$said" ]; then
        echo "Waiting for the package manager: process $pid (${what:-gone}) holds $file;" \
             "waiting up to ${limit} s..." >&2
        said=yes
    fi
    sleep 1
done
[ -z "$said" ] || echo "The package manager is free." >&2
