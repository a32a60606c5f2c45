#!/usr/bin/env bash
# scripts/wait-for-apt.sh against real locks held by another process on scratch lock files:
# a POSIX record lock as dpkg and apt take it, and a whole-file lock. Free locks pass at once;
# a held one is waited for, with a message naming the holder, until it is released; one held
# past the time limit fails and names the holder.
# Usage: wait_for_apt_test.sh WAIT_FOR_APT_SCRIPT
set -euo pipefail
waiter=$(realpath "$1")
source "$(cd "$(dirname "$0")/../support" && pwd)/checks.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-apt-wait-XXXXXX")
holder_pid=
cleanup() {
    [ -z "$holder_pid" ] || kill "$holder_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
cd "$scratch"
touch frontend lists
export BIDQUILL_APT_LOCKS="$scratch/frontend $scratch/lists"

locked() { grep -q " $holder_pid " /proc/locks; }

# Holds a lock of KIND (posix or whole) on FILE until the fifo "release" is closed.
hold() {
    local kind=$1 file=$2
    rm -f release
    mkfifo release
    if [ "$kind" = posix ]; then
        # struct flock on x86-64 and aarch64: type, whence, start, len, pid.
        perl -e 'use Fcntl; open(my $f, ">>", $ARGV[0]) or die;
                 my $l = pack("s s x4 q q i x4", F_WRLCK, 0, 0, 0, 0);
                 fcntl($f, F_SETLK, $l) or die "lock: $!";
                 open(my $r, "<", "release") or die; <$r>;' "$file" &
    else
        flock "$file" sh -c 'read -r _ <release' &
    fi
    holder_pid=$!
    exec 3>release
    # flock(1) forks the shell that reads: its lock is its own process's.
    within 10 locked || { holder_pid=$(pgrep -P "$holder_pid" || echo "$holder_pid"); within 10 locked; } ||
        { fail "the $kind lock was never taken"; exit 1; }
}
release() {
    exec 3>&-
    wait "$holder_pid" 2>/dev/null || true
    holder_pid=
}

if out=$("$waiter" 5 2>&1) && [ -z "$out" ]; then
    pass "free locks: goes on at once, silently"
else
    fail "free locks: status $?, said '$out'"
fi

for case in "posix frontend" "whole lists"; do
    read -r kind file <<<"$case"
    hold "$kind" "$scratch/$file"
    # Not holding the fifo open itself: the holder would never see its end.
    "$waiter" 60 3>&- >/dev/null 2>waiter.err &
    waiter_pid=$!
    said() { grep -q "Waiting for the package manager: process [0-9]* .*holds $scratch/$file" waiter.err; }
    if within 30 said; then pass "$kind lock: says that it waits and for whom"; else fail "$kind lock: said '$(cat waiter.err)'"; fi
    if kill -0 "$waiter_pid" 2>/dev/null; then pass "$kind lock: still waiting while it is held"; else fail "$kind lock: did not wait"; fi
    release
    if wait "$waiter_pid"; then pass "$kind lock: goes on once it is released"; else fail "$kind lock: failed after the release"; fi
    grep -q "free" waiter.err || fail "$kind lock: no word that it is free"
done

hold posix "$scratch/lists"
if out=$("$waiter" 1 2>&1 3>&-); then
    fail "held past the limit: succeeded"
elif grep -q "still busy after 1 s: process [0-9]* .*holds $scratch/lists" <<<"$out"; then
    pass "held past the limit: fails and names the holder"
else
    fail "held past the limit: said '$out'"
fi
release

checks_passed
