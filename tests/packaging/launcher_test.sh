#!/usr/bin/env bash
# The launcher, in an install layout of its own, with a stand-in program that reports
# where and how it was started.
# Usage: launcher_test.sh LAUNCHER DEFAULT_SETTINGS
set -u
launcher=$1
defaults=$2
. "$(dirname "$0")/check.sh"

scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
mkdir -p "$prefix/bin" "$prefix/share/bidquill"
cp "$launcher" "$prefix/bin/bidquill-launch"
chmod +x "$prefix/bin/bidquill-launch"
cp "$defaults" "$prefix/share/bidquill/setting.dat"
cat >"$prefix/bin/bidquill" <<'STANDIN'
#!/bin/sh
pwd >"$REPORT"
for a in "$@"; do printf '%s\n' "$a" >>"$REPORT"; done
STANDIN
chmod +x "$prefix/bin/bidquill"
report=$scratch/report

# First run with an empty home: the directory is made, the defaults copied, arguments passed.
home=$scratch/home1
mkdir "$home"
HOME=$home XDG_DATA_HOME= REPORT=$report "$prefix/bin/bidquill-launch" debug "two words"
check "first run exits 0" test $? -eq 0
check "runs in the data directory" test "$(head -n1 "$report")" = "$home/.local/share/bidquill"
check "passes the arguments as given" test "$(tail -n +2 "$report")" = "debug
two words"
check "copies the defaults" cmp -s "$defaults" "$home/.local/share/bidquill/setting.dat"
check "leaves no temporary file" test -z "$(find "$home" -name '.setting.dat.*')"

# An existing settings file is never overwritten.
printf 'mine' >"$home/.local/share/bidquill/setting.dat"
HOME=$home REPORT=$report "$prefix/bin/bidquill-launch"
check "keeps an existing settings file" test "$(cat "$home/.local/share/bidquill/setting.dat")" = mine

# XDG_DATA_HOME wins over HOME; a launcher reached through a link still finds its program.
ln -s "$prefix/bin/bidquill-launch" "$scratch/linked-launch"
HOME=$scratch/nowhere XDG_DATA_HOME=$scratch/xdg REPORT=$report "$scratch/linked-launch"
check "honours XDG_DATA_HOME" test "$(head -n1 "$report")" = "$scratch/xdg/bidquill"
check "copies the defaults there" cmp -s "$defaults" "$scratch/xdg/bidquill/setting.dat"
check "makes nothing under HOME then" test ! -e "$scratch/nowhere"

# No home at all: a clear message and a non-zero exit.
message=$(env -u HOME -u XDG_DATA_HOME REPORT=$report "$prefix/bin/bidquill-launch" 2>&1 >/dev/null)
status=$?
check "no home fails" test $status -ne 0
check "no home says so" grep -q "no home directory" <<<"$message"

# A directory that cannot be made: the error names it and nothing half-made stays behind.
# (a name longer than any file system takes, below two directories that can be made)
mkdir "$scratch/home2"
long=$(printf 'n%.0s' $(seq 300))
message=$(HOME=$scratch/home2 XDG_DATA_HOME=$scratch/home2/a/b/$long REPORT=$report \
    "$prefix/bin/bidquill-launch" 2>&1 >/dev/null)
status=$?
check "uncreatable directory fails" test $status -ne 0
check "uncreatable directory says which" grep -q "cannot create the directory $scratch/home2/a/b/$long" <<<"$message"
check "takes back the directories it made" test ! -e "$scratch/home2/a"

# A data directory where the settings file cannot be written: nothing made stays behind.
mkdir -p "$scratch/home3/.local/share"
mkdir "$scratch/home3/.local/share/bidquill"
chmod 0555 "$scratch/home3/.local/share/bidquill"
if [ "$(id -u)" -eq 0 ]; then
    runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chmod -R a+rx "$scratch"
else
    runner=()
fi
message=$(HOME=$scratch/home3 REPORT=/dev/null "${runner[@]}" "$prefix/bin/bidquill-launch" 2>&1 >/dev/null)
status=$?
check "unwritable data directory fails" test $status -ne 0
check "unwritable data directory says so" grep -q "cannot write the settings file" <<<"$message"

summary
